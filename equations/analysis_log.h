// The log's entries of one evaluation of the equation fields: in the mode
// that keeps everything the equations and the result texts as the fields
// show them, in the mode that keeps errors the failing equations. Each
// entry reaches the log whole, in one write at the end of the evaluation,
// so that another program logging to the same file cannot come between
// its lines.
#pragma once

#include <string>

#include "equations/analysis.h"

namespace plotvane {

class AnalysisLog {
 public:
  AnalysisLog(Session& session, UserInterface& ui) : session_(session), ui_(ui) {}

  // The start of an evaluation: an empty line and the equations, kept for
  // the entry.
  void Start(const std::string& field1, const std::string& field2);
  // A result text the analysis shows in a field.
  void Result(const std::string& text);
  // The evaluation ended without an error: the equations and the result
  // lines.
  void Succeeded();
  // It ended with input error `code`, `marked` in a field: the equations
  // and the error number (in the mode that keeps errors only when marked).
  void Failed(int code, bool marked);

 private:
  bool Keeps(int mode) const;
  // A log that did not take an entry is switched off with error 40.
  void CheckWritten(bool written);

  Session& session_;
  UserInterface& ui_;
  std::string field1_;
  std::string field2_;
  std::string start_;  // the empty line and the equations, once started
  std::string results_;
};

}  // namespace plotvane
