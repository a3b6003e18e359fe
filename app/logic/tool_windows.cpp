/*
 * Opens, fills and closes the tool windows as changes to ProgramState, leaving the making and
 * destroying of real windows to the face. Opening first runs Recompute, whose true result means an
 * input error and blocks it, then saves what the window needs later and sets its flag in
 * state.tools.open; the opening texts are written only after that. Close, Cancel, Esc and the
 * buttons that finish a window all end in ToolWindowClosed, the one place here that clears the
 * flag.
 */
#include "app/logic/tool_windows.h"

#include "app/logic/area_operations.h"
#include "app/logic/log_operations.h"
#include "graph/axes_operations.h"
#include "graph/colors_operations.h"

namespace plotvane {

ToolOpening OpenToolWindow(ProgramState& state, UserInterface& ui, int window) {
  // The Colors / Freeze window recomputes even when it is open already.
  if (window == kColorsWindow && Recompute(state.session, ui)) return ToolOpening::Blocked;
  // This test must come before the switch: running the cases for a window already open would
  // replace its saved values, and Cancel of Decimals would then put back the edited format instead
  // of the one it opened with.
  if (IsToolWindowOpen(state, window)) return ToolOpening::Focused;
  // An open window gets the focus even while an input error is pending, since its Recompute is
  // skipped. Colors has had its own above, so no window recomputes twice.
  if (window != kColorsWindow && Recompute(state.session, ui)) return ToolOpening::Blocked;
  ToolWindowsState& tools = state.tools;
  switch (window) {
    case kAxesWindow:
      // The reset drops what the last opening left. It must precede the next line, whose copy of
      // the axes it would otherwise wipe.
      tools.axes = AxesWindowState{};
      tools.axes.regret = state.session.settings.axes;
      break;
    case kColorsWindow:
      TakeColorsSnapshot(state.session, tools.colors);
      break;
    case kDecimalsWindow:
      tools.decimalsOpened = state.session.settings.numberFormat;
      break;
    case kLogFileWindow:
      tools.logChoice = LogChoiceOf(state.session.settings.logMode);
      break;
    case kAreaWindow:
      AreaWindowOpened(state);
      ui.InvalidateGraph();
      break;
    default:
      break;
  }
  tools.open[window] = true;
  return ToolOpening::Opened;
}

// The name, number and digits pointers are used without a null test, so the face must set them
// before their window opens. A window without a case, such as Sliders, gets no text here.
void WriteOpeningFields(ProgramState& state, int window, const ToolWindowFields& fields) {
  switch (window) {
    case kAxesWindow:
      WriteAxisFields(state.session.settings, fields.axes);
      break;
    case kButtonsWindow:
      // The name first: a face whose number field reports the change fills it from that.
      fields.buttonName->SetText("");
      // The mark is cleared after the text is set, so it ends false whatever SetText does to it.
      fields.buttonName->SetModified(false);
      fields.buttonNumber->SetText(FirstButtonNumberText(state.buttons));
      fields.buttonNumber->SetModified(false);
      break;
    case kDecimalsWindow:
      fields.digits->SetText(DigitsText(state.session.settings.numberFormat));
      fields.digits->SetModified(false);
      break;
    case kTableWindow:
      WriteTableFields(state, fields.table);
      break;
    case kAreaWindow:
      WriteAreaFields(state, fields.area);
      break;
    default:
      break;
  }
}

ToolOpening OpenToolWithFields(ProgramState& state, UserInterface& ui, int window, const ToolWindowFields& fields) {
  const ToolOpening opening = OpenToolWindow(state, ui, window);
  // On Focused the fields are left alone, so text being typed in the open window survives a second
  // request to open it.
  if (opening == ToolOpening::Opened) WriteOpeningFields(state, window, fields);
  return opening;
}

void ToolWindowClosed(ProgramState& state, int window) {
  state.tools.open[window] = false;
  if (window == kAreaWindow) AreaWindowClosed(state);
}

bool IsToolWindowOpen(const ProgramState& state, int window) { return state.tools.open[window]; }

int FirstOpenToolWindow(const ProgramState& state) {
  // The lowest number wins: with Axes and Table both open the answer is Axes, where the search
  // starts.
  for (int w = kFirstToolWindow; w < kToolWindowCount; ++w) {
    if (IsToolWindowOpen(state, w)) return w;
  }
  return kMainWindow;
}

bool CloseToolWindow(ProgramState& state, UserInterface& ui, int window, const ToolWindowFields& fields) {
  Session& session = state.session;
  bool closes = true;
  switch (window) {
    case kAxesWindow:
      closes = CloseAxesWindow(state.tools.axes, session, ui, fields.axes);
      break;
    case kColorsWindow:
      closes = CloseColorsWindow(session, ui);
      break;
    case kSlidersWindow:
      StopPlay(state);
      // Recompute returns true on an input error, hence the negation. Play was stopped before it,
      // even if the window then stays open.
      closes = !Recompute(session, ui);
      break;
    case kTableWindow:
    case kAreaWindow:
      closes = !Recompute(session, ui);
      break;
    // The remaining windows close unconditionally. For Decimals, ChooseDecimals has already put
    // the format in the settings.
    default:
      break;
  }
  if (closes) ToolWindowClosed(state, window);
  return closes;
}

void CancelToolWindow(ProgramState& state, UserInterface& ui, int window) {
  if (window == kDecimalsWindow) CancelDecimals(state);
  if (window == kLogFileWindow) CancelLog(state.session);
  ToolWindowClosed(state, window);
}

bool EscapeToolWindow(ProgramState& state, UserInterface& ui, int window, InputField* focusedLimit) {
  if (window == kAxesWindow && focusedLimit != nullptr) {
    // As typing over the whole text would: the field's own undo keeps it.
    focusedLimit->SetSelection(0, kFieldTextLimit);
    focusedLimit->ReplaceSelection("");
    focusedLimit->SetModified(true);
    return false;
  }
  switch (window) {
    case kSlidersWindow:
      StopPlay(state);
      // Sliders needs the same repaint and closing as the cases below, only with Play stopped
      // first.
      [[fallthrough]];
    case kAxesWindow:
    case kColorsWindow:
    case kAreaWindow:
      ui.InvalidateGraph();
      ToolWindowClosed(state, window);
      break;
    case kTableWindow:
      ToolWindowClosed(state, window);
      break;
    default:
      CancelToolWindow(state, ui, window);
      break;
  }
  return true;
}

// ChooseDecimals edits the live settings, so going back needs the copy that OpenToolWindow made.
void CancelDecimals(ProgramState& state) { state.session.settings.numberFormat = state.tools.decimalsOpened; }

void ChooseDecimals(ProgramState& state, const FormatChoice& choice, InputField& digits) {
  NumberFormat& format = state.session.settings.numberFormat;
  ReadFormatChoice(choice, format);
  digits.SetText(DigitsText(format));
}

ButtonChange PressMakeButton(ProgramState& state, UserInterface& ui, const ToolWindowFields& fields) {
  const ButtonChange change = MakeButton(state.session, ui, state.buttons, *fields.buttonNumber, *fields.buttonName);
  if (change.done) ToolWindowClosed(state, kButtonsWindow);
  return change;
}

ButtonChange PressDeleteButton(ProgramState& state, UserInterface& ui, const ToolWindowFields& fields) {
  const ButtonChange change = DeleteButton(state.session, ui, state.buttons, *fields.buttonNumber);
  if (change.done) ToolWindowClosed(state, kButtonsWindow);
  return change;
}

bool PressLogChoice(ProgramState& state, UserInterface& ui, int choice) {
  // Stored before ChooseLog runs, so the state matches the checked button even if the window stays
  // open.
  state.tools.logChoice = choice;
  const bool closes = ChooseLog(state.session, ui, choice);
  if (closes) ToolWindowClosed(state, kLogFileWindow);
  return closes;
}

namespace {

// One modified field holds back the whole group: while the table's From is being typed, Step and
// Rows are not refreshed either. The pointers must not be null.
template <typename Fields>
bool BeingTyped(const Fields& fields) {
  for (const InputField* field : fields) {
    if (field->IsModified()) return true;
  }
  return false;
}

}  // namespace

void ShowCurrentTableSetup(const ProgramState& state, const TableFields& fields) {
  if (!BeingTyped(fields)) WriteTableFields(state, fields);
}

void ShowCurrentSlider(const ProgramState& state, const Slider& slider, const SliderFields& fields) {
  if (!BeingTyped(fields)) WriteSliderFields(state, slider, fields);
}

int FieldAfterToolWindow(const ProgramState& state) { return state.session.language.error.field; }

// The result points into this object, so it is valid only while the object lives and stays where
// it is; a copy needs its own Pointers call.
ToolWindowFields PlainToolFields::Pointers() {
  ToolWindowFields f;
  for (int i = 0; i < kAxisLimitCount; ++i) f.axes[i] = &axes[i];
  f.buttonNumber = &buttonNumber;
  f.buttonName = &buttonName;
  f.digits = &digits;
  for (int c = 0; c < kSliderControls; ++c) f.slider[c] = &slider[c];
  for (int c = 0; c < kTableControls; ++c) f.table[c] = &table[c];
  for (int c = 0; c < kAreaControls; ++c) f.area[c] = &area[c];
  return f;
}

}  // namespace plotvane
