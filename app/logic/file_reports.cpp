#include "app/logic/file_reports.h"

#include "language/input_errors.h"

namespace plotvane {

bool ReportWriteResult(UserInterface& ui, const FileWriteResult& result, const std::string& path, int owner) {
  switch (result.error) {
    case FileWriteError::None:
      return true;
    case FileWriteError::ReadOnly:
      ReportProblem(ui, kErrFileProtected, path.c_str(), owner);
      return false;
    case FileWriteError::CannotCreate:
      ReportProblem(ui, kErrCannotCreateFile, path.c_str(), owner);
      return false;
    case FileWriteError::Incomplete:
      ReportProblem(ui, kErrWriteFailed, nullptr, owner);
      return false;
  }
  return false;
}

}  // namespace plotvane
