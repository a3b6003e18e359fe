/*
 * Carries out the Log-file window's choices on the session's log and keeps the log mode in step
 * with it. An open log is closed before it is opened again or its file deleted, and a failure on
 * the way turns the mode off. ChooseLog reports its failures and returns false, while CancelLog
 * falls back to no logging without a message.
 */
#include "app/logic/log_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "settings/atomic_file.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

void ReportCannotWrite(const Session& session, UserInterface& ui) {
  ReportProblem(ui, kErrCannotWriteLog, ShownName(session.log.Folder()).c_str(), kLogFileWindow);
}

// Closes an open log; the log counts as closed afterwards either way.
bool CloseLog(Session& session, UserInterface& ui) {
  if (session.log.Close()) return true;
  session.settings.logMode = kLogOff;
  ReportCannotWrite(session, ui);
  return false;
}

}  // namespace

std::string UserLogFolder(const char* stateHome, const char* home) {
  // A relative value is passed over: "state" with a home of "/home/u" gives
  // "/home/u/.local/state/plotvane".
  if (stateHome && stateHome[0] == '/') return std::string(stateHome) + "/plotvane";
  if (home && home[0] == '/') return std::string(home) + "/.local/state/plotvane";
  return {};
}

void PlaceLog(Session& session) {
  session.log.SetFallbackFolder(UserLogFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
}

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
      ReportCannotWrite(session, ui);
      return false;
    }
    // The mode is set only once the log is open, so a failed opening never leaves a logging mode
    // behind.
    settings.logMode = choice == kLogChoiceEverything ? kLogEverything : kLogErrors;
    return true;
  }
  settings.logMode = kLogOff;
  // A failed close ends here, before the deletion, so the file stays.
  if (!CloseLog(session, ui)) return false;
  if (choice != kLogChoiceDelete) return true;
  // Only the plain file the log appends to goes: not a file whose name
  // differs in case, not a folder or a link of that name.
  const std::string path = session.log.Place();
  struct stat info;
  // lstat looks at the link itself, not its target, so a link fails the S_ISREG test below.
  const bool found = ::lstat(path.c_str(), &info) == 0;
  // No file to delete counts as success; errno must be read before another call can change it.
  if (!found && errno == ENOENT) return true;
  if (!found || !S_ISREG(info.st_mode) || FileIsReadOnly(path) || ::unlink(path.c_str()) != 0) {
    ReportProblem(ui, kErrCannotDeleteLog, ShownName(path).c_str(), kLogFileWindow);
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
