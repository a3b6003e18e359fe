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

bool CalcSession::LogLine(const Line& line, const std::string& arguments, std::string& problem) {
  int choice = 0;
  if (!LogChoiceOfMode(PathArgument(arguments), choice)) return Wrong(line, problem);
  shown_ = Shown::Log;
  if (EnsureOpen(kLogFileWindow)) PressLogChoice(state_, ui_, choice);
  return true;
}

bool CalcSession::LogCancelLine(const Line& line, const std::string& arguments, std::string& problem) {
  if (!PathArgument(arguments).empty()) return Wrong(line, problem);
  shown_ = Shown::Log;
  if (EnsureOpen(kLogFileWindow)) CancelToolWindow(state_, ui_, kLogFileWindow);
  return true;
}

// The path of >read, >save and >save-keep; false with the usage for none.
// The menu commands wait for a mended equation.
bool CalcSession::SetupPath(const Line& line, const std::string& arguments, std::string& problem, std::string& path,
                            bool& ready) {
  path = PathArgument(arguments);  // a path stays the system's bytes
  if (path.empty()) return Wrong(line, problem);
  shown_ = Shown::Setup;
  ready = !Recompute(state_.session, ui_);
  return true;
}

bool CalcSession::ReadLine(const Line& line, const std::string& arguments, std::string& problem) {
  std::string path;
  bool ready = false;
  if (!SetupPath(line, arguments, problem, path, ready)) return false;
  if (!ready) return true;
  const bool read = ReadSetupCommand(state_, ui_, path, ProgramSetupPlaces()).read;
  setupReport_ = WithArguments(CatalogText(read ? kTextSetupRead : kTextSetupNotRead), {ShownPath(path)});
  return true;
}

bool CalcSession::SaveLine(const Line& line, const std::string& arguments, std::string& problem) {
  return SaveSetupLine(line, arguments, problem, true);
}

bool CalcSession::SaveKeepLine(const Line& line, const std::string& arguments, std::string& problem) {
  return SaveSetupLine(line, arguments, problem, false);
}

// Save setup, with Yes or No answered to the overwrite question.
bool CalcSession::SaveSetupLine(const Line& line, const std::string& arguments, std::string& problem, bool overwrite) {
  std::string path;
  bool ready = false;
  if (!SetupPath(line, arguments, problem, path, ready)) return false;
  if (!ready) return true;
  const bool saved = SaveSetup(state_, ui_, path, [overwrite](const std::string&) { return overwrite; });
  setupReport_ = WithArguments(CatalogText(saved ? kTextSetupSaved : kTextSetupNotSaved), {ShownPath(path)});
  return true;
}

}  // namespace plotvane
