// The lines of the setup files and the log: Read setup and Save setup
// after their dialogs, and the Log-file window.
#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/log_operations.h"
#include "app/logic/setup_operations.h"
#include "app/logic/tool_windows.h"

namespace plotvane {
namespace {

// The radio button of a >log line.
bool LogChoiceOfMode(const std::string& word, int& choice) {
  static const struct {
    const char* mode;
    int choice;
  } kModes[] = {{"2", kLogChoiceEverything}, {"1", kLogChoiceErrors}, {"0", kLogChoiceNone}, {"3", kLogChoiceDelete}};
  for (const auto& m : kModes) {
    if (word == m.mode) {
      choice = m.choice;
      return true;
    }
  }
  return false;
}

}  // namespace

bool CalcSession::FileLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string command = line.name;
  const std::string argument = PathArgument(arguments);  // a path stays the system's bytes
  Session& session = state_.session;
  if (command == ">log" || command == ">log-cancel") {
    int choice = 0;
    if ((command == ">log" && !LogChoiceOfMode(argument, choice)) || (command == ">log-cancel" && !argument.empty())) {
      problem = line.usage;
      return false;
    }
    shown_ = Shown::Log;
    if (!EnsureOpen(kLogFileWindow)) return true;
    if (command == ">log-cancel") {
      CancelToolWindow(state_, ui_, kLogFileWindow);
    } else {
      PressLogChoice(state_, ui_, choice);
    }
    return true;
  }
  if (argument.empty()) {
    problem = line.usage;
    return false;
  }
  shown_ = Shown::Setup;
  if (Recompute(session, ui_)) return true;  // the menu commands wait for a mended equation
  std::string path = argument;
  if (command == ">read") {
    const bool read = ReadSetupCommand(state_, ui_, path, ProgramSetupPlaces()).read;
    setupReport_ = (read ? "setup read from " : "no setup read from ") + ShownPath(path);
  } else {
    const bool overwrite = command == ">save";
    const bool saved = SaveSetup(state_, ui_, path, [overwrite](const std::string&) { return overwrite; });
    setupReport_ = (saved ? "setup saved as " : "setup not saved as ") + ShownPath(path);
  }
  return true;
}

}  // namespace plotvane
