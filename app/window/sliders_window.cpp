/*
 * Shows the sliders of the program state as rows of controls and turns each user action into a
 * call of the slider operations. Those calls change the shared state, and Refresh then reads it
 * back into the rows, so the controls hold no values of their own that count. When the letters
 * differ from the rows shown, the rows are rebuilt, at once or, while a row's handler runs,
 * through a timer after it. A second timer drives Play, one frame a tick.
 */
#include "app/window/sliders_window.h"

#include "app/logic/tool_windows.h"
#include "app/logic/lesson_fields.h"
#include "app/window/commands.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "equations/tangent.h"
#include "graph/tangent_line.h"
#include "platform/resource_text.h"
#include "platform/system_info.h"
#include "platform/window_text.h"
#include "resources/help_topics.h"
#include "resources/lesson_texts.h"

namespace plotvane {
namespace {

enum : int {
  kIdClose = 101,
  kIdHelp = 102,
  kIdTangent = 103,
  kIdSlope = 104,
  kIdEmpty = 105,
  // The stride leaves room for the fields at +0 to +3 and the controls at +5 to +7, so ids of
  // different rows never meet: Play in row 2 is 200 + 20 + 7 = 227.
  kIdFirstRow = 200,  // row r: 200 + 10 r + the control
  kIdRowStride = 10,
  kIdName = 5,
  kIdSlider = 6,
  kIdPlay = 7,
};

// Each row in two lines, so that the window fits beside the graph: the
// letter, its value, the slider and Play; under them From, To and Step,
// each after its caption.
constexpr int kRowTop = 8, kRowPitch = 64, kSecondLine = 30, kLineHeight = 26;
constexpr int kFieldX[kSliderControls] = {40, 40, 146, 266};
constexpr int kFieldWidth = 80;
constexpr int kCaptionX[kSliderControls] = {0, 8, 126, 232};
constexpr int kSliderX = 126, kSliderWidth = 160;
constexpr int kPlayX = 292, kPlayWidth = 62;
constexpr int kWindowWidth = 358;
constexpr int kCaptions[kSliderControls] = {0, kStrFromCaption, kStrToCaption, kStrStepCaption};

// At least one row's height is kept, because the notice for an empty window stands there: 0 rows
// give 8 + 64 = 72, the same as 1 row, and 3 rows give 200.
int RowsBottom(int rows) { return kRowTop + kRowPitch * std::max(rows, 1); }
int WindowHeight(int rows) { return RowsBottom(rows) + 70; }
// The value stands on the row's first line and the other fields 30 lower: From in row 1 is at 8 +
// 64 + 30 = 102.
int FieldY(int row, int control) { return kRowTop + row * kRowPitch + (control == kSliderValue ? 0 : kSecondLine); }

}  // namespace

TSlidersWindow::TSlidersWindow(TGraphWindow& main)
    : TToolWindow(main, kSlidersWindow, ResourceText(kStrSlidersTitle), ScreenWidth() - kWindowWidth - 10, 40,
                  kWindowWidth,
                  WindowHeight(std::min(kShownSliders, FindSliders(main.State().lessons.sliders, main).count))),
      timer_([this] { Tick(); }),
      rebuild_([this] {
        // Stopping first makes the timer fire once per request; a Refresh that has to put the
        // rebuild off again can then restart it.
        rebuild_.Stop();
        Refresh();
      }) {
  // Enter and Tab come as the accelerator table's commands, as in the Axes window.
  EnableDialogKeys(false);
  empty_ = new TStatic(this, kIdEmpty, ResourceText(kStrNoSliders), 8, kRowTop, kWindowWidth - 16, 56);
  tangent_ = new TCheckBox(this, kIdTangent, ResourceText(kStrTangentCaption), 8, 0, 100, 24);
  tangent_->SetTabStop(true);
  slope_ = new TStatic(this, kIdSlope, "", 112, 0, kWindowWidth - 120, 22);
  close_ = new TButton(this, kIdClose, ResourceText(772), kWindowWidth - 182, 0, 86, 30, true);
  close_->SetTabStop(true);
  help_ = new TButton(this, kIdHelp, ResourceText(771), kWindowWidth - 90, 0, 86, 30);
  help_->SetTabStop(true);

  Session& session = State().session;
  OnClicked(kIdTangent, [this, &session] { ShowTangent(session, Main(), tangent_->GetCheck()); });
  OnClicked(kIdClose, [this] {
    timer_.Stop();
    if (CloseToolWindow(State(), Main(), kSlidersWindow, {})) Destroy();
  });
  OnClicked(kIdHelp, [this] { ShowHelpTopic(ToolWindowHelpTopic(kSlidersWindow), this); });
  OnCommand(kCmdEnter, [this] { Enter(); });
  OnCommand(kCmdNextInRing, [this] { MoveFocus(+1); });
  OnCommand(kCmdPreviousInRing, [this] { MoveFocus(-1); });
  // Page Up and Page Down come as the accelerator table's commands: on a
  // slider they move it a page, as its own keys would.
  OnCommand(kCmdConsumePageUp, [this] { PageFocusedSlider(+1); });
  OnCommand(kCmdConsumePageDown, [this] { PageFocusedSlider(-1); });
  OnCommand(kCmdClearField, [this] {  // Esc
    timer_.Stop();
    if (EscapeToolWindow(State(), Main(), kSlidersWindow, nullptr)) Destroy();
  });
  // The window is not created yet, so this only constructs the controls and leaves their creation
  // to the window's own.
  BuildRows(ListSliders(State(), main));
}

DockedWindow TSlidersWindow::DockedSize() const {
  return {kWindowWidth, WindowHeight(RowCount()), 0};
}

// The Tangent box, the slope, Close and Help under the rows.
void TSlidersWindow::PlaceFooter() {
  const int top = RowsBottom(RowCount()) + 4;
  tangent_->MoveWindow(8, top, 100, 24);
  slope_->MoveWindow(112, top + 3, kWindowWidth - 120, 22);
  close_->MoveWindow(kWindowWidth - 182, top + 30, 86, 30);
  help_->MoveWindow(kWindowWidth - 90, top + 30, 86, 30);
}

void TSlidersWindow::SetupWindow() {
  empty_->Show(rows_.empty());
  tangent_->SetCheck(State().session.settings.tangent);
  Refresh();
  SetFocus();
  // The window has the focus from the line before, and keeps it when there is no row to take it.
  if (!rows_.empty()) rows_.front().slider->SetFocus();
}

void TSlidersWindow::Paint(QPainter& painter, const TRect& area) {
  for (int r = 0; r < RowCount(); ++r) {
    for (int c = kSliderFrom; c <= kSliderStep; ++c)
      DrawWindowText(painter, kCaptionX[c], FieldY(r, c) + 4, ResourceText(kCaptions[c]));
  }
}

// Replaces every row's controls, so it must not run while one of them is still in its handler;
// Refresh sees to that. Letters beyond the first kShownSliders get no row.
void TSlidersWindow::BuildRows(const SliderList& list) {
  for (Row& row : rows_) {
    for (TFormulaEdit* field : row.fields) field->Destroy();
    row.name->Destroy();
    row.slider->Destroy();
    row.play->Destroy();
  }
  rows_.clear();
  const ErrorState* error = &State().session.language.error;
  for (int r = 0; r < std::min(list.count, kShownSliders); ++r) {
    const Slider& s = list.entries[r];
    const int y = FieldY(r, kSliderValue);
    const int id = kIdFirstRow + r * kIdRowStride;
    Row row;
    row.letter = s.letter;
    const std::string letter(1, static_cast<char>(LetterDisplayChar(s.letter)));
    row.name = new TStatic(this, id + kIdName, letter + " =", 8, y + 4, 30, 22);
    for (int c = 0; c < kSliderControls; ++c) {
      row.fields[c] = new TFormulaEdit(this, id + c, kFieldX[c], FieldY(r, c), kFieldWidth, kLineHeight,
                                       kLessonFieldTextLength, error, 0);
      row.fields[c]->SetTabStop(true);
      row.fields[c]->SetAccessibleName(c == kSliderValue ? letter : letter + " " + ResourceText(kCaptions[c]));
      Main().ApplyFormulaFont(*row.fields[c]);
    }
    row.slider = new TTrackBar(this, id + kIdSlider, kSliderX, y, kSliderWidth, kLineHeight);
    row.slider->SetTabStop(true);
    row.slider->SetAccessibleName(letter);
    // A reader hears the letter's value, not the thumb's place.
    row.slider->SetValueForReaders([this, r] {
      // The row is looked up by index at each call, since rows_ may move its elements as it grows
      // and a captured reference would dangle. The handlers below take the index for the same
      // reason.
      const Row& shown = rows_.at(r);
      const SliderRange& range = shown.shown.range;
      return AccessibleValue{shown.shown.value, range.from, range.to, range.step, shown.fields[kSliderValue]->Text()};
    });
    row.play = new TButton(this, id + kIdPlay, ResourceText(kStrPlayCaption), kPlayX, y, kPlayWidth, kLineHeight);
    row.play->SetTabStop(true);
    OnNotify(id + kIdSlider, Notification::Scrolled, [this, r] { Moved(r); });
    OnClicked(id + kIdPlay, [this, r] { Play(r); });
    rows_.push_back(row);
    // Rows made after the window exists must create their controls themselves.
    if (IsCreated()) {
      row.name->Create();
      for (TFormulaEdit* field : row.fields) field->Create();
      row.slider->Create();
      row.play->Create();
    }
  }
  empty_->Show(rows_.empty());
  PlaceFooter();
  Invalidate();
  // Another number of rows: the window's place beside the graph changes.
  if (IsCreated()) Main().LessonWindowsChanged();
}

SliderFields TSlidersWindow::FieldsOf(Row& row) {
  return {row.fields[0], row.fields[1], row.fields[2], row.fields[3]};
}

void TSlidersWindow::ShowRow(Row& row, const Slider& slider) {
  row.shown = slider;
  // The range goes first, so that the new position is set against the new range and not the old
  // one.
  row.slider->SetRange(0, slider.lastPosition);
  row.slider->SetPosition(slider.position);
  ShowCurrentSlider(State(), slider, FieldsOf(row));
  // Only the row whose letter is playing shows Stop; its button then ends the play, as Play does
  // for a letter that already runs.
  const std::string caption =
      ResourceText(State().lessons.sliders.playing == row.letter ? kStrStopCaption : kStrPlayCaption);
  row.play->SetCaption(caption);
  // Each row's button names its letter: "Play a", "Play b".
  row.play->SetAccessibleName(caption + " " + static_cast<char>(LetterDisplayChar(row.letter)));
}

void TSlidersWindow::Refresh() {
  // Filling the controls or rebuilding the rows can lead back here, and the nested call would work
  // on half-updated rows.
  if (refreshing_) return;
  refreshing_ = true;
  const SliderList list = ListSliders(State(), Main());
  // The rows can stay if their number and their letters in order agree. With rows a, b and a list
  // a, c the counts match but row 1 differs, so they are built anew.
  bool same = static_cast<int>(rows_.size()) == std::min(list.count, kShownSliders);
  for (int r = 0; same && r < RowCount(); ++r) same = rows_[r].letter == list.entries[r].letter;
  if (!same && inRowHandler_) {
    // Until the timer fires, the old rows stay on screen without new values, because they no
    // longer match the list.
    rebuild_.Start(0);
  } else {
    if (!same) BuildRows(list);
    for (Row& row : rows_) {
      if (const Slider* slider = list.Find(row.letter)) ShowRow(row, *slider);
    }
  }
  // Play can also end outside this window's own handlers, so each refresh brings the timer into
  // line with the state.
  if (!IsPlaying(State())) timer_.Stop();
  const Session& session = State().session;
  slope_->SetText(session.settings.tangent ? TangentText(TangentAtMark(session), session.settings) : "");
  refreshing_ = false;
}

// Only the four text fields count: with the focus on a slider or a Play button the result is -1,
// which lets Enter press the button instead of reading fields.
int TSlidersWindow::FocusedRow() const {
  const TWindow* focus = FocusWindow();
  for (int r = 0; r < RowCount(); ++r) {
    for (const TFormulaEdit* field : rows_[r].fields) {
      if (focus == field) return r;
    }
  }
  return -1;
}

void TSlidersWindow::Enter() {
  const int r = FocusedRow();
  if (r < 0) {
    if (TWindow* focus = FocusWindow()) {
      if (auto* button = dynamic_cast<TButton*>(focus)) button->Click();
    }
    return;
  }
  // Play ends before the typed values are taken, so that no later frame moves the slider away from
  // them.
  StopPlaying();
  // Set before the operation and not just around Refresh, because the operation gets the main
  // window and may cause a refresh of its own while this row's control is still in use.
  inRowHandler_ = true;
  EnterSliderFields(State(), Main(), rows_[r].letter, FieldsOf(rows_[r]));
  Refresh();
  inRowHandler_ = false;
}

void TSlidersWindow::Moved(int r) {
  // A scroll notice that comes while Refresh sets the thumb is not a move by the user. The index
  // check drops a notice for a row that is no longer there.
  if (refreshing_ || r >= RowCount()) return;
  inRowHandler_ = true;
  MoveSliderTo(State(), Main(), rows_[r].letter, rows_[r].slider->GetPosition());
  Refresh();
  inRowHandler_ = false;
}

void TSlidersWindow::PageFocusedSlider(int direction) {
  const TWindow* focus = FocusWindow();
  for (Row& row : rows_) {
    if (focus == row.slider) {
      row.slider->Page(direction);
      return;
    }
  }
}

void TSlidersWindow::Play(int r) {
  const int letter = rows_.at(r).letter;
  // Read before StopPlaying, which ends whatever plays. Pressing the button of a while a plays
  // only stops it; pressing that of b stops a and starts b.
  const bool wasPlaying = State().lessons.sliders.playing == letter;
  StopPlaying();
  inRowHandler_ = true;
  if (!wasPlaying && StartPlay(State(), Main(), letter)) timer_.Start(kPlayFrameMilliseconds);
  Refresh();
  inRowHandler_ = false;
}

void TSlidersWindow::Tick() {
  if (!PlayFrame(State(), Main())) timer_.Stop();
  Refresh();  // the timer's tick: no row control is on the way
}

void TSlidersWindow::StopPlaying() {
  timer_.Stop();
  StopPlay(State());
}

void TSlidersWindow::MoveFocus(int direction) {
  std::vector<TWindow*> order;
  for (TWindow* child : Children()) {
    if (child->IsTabStop() && child->IsVisible()) order.push_back(child);
  }
  MoveFocusAmong(order, direction);
}

void TSlidersWindow::MarkErrorField() {
  const LessonMarker& m = State().lessons.marker;
  // The marker is shared by the lesson windows, so one set for another window is ignored here. If
  // its letter has no row any more, nothing is selected.
  if (m.window != kSlidersWindow) return;
  for (Row& row : rows_) {
    if (row.letter == m.letter) row.fields[m.control]->SetSelection(m.span.start, m.span.end);
  }
}

TWindow* TSlidersWindow::FocusAfterErrorControl() {
  const LessonMarker& m = State().lessons.marker;
  if (m.window != kSlidersWindow) return nullptr;
  for (Row& row : rows_) {
    if (row.letter == m.letter) return row.fields[m.control];
  }
  // Null leaves the focus on the window itself, where FocusAfterError has just put it.
  return nullptr;
}

}  // namespace plotvane
