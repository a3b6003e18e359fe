#include "app/logic/log_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "settings/atomic_file.h"

namespace plotvane {
namespace {

// Closes an open log; the log counts as closed afterwards either way.
bool CloseLog(Session& session, UserInterface& ui) {
  if (session.log.Close()) return true;
  session.settings.logMode = kLogOff;
  ReportProblem(ui, kErrCannotWriteLog, nullptr, kLogFileWindow);
  return false;
}

}  // namespace

int LogChoiceOf(int logMode) {
  switch (logMode) {
    case kLogEverything: return kLogChoiceEverything;
    case kLogErrors: return kLogChoiceErrors;
    case kLogOff: return kLogChoiceNone;
    default: return kLogChoiceDelete;
  }
}

bool ChooseLog(Session& session, UserInterface& ui, int choice) {
  Settings& settings = session.settings;
  if (choice == kLogChoiceEverything || choice == kLogChoiceErrors) {
    if (!CloseLog(session, ui)) return false;
    if (!session.log.Open()) {
      settings.logMode = kLogOff;
      ReportProblem(ui, kErrCannotWriteLog, nullptr, kLogFileWindow);
      return false;
    }
    settings.logMode = choice == kLogChoiceEverything ? kLogEverything : kLogErrors;
    return true;
  }
  settings.logMode = kLogOff;
  if (!CloseLog(session, ui)) return false;
  if (choice != kLogChoiceDelete) return true;
  // Only the plain file the log appends to goes: not a file whose name
  // differs in case, not a folder or a link of that name.
  const std::string path(session.log.Path());
  struct stat info;
  const bool found = ::lstat(path.c_str(), &info) == 0;
  if (!found && errno == ENOENT) return true;
  if (!found || !S_ISREG(info.st_mode) || FileIsReadOnly(path) || ::unlink(path.c_str()) != 0) {
    ReportProblem(ui, kErrCannotDeleteLog, nullptr, kLogFileWindow);
    return false;
  }
  return true;
}

void CancelLog(Session& session) {
  if (!session.log.IsOpen()) return;
  session.log.Close();
  if (!session.log.Open()) session.settings.logMode = kLogOff;
}

}  // namespace plotvane
