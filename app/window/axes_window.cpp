/*
 * Builds the controls for the four axis limits and hands clicks, arrow moves and accelerator
 * commands to operations on the shared program state. The constructor creates and wires the
 * controls; SetupWindow then fills them from the state and sets the focus. The keyboard commands
 * depend on FocusIndex(), which looks the focused control up in focusTable_, where slots 0 to 3
 * are the fields and 4 to 7 the buttons.
 */
#include "app/window/axes_window.h"

#include <cfloat>

#include "app/logic/program_state.h"
#include "app/logic/tool_windows.h"
#include "app/window/commands.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "graph/view_operations.h"
#include "platform/resource_text.h"
#include "platform/system_info.h"
#include "platform/window_text.h"
#include "resources/help_topics.h"
#include "resources/text_catalog.h"
#include "resources/window_texts.h"

namespace plotvane {
namespace {

enum : int {
  kIdClose = 101,
  kIdRegret = 102,
  kIdAuto = 103,
  kIdHelp = 104,
  kIdGrid = 105,
  kIdClassroomLook = 106,
  kIdFirstLimit = 111,
  kIdFirstArrows = 121,
};
constexpr int kArrowsRest = 50;  // the up arrow moves it to 49, the down arrow to 51

struct Place {
  int x, y;
};
constexpr Place kLimitPlaces[kAxisLimitCount] = {{14, 52}, {164, 52}, {14, 134}, {164, 134}};
constexpr Place kCaptionPlaces[kAxisLimitCount] = {{14, 30}, {168, 30}, {14, 111}, {168, 111}};
constexpr int kButtonCaptions[4] = {772, 773, 791, 771};
constexpr int kGridCaption = 885;
constexpr int kClassroomLookCaption = 886;

}  // namespace

TAxesWindow::TAxesWindow(TGraphWindow& main)
    : TToolWindow(main, kAxesWindow, ResourceText(790), ScreenWidth() - 430, 50, 420, 218) {
  // Tab, Enter and the arrow keys come as the accelerator table's commands.
  EnableDialogKeys(false);
  const ErrorState* error = &State().session.language.error;
  for (int i = 0; i < kAxisLimitCount; ++i) {
    const Place p = kLimitPlaces[i];
    limits_[i] = new TFormulaEdit(this, kIdFirstLimit + i, p.x, p.y, 118, 24, kAxisFieldTextLength, error, 0);
    limits_[i]->SetTabStop(true);
    // Named by the captions that Paint writes above them.
    const std::string caption = ResourceText(kAxisLimitCaptions[i]);
    limits_[i]->SetAccessibleName(caption);
    main.ApplyFormulaFont(*limits_[i]);
    arrows_[i] = new TScrollBar(this, kIdFirstArrows + i, p.x + 120, p.y - 2, 14, 28);
    // The range 0 to 100 puts the resting place in the middle, leaving room for a step either way.
    arrows_[i]->SetRange(0, 2 * kArrowsRest);
    arrows_[i]->SetAccessibleName(WithArguments(ResourceText(kTextLimitArrowsName), {caption}));
    // A reader hears the limit the arrows change, not their resting place.
    arrows_[i]->SetValueForReaders([this, i] {
      // The settings are read at each call, so the value follows later changes of the axes; the
      // text comes from the field itself.
      const Axes& axes = State().session.settings.axes;
      const double limits[kAxisLimitCount] = {axes.xFrom, axes.xTo, axes.yFrom, axes.yTo};
      return AccessibleValue{limits[i], -FLT_MAX, FLT_MAX, 0, limits_[i]->Text()};
    });
    OnNotify(kIdFirstArrows + i, Notification::Scrolled, [this, i] { Arrow(i); });
  }
  for (int b = 0; b < 4; ++b) {
    // Ids, captions and places run in step: b = 2 gives id 103 (Auto), caption 791 and y = 20 + 92
    // = 112. So the ids 101 to 104 must stay consecutive and in the order of kButtonCaptions.
    buttons_[b] = new TButton(this, kIdClose + b, ResourceText(kButtonCaptions[b]), 324, 20 + 46 * b, 84, 30);
    buttons_[b]->SetTabStop(true);
  }
  grid_ = new TCheckBox(this, kIdGrid, ResourceText(kGridCaption), 14, 180, 118, 24);
  grid_->SetTabStop(true);
  classroom_ = new TCheckBox(this, kIdClassroomLook, ResourceText(kClassroomLookCaption), 164, 180, 150, 24);
  classroom_->SetTabStop(true);
  // The fields must come first: MoveFocus with a count of 4 walks them alone, and Enter subtracts
  // kAxisLimitCount to find a button. The check boxes and the arrows are not in the ring.
  for (int i = 0; i < kAxisLimitCount; ++i) focusTable_[i] = limits_[i];
  for (int b = 0; b < 4; ++b) focusTable_[kAxisLimitCount + b] = buttons_[b];

  ProgramState& state = State();
  AxesWindowState& window = state.tools.axes;
  Session& session = state.session;
  OnClicked(kIdClose, [this] { Close(); });
  OnClicked(kIdRegret, [this, &window, &session] { RegretAxes(window, session, Main(), Fields()); });
  OnClicked(kIdAuto, [this, &window, &session] { AutoScale(window, session, Main(), Fields()); });
  OnClicked(kIdHelp, [this] { ShowHelpTopic(ToolWindowHelpTopic(kAxesWindow), this); });
  OnClicked(kIdGrid, [this, &session] { ShowGrid(session, Main(), grid_->GetCheck()); });
  OnClicked(kIdClassroomLook, [this] {
    Main().ChooseLook(classroom_->GetCheck() ? Look::Classroom : Look::Program);
    // The grid box is read back from the settings, so that it agrees with them after the look has
    // changed.
    grid_->SetCheck(State().session.settings.grid);
  });
  OnCommand(kCmdEnter, [this] { Enter(); });
  OnCommand(kCmdNextInRing, [this] { MoveFocus(8, +1); });
  OnCommand(kCmdPreviousInRing, [this] { MoveFocus(8, -1); });
  OnCommand(kCmdPreviousField, [this] { MoveFocus(kAxisLimitCount, -1); });
  OnCommand(kCmdNextField, [this] { MoveFocus(kAxisLimitCount, +1); });
  OnCommand(kCmdClearField, [this] { Esc(); });
  for (int command : {kCmdInsertPower, kCmdInsertMiddleDot})
    OnCommand(command, [this, command] { InsertSign(InsertedSign(command)); });
}

AxisLimitFields TAxesWindow::Fields() { return {limits_[0], limits_[1], limits_[2], limits_[3]}; }

void TAxesWindow::SetupWindow() {
  // Arrow() judges a move by its distance from the resting place, so the arrows must stand there
  // before the first notification.
  for (TScrollBar* arrows : arrows_) arrows->SetPosition(kArrowsRest);
  WriteOpeningFields(State(), kAxesWindow, ToolWindowFields{Fields()});
  grid_->SetCheck(State().session.settings.grid);
  classroom_->SetCheck(State().session.settings.look == Look::Classroom);
  SetFocus();
  buttons_[0]->SetFocus();
}

void TAxesWindow::Paint(QPainter& painter, const TRect& area) {
  for (int i = 0; i < kAxisLimitCount; ++i) {
    DrawWindowText(painter, kCaptionPlaces[i].x, kCaptionPlaces[i].y, ResourceText(kAxisLimitCaptions[i]));
  }
}

// Gives the slot 0 to 7 of the focused control, or -1 when nothing has the focus or it lies
// outside the table, as on a check box.
int TAxesWindow::FocusIndex() const {
  const TWindow* focus = FocusWindow();
  for (int i = 0; i < 8; ++i) {
    if (focus && focusTable_[i] == focus) return i;
  }
  return -1;
}

void TAxesWindow::Close() {
  ProgramState& state = State();
  // A false result keeps the window open.
  if (CloseToolWindow(state, Main(), kAxesWindow, ToolWindowFields{Fields()})) Destroy();
}

// Turns one arrow click into one step of limit i. The position is read first and then put back to
// 50, so that the next click again lands on 49 or 51. Other positions, such as 70 after dragging
// the thumb, only snap back.
void TAxesWindow::Arrow(int i) {
  const int position = arrows_[i]->GetPosition();
  arrows_[i]->SetPosition(kArrowsRest);
  if (position != kArrowsRest - 1 && position != kArrowsRest + 1) return;
  ProgramState& state = State();
  // The scroll bar counts downwards: 49, the up arrow, gives +1 and 51 gives -1.
  const int direction = position < kArrowsRest ? +1 : -1;
  if (StepAxisLimit(state.tools.axes, state.session, Main(), Fields(), i, direction)) limits_[i]->SetFocus();
}

// Enter acts on the focused control: slot 5 clicks buttons_[1], Regret, while a field hands all
// four fields to the operation. Without a slot nothing happens.
void TAxesWindow::Enter() {
  const int index = FocusIndex();
  if (index < 0) return;
  if (index >= kAxisLimitCount) {
    buttons_[index - kAxisLimitCount]->Click();
    return;
  }
  ProgramState& state = State();
  EnterAxisFields(state.tools.axes, state.session, Main(), Fields());
}

// Walks the first count slots as a ring. Adding count keeps the left side of % from going
// negative: from slot 0 backwards with count 8, (8 + 0 - 1) % 8 = 7, Help. A focus outside those
// slots, such as a button when count is 4, goes to the first field.
void TAxesWindow::MoveFocus(int count, int direction) {
  const int index = FocusIndex();
  const int next = index >= 0 && index < count ? (count + index + direction) % count : 0;
  focusTable_[next]->SetFocus();
  // Slots from 4 on are buttons and have no entry in limits_. Equal ends make the selection empty,
  // so typing does not replace the text.
  if (next < kAxisLimitCount) limits_[next]->SetSelection(kAxisFieldTextLength, kAxisFieldTextLength);
}

void TAxesWindow::Esc() {
  const int index = FocusIndex();
  // Null tells the operation that the focus is in none of the limit fields.
  InputField* limit = index >= 0 && index < kAxisLimitCount ? limits_[index] : nullptr;
  if (EscapeToolWindow(State(), Main(), kAxesWindow, limit)) Destroy();
}

void TAxesWindow::InsertSign(const char* sign) {
  const int index = FocusIndex();
  // With the focus on a button or outside the table the sign is dropped.
  if (index >= 0 && index < kAxisLimitCount) limits_[index]->ReplaceSelection(sign);
}

void TAxesWindow::MarkErrorField() {
  const AxesWindowState& window = State().tools.axes;
  // A negative markedLimit means that no field is marked, and it must not be used as an index.
  if (window.markedLimit >= 0) limits_[window.markedLimit]->SetSelection(window.marker.start, window.marker.end);
}

TWindow* TAxesWindow::FocusAfterErrorControl() {
  const int marked = State().tools.axes.markedLimit;
  return marked >= 0 ? limits_[marked] : nullptr;
}

}  // namespace plotvane
