/*
 * Shows two limit fields, a result text and a Close button, all working on the shared program
 * state. Opening fills the fields from that state and then shows the result; Enter passes the
 * fields to the core and renews the result only if the core returns true. Close and Esc also ask
 * the core first, and the window is destroyed only on a true answer. After an input error, the
 * lesson marker in the state tells which field to select and focus.
 */
#include "app/window/area_window.h"

#include "app/logic/lesson_fields.h"
#include "app/logic/tool_windows.h"
#include "app/window/commands.h"
#include "app/window/graph_window.h"
#include "platform/resource_text.h"
#include "platform/system_info.h"
#include "platform/window_text.h"
#include "resources/calculus_texts.h"
#include "resources/lesson_texts.h"

namespace plotvane {
namespace {

enum : int {
  kIdFirstField = 111,  // From, To
  kIdClose = 131,
};

// The first field ends at 8 + 110 = 118, which leaves 6 pixels before the second at 124.
constexpr int kFieldX[kAreaControls] = {8, 124};
constexpr int kFieldWidth = 110;
constexpr int kCaptions[kAreaControls] = {kStrFromCaption, kStrToCaption};
constexpr int kWidth = 250, kHeight = 150;

}  // namespace

// Placed 10 pixels from the right screen edge: on a screen 1920 wide, x is 1920 - 250 - 10 = 1660.
TAreaWindow::TAreaWindow(TGraphWindow& main)
    : TToolWindow(main, kAreaWindow, ResourceText(kStrAreaTitle), ScreenWidth() - kWidth - 10, 40, kWidth, kHeight) {
  EnableDialogKeys(false);
  const ErrorState* error = &State().session.language.error;
  for (int c = 0; c < kAreaControls; ++c) {
    fields_[c] = new TFormulaEdit(this, kIdFirstField + c, kFieldX[c], 22, kFieldWidth, 26, kLessonFieldTextLength,
                                  error, 0);
    fields_[c]->SetTabStop(true);
    fields_[c]->SetAccessibleName(ResourceText(kCaptions[c]));
    main.ApplyFormulaFont(*fields_[c]);
  }
  result_ = new TStatic(this, 0, "", 8, 56, kWidth - 16, 44);
  close_ = new TButton(this, kIdClose, ResourceText(772), 8, 108, 110, 30, true);
  close_->SetTabStop(true);
  OnClicked(kIdClose, [this] {
    if (CloseToolWindow(State(), Main(), kAreaWindow, {})) Destroy();
  });
  OnCommand(kCmdEnter, [this] { Enter(); });
  OnCommand(kCmdClearField, [this] {  // Esc
    if (EscapeToolWindow(State(), Main(), kAreaWindow, nullptr)) Destroy();
  });
}

AreaFields TAreaWindow::Fields() { return {fields_[0], fields_[1]}; }

void TAreaWindow::SetupWindow() {
  ToolWindowFields fields;
  fields.area = Fields();
  WriteOpeningFields(State(), kAreaWindow, fields);
  Refresh();
  SetFocus();
  fields_[kAreaFrom]->SetFocus();
}

void TAreaWindow::Paint(QPainter& painter, const TRect& area) {
  for (int c = 0; c < kAreaControls; ++c) DrawWindowText(painter, kFieldX[c] + 2, 4, ResourceText(kCaptions[c]));
}

void TAreaWindow::Refresh() { result_->SetText(AreaWindowText(State())); }

void TAreaWindow::Enter() {
  // Enter arrives here as a command even with the focus on Close, so it is passed on as a click
  // and the fields are not entered.
  if (FocusWindow() == close_) {
    close_->Click();
    return;
  }
  if (EnterAreaFields(State(), Main(), Fields())) Refresh();
}

void TAreaWindow::MarkErrorField() {
  const LessonMarker& m = State().lessons.marker;
  // The control number indexes fields_ directly, so it is used only when the marker names this
  // window.
  if (m.window == kAreaWindow) fields_[m.control]->SetSelection(m.span.start, m.span.end);
}

TWindow* TAreaWindow::FocusAfterErrorControl() {
  const LessonMarker& m = State().lessons.marker;
  return m.window == kAreaWindow ? fields_[m.control] : nullptr;
}

}  // namespace plotvane
