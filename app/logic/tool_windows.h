// The life of the tool windows that every face shares: at most one of
// each; the equation fields recomputed before one opens, and no window
// while an input error is pending; what a window saves when it opens.
#pragma once

#include "app/logic/program_state.h"

namespace plotvane {

enum class ToolOpening {
  Focused,  // it is open already: it only gets the focus
  Blocked,  // an input error is pending: nothing opens
  Opened,   // the face makes the window now
};

// Opens tool window `window` (kAxesWindow .. kLogFileWindow) in the state.
ToolOpening OpenToolWindow(ProgramState& state, UserInterface& ui, int window);

// The face destroyed the window, however it was closed.
void ToolWindowClosed(ProgramState& state, int window);

bool IsToolWindowOpen(const ProgramState& state, int window);

// Cancel of the Decimals window: the number format it was opened with.
void CancelDecimals(ProgramState& state);

// Esc in the Axes or the Colors / Freeze window. In a limit field of the
// Axes window (`focusedLimit`; null anywhere else) it empties the field,
// marked modified so that the next Enter reads it, and the window stays.
// Anywhere else it closes the window without reading its fields or
// recomputing the equations, and the graph is repainted. True when the
// window closes: the face then destroys it.
bool EscapeToolWindow(UserInterface& ui, InputField* focusedLimit);

// The field the focus goes to after a tool window closes: the one that
// holds a pending input error, or none.
int FieldAfterToolWindow(const ProgramState& state);

}  // namespace plotvane
