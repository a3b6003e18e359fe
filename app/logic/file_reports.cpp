/*
 * Translates the outcome of a file write into an error message and a yes or no, so that the
 * commands that write files report the same failure alike.
 */
#include "app/logic/file_reports.h"

#include "language/input_errors.h"
#include "settings/file_names.h"

namespace plotvane {

bool ReportWriteResult(UserInterface& ui, const FileWriteResult& result, const std::string& path, int owner) {
  switch (result.error) {
    case FileWriteError::None:
      return true;
    case FileWriteError::ReadOnly:
      ReportProblem(ui, kErrFileProtected, ShownName(path).c_str(), owner);
      return false;
    case FileWriteError::CannotCreate:
      ReportProblem(ui, kErrCannotCreateFile, ShownName(path).c_str(), owner);
      return false;
    case FileWriteError::Incomplete:
      // This error is passed no file name, unlike the two above.
      ReportProblem(ui, kErrWriteFailed, nullptr, owner);
      return false;
  }
  // Reached only by a value outside the cases above, which counts as not written.
  return false;
}

}  // namespace plotvane
