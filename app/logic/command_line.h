// What the program says about itself on its command line: the usage of
// every face, the version, and the exit statuses they share.
#pragma once

#include <iosfwd>
#include <string>

namespace plotvane {

// The exit statuses of every face.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;     // a failed export, print or write of the output
constexpr int kExitWrongUsage = 2;  // an unknown option or a wrong argument

// The usage of all faces: the window, --calc and --export.
std::string UsageText();
// "plotvane VERSION" and the license.
std::string VersionText();

// Writes `text` to `out` and flushes it; on failure (a full disk, a
// closed pipe) says so on `err`. Returns kExitOk or kExitFailed.
int WriteAnswer(std::ostream& out, std::ostream& err, const std::string& text);

// The usage after a wrong command line: `problem`, then UsageText, on
// `err`. Returns kExitWrongUsage.
int WrongUsage(std::ostream& err, const std::string& problem);

}  // namespace plotvane
