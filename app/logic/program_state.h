// The whole state of the program: what an Enter works on (with the log),
// the formula buttons, the graph view, the formula font and the tool windows.
// Both faces, the main window and the terminal calculator, start from
// StartProgram and work on one ProgramState for the whole run.
#pragma once

#include "app/logic/kept_choices.h"
#include "app/logic/lessons_state.h"
#include "app/logic/tool_windows_state.h"
#include "equations/analysis.h"
#include "graph/plot.h"
#include "language/fixed_text.h"
#include "printing/print_state.h"
#include "settings/button_slots.h"
#include "settings/formula_font.h"

namespace plotvane {

// The path that the file dialogs of setups and export share.
constexpr std::size_t kPathBufferSize = 4096;

struct ProgramState {
  Session session;
  ButtonSlots buttons;
  GraphView graph;
  FormulaFont font;
  FixedText<kPathBufferSize> filePath;
  ToolWindowsState tools;
  PrintState print;
  LessonsState lessons;
  KeptChoices kept;
  // The Area window's From and To, once chosen.
  bool areaChosen = false;
  GraphArea area;
};

// Gives every value of the state its start-up value: the letter e preset,
// no curves, the default axes, number format and color, no log, one
// formula button, no tool window open.
void StartProgram(ProgramState& state);

}  // namespace plotvane
