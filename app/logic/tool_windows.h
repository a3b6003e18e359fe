// The tool windows every face shares: at most one of each; the equation
// fields recomputed before one opens, and no window while an input error
// is pending; what each shows when it opens, and what its Close (or OK),
// Cancel and Esc do. The window, the calculator and the page call these,
// so that each rule is written once; a new tool window adds its case here.
#pragma once

#include "app/logic/formula_buttons.h"
#include "app/logic/program_state.h"
#include "app/logic/tool_window_fields.h"
#include "language/decimals_operations.h"

namespace plotvane {

enum class ToolOpening {
  Focused,  // it is open already: it only gets the focus
  Blocked,  // an input error is pending: nothing opens
  Opened,   // the face makes the window now
};

// Opens tool window `window` (kAxesWindow .. kTableWindow) in the state.
ToolOpening OpenToolWindow(ProgramState& state, UserInterface& ui, int window);

// What the window shows when it opens: the four axis limits; the first
// free button number and an empty name; the digits; the table's From, Step
// and Rows; the log mode's choice. The modified marks are cleared.
void WriteOpeningFields(ProgramState& state, int window, const ToolWindowFields& fields);

// OpenToolWindow, then WriteOpeningFields when the window opened.
ToolOpening OpenToolWithFields(ProgramState& state, UserInterface& ui, int window, const ToolWindowFields& fields);

// The face destroyed the window, however it was closed.
void ToolWindowClosed(ProgramState& state, int window);

bool IsToolWindowOpen(const ProgramState& state, int window);

// The first open tool window, kMainWindow for none.
int FirstOpenToolWindow(const ProgramState& state);

// The window's Close (or OK) button. The Axes window reads its modified
// limit fields, Colors / Freeze, Sliders and Table recompute the equation
// fields (Play stops); any of these stays open after an input error. The
// Log-file window's OK with nothing chosen only closes. True when the window
// closed.
bool CloseToolWindow(ProgramState& state, UserInterface& ui, int window, const ToolWindowFields& fields);

// The window's Cancel button: Decimals puts back the number format it was
// opened with, Log-file flushes the log. The window closes.
void CancelToolWindow(ProgramState& state, UserInterface& ui, int window);

// Esc in a tool window. In a limit field of the Axes window (`focusedLimit`;
// null anywhere else) it empties the field, marked modified so that the
// next Enter reads it, and the window stays. Anywhere else in the Axes,
// Colors / Freeze or Sliders window it closes the window without reading
// its fields or recomputing the equations (Play stops), and the graph is
// repainted; in the Table window it closes it; in the others it is Cancel.
// True when the window closed.
bool EscapeToolWindow(ProgramState& state, UserInterface& ui, int window, InputField* focusedLimit);

// Cancel of the Decimals window: the number format it was opened with.
void CancelDecimals(ProgramState& state);

// A radio button of the Decimals window: the format takes the choice and
// the digits field shows the digits it leaves.
void ChooseDecimals(ProgramState& state, const FormatChoice& choice, InputField& digits);

// Make button and Delete button of the Define button window: the window
// closes when the change is done.
ButtonChange PressMakeButton(ProgramState& state, UserInterface& ui, const ToolWindowFields& fields);
ButtonChange PressDeleteButton(ProgramState& state, UserInterface& ui, const ToolWindowFields& fields);

// OK of the Log-file window with choice `choice` checked: true when the
// window closed.
bool PressLogChoice(ProgramState& state, UserInterface& ui, int choice);

// The Table window's fields show the setup as it is now (the x axis may
// have changed it), and a row of the Sliders window its slider as it is
// now, unless one of the fields is being typed into: that keeps its text
// until Enter.
void ShowCurrentTableSetup(const ProgramState& state, const TableFields& fields);
void ShowCurrentSlider(const ProgramState& state, const Slider& slider, const SliderFields& fields);

// The field the focus goes to after a tool window closes: the one that
// holds a pending input error, or none.
int FieldAfterToolWindow(const ProgramState& state);

}  // namespace plotvane
