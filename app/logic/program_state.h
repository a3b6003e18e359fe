// The whole state of the program: what an Enter works on, the formula
// buttons, the graph view, the formula font, the log and the tool windows.
// Both faces, the main window and the terminal calculator, start from
// StartProgram and work on one ProgramState for the whole run.
#pragma once

#include "app/logic/tool_windows_state.h"
#include "equations/analysis.h"
#include "graph/plot.h"
#include "language/fixed_text.h"
#include "settings/button_slots.h"

namespace plotvane {

constexpr std::size_t kFontNameSize = 32;

// The font of the four input fields, as a setup chooses it. Until a setup
// asks for one, no font is made and the fields use the system's font.
struct FormulaFont {
  FixedText<kFontNameSize> name;  // face name, at most 31 characters
  int height = 22;                // in the 480 units of the main window's height
  int weight = 500;
  bool created = false;
};

// The log file's state besides its mode (which setups keep with the settings).
struct LogState {
  bool open = false;
};

struct ProgramState {
  Session session;
  ButtonSlots buttons;
  GraphView graph;
  FormulaFont font;
  LogState log;
  ToolWindowsState tools;
};

// Gives every value of the state its start-up value: the letter e preset,
// no curves, the default axes, number format and color, no log, one
// formula button, no tool window open.
void StartProgram(ProgramState& state);

}  // namespace plotvane
