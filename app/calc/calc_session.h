// The terminal face of the analysis: every input line is one Enter, or one
// of the lines that stand for the other things a user does in the window
// (typing into the x or y field, clicking on the graph, setting the axes).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "equations/analysis.h"
#include "language/plain_user_interface.h"

namespace plotvane {

enum class CalcOutput { Plain, Json };

class CalcSession {
 public:
  explicit CalcSession(CalcOutput output);

  // Takes one UTF-8 input line and returns what to print, ending in a
  // newline. The line is TEXT or TEXT1 <tab> TEXT2 for the equation fields,
  // or one of
  //   >x TEXT    TEXT typed into the x field, then Enter
  //   >y TEXT    the same for the y field
  //   >click X Y a click on the pixel nearest to the point (X, Y) of the graph
  //   >axes XFROM XTO YFROM YTO   the four limits (constants without blanks)
  std::string Enter(const std::string& line);

  Session& session() { return session_; }
  PlainUserInterface& ui() { return ui_; }

 private:
  void EnterEquations(const std::string& text);
  void EnterValue(int field, const std::string& text);
  bool Click(const std::string& arguments, std::string& problem);
  bool SetAxes(const std::string& line, std::size_t argumentsAt, std::string& problem);
  std::string Rejected(const std::string& problem) const;
  std::string PlainReport() const;
  std::string JsonReport() const;

  CalcOutput output_;
  Session session_;
  PlainUserInterface ui_;
  // What the last line showed besides the fields.
  bool boxShown_ = false;
  bool axesSet_ = false;
  std::string commandMarker_;  // a limit of >axes that was refused, marked under the line
};

// `plotvane --calc [options] [lines...]`. Returns the exit status.
int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, bool interactive);

}  // namespace plotvane
