// The program state as one JSON object (UTF-8): what `plotvane --calc
// --json` prints after every line and what the page shows after every
// call. One writer, so that both faces give the same keys in the same
// shapes; the README lists them.
#pragma once

#include <string>

#include "app/logic/program_state.h"
#include "app/logic/tool_window_fields.h"
#include "equations/turning_points.h"

namespace plotvane {

// The explanation window as the face has it open.
struct ShownError {
  int code = 0;
  std::string text;  // what "%s" of the message receives
  int owner = kMainWindow;
};

// What the face shows besides the state after the last command.
struct FaceShown {
  const ShownError* error = nullptr;        // the explanation window, when open
  int errorReports = 0;                     // how many the face has shown so far
  const std::string* boxText = nullptr;     // the message box the command opened (Windows-1252)
  const std::string* boxCaption = nullptr;
  const std::string* clipboard = nullptr;   // the text the command put on the clipboard (Windows-1252)
  const TurningPointList* extrema = nullptr;  // the turning points the command listed
};

// The tool windows' names in the JSON, indexed by WindowOwner.
const char* ToolWindowName(int window);

std::string StateJson(ProgramState& state, UserInterface& ui, PlainToolFields& fields, const FaceShown& shown);

}  // namespace plotvane
