// The terminal face of the analysis: every input line is one Enter.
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

  // Takes one UTF-8 input line (TEXT, or TEXT1 <tab> TEXT2), presses Enter
  // and returns what to print, ending in a newline.
  std::string Enter(const std::string& line);

  Session& session() { return session_; }
  PlainUserInterface& ui() { return ui_; }

 private:
  std::string PlainReport() const;
  std::string JsonReport() const;

  CalcOutput output_;
  Session session_;
  PlainUserInterface ui_;
};

// `plotvane --calc [options] [lines...]`. Returns the exit status.
int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, bool interactive);

}  // namespace plotvane
