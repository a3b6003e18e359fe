// The Log-file window: its four choices on OK, and Cancel.
#pragma once

#include <string>

#include "equations/analysis.h"

namespace plotvane {

// The radio buttons in their order.
enum LogChoice : int {
  kLogChoiceEverything = 0,  // "Save all equations"
  kLogChoiceErrors = 1,      // "Save only errors"
  kLogChoiceNone = 2,        // "No log-file"
  kLogChoiceDelete = 3,      // "Delete log-file"
};

// The folder of the user's own where the log goes when the current folder
// takes no file: $XDG_STATE_HOME/plotvane, else ~/.local/state/plotvane
// (the values of the two variables; empty when neither is a full path).
std::string UserLogFolder(const char* stateHome, const char* home);

// Gives the log its fallback folder from the environment, at the start.
void PlaceLog(Session& session);

// The choice checked when the window opens, for the current mode.
int LogChoiceOf(int logMode);

// OK with `choice` checked: the log opened again in its new mode, closed,
// or deleted. Errors 40 and 41 are the Log-file window's. Returns whether
// the window closes.
bool ChooseLog(Session& session, UserInterface& ui, int choice);

// Cancel: nothing changes, but an open log is closed and opened again so
// that everything written so far is on the disk.
void CancelLog(Session& session);

}  // namespace plotvane
