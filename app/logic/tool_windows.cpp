/*
 * Tracks which tool windows are open and saves what Cancel may put back. Opening sets the flag
 * last, once the recomputation has passed and the window's saved state is fresh. Closing clears
 * only the flag, so saved values stay until the next opening replaces them. The window number
 * indexes the flags directly and must lie below kToolWindowCount.
 */
#include "app/logic/tool_windows.h"

namespace plotvane {

ToolOpening OpenToolWindow(ProgramState& state, UserInterface& ui, int window) {
  // The Colors / Freeze window recomputes even when it is open already.
  if (window == kColorsWindow && Recompute(state.session, ui)) return ToolOpening::Blocked;
  // Returns before anything is saved, so asking again for an open window does not overwrite the
  // format that Cancel restores.
  if (IsToolWindowOpen(state, window)) return ToolOpening::Focused;
  if (window != kColorsWindow && Recompute(state.session, ui)) return ToolOpening::Blocked;
  ToolWindowsState& tools = state.tools;
  switch (window) {
    case kAxesWindow:
      tools.axes = AxesWindowState{};
      // Must follow the reset above, which would wipe it.
      tools.axes.regret = state.session.settings.axes;
      break;
    case kColorsWindow:
      TakeColorsSnapshot(state.session, tools.colors);
      break;
    case kDecimalsWindow:
      tools.decimalsOpened = state.session.settings.numberFormat;
      break;
    default:
      break;
  }
  tools.open[window] = true;
  return ToolOpening::Opened;
}

void ToolWindowClosed(ProgramState& state, int window) { state.tools.open[window] = false; }

void CancelDecimals(ProgramState& state) { state.session.settings.numberFormat = state.tools.decimalsOpened; }

bool EscapeToolWindow(UserInterface& ui, InputField* focusedLimit) {
  if (focusedLimit != nullptr) {
    // As typing over the whole text would: the field's own undo keeps it.
    focusedLimit->SetSelection(0, kFieldTextLimit);
    focusedLimit->ReplaceSelection("");
    focusedLimit->SetModified(true);
    return false;
  }
  ui.InvalidateGraph();
  return true;
}

bool IsToolWindowOpen(const ProgramState& state, int window) { return state.tools.open[window]; }

int FieldAfterToolWindow(const ProgramState& state) { return state.session.language.error.field; }

}  // namespace plotvane
