/*
 * Gathers the texts of one evaluation in memory until Succeeded or Failed hands them to the
 * session's log by way of CheckWritten. Start has to come first, because both endings use the
 * fields or the opening lines it stores. It does not empty the gathered results, so an object
 * serves a single evaluation.
 */
#include "equations/analysis_log.h"

#include "language/windows1252.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

constexpr int kStrErrorNumberLine = 804;

std::string EquationLines(const std::string& field1, const std::string& field2) {
  std::string lines;
  if (!field1.empty()) lines += "\n" + field1;
  if (!field2.empty()) lines += "\n" + field2;
  return lines;
}

std::string ErrorNumberLine(int code) {
  std::string line = StringText(kStrErrorNumberLine) ? StringText(kStrErrorNumberLine) : "\nError number %i";
  // The first %i gives way to the code; a text without one is logged as it stands.
  const std::size_t at = line.find("%i");
  if (at != std::string::npos) line.replace(at, 2, std::to_string(code));
  return line;
}

}  // namespace

bool AnalysisLog::Keeps(int mode) const { return session_.log.IsOpen() && session_.settings.logMode == mode; }

void AnalysisLog::Start(const std::string& field1, const std::string& field2) {
  field1_ = field1.substr(0, kFieldTextLimit);
  field2_ = field2.substr(0, kFieldTextLimit);
  start_ = "\n\n" + EquationLines(field1_, field2_);
}

void AnalysisLog::Result(const std::string& text) { results_ += "\n" + text; }

void AnalysisLog::Succeeded() {
  if (Keeps(kLogEverything)) CheckWritten(session_.log.Write(start_ + results_));
}

void AnalysisLog::Failed(int code, bool marked) {
  if (!session_.log.IsOpen() || session_.settings.logMode == kLogOff) return;
  if (session_.settings.logMode == kLogErrors) {
    if (marked) CheckWritten(session_.log.Write("\n\n" + ErrorNumberLine(code) + EquationLines(field1_, field2_)));
  } else {
    // Result texts gathered before the error are left out of the entry.
    CheckWritten(session_.log.Write(start_ + (marked ? ErrorNumberLine(code) : std::string())));
  }
}

void AnalysisLog::CheckWritten(bool written) {
  if (written) return;
  // With the mode off, later calls of Succeeded and Failed write nothing, so the problem is not
  // reported again for each evaluation.
  session_.settings.logMode = kLogOff;
  session_.log.Close();
  ReportProblem(ui_, kErrCannotWriteLog, Windows1252FromUtf8(session_.log.Folder()).c_str());
}

}  // namespace plotvane
