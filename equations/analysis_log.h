// The log's entries of one evaluation of the equation fields: in the mode
// that keeps everything the equations and the result texts as the fields
// show them, in the mode that keeps errors the failing equations.
#pragma once

#include <string>

#include "equations/analysis.h"

namespace plotvane {

class AnalysisLog {
 public:
  AnalysisLog(Session& session, UserInterface& ui) : session_(session), ui_(ui) {}

  // The start of an evaluation: an empty line and the equations.
  void Start(const std::string& field1, const std::string& field2);
  // A result text the analysis shows in a field.
  void Result(const std::string& text);
  // The evaluation ended without an error: the result lines.
  void Succeeded();
  // It ended with input error `code` marked in a field.
  void Failed(int code);

 private:
  bool Keeps(int mode) const;
  // A log that did not take an entry is switched off with error 40.
  void CheckWritten(bool written);

  Session& session_;
  UserInterface& ui_;
  std::string field1_;
  std::string field2_;
  std::string results_;
  bool startWritten_ = true;
};

}  // namespace plotvane
