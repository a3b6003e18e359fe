/*
 * Shows a table of x and the curve values and lets the user change its setup, copy it or export
 * it. Refresh takes the columns and the setup from the program state and hands the grid a row
 * count and a callback; the grid then asks CellText for its texts. Since cells of one row share
 * their computation, the last row's values are cached, and each Refresh must drop that cache. Copy
 * and Export do not read the grid but build their output from the state.
 */
#include "app/window/table_window.h"

#include <algorithm>

#include "app/logic/tool_windows.h"
#include "app/logic/lesson_fields.h"
#include "app/window/commands.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "app/window/help_file_dialog.h"
#include "graph/plot_colors.h"
#include "platform/clipboard.h"
#include "platform/resource_text.h"
#include "platform/static_text.h"
#include "platform/system_info.h"
#include "platform/window_text.h"
#include "resources/help_topics.h"
#include "resources/lesson_texts.h"

namespace plotvane {
namespace {

enum : int {
  kIdFirstField = 111,  // From, Step, Rows
  kIdGrid = 120,
  // The four button ids must stay consecutive and in the order of kButtonCaptions, because the
  // constructor makes them as kIdCopy + b; the fields likewise count up from kIdFirstField.
  kIdCopy = 131,
  kIdExport = 132,
  kIdClose = 133,
  kIdHelp = 134,
};

// Narrow enough to stand beside the graph: the three fields under their
// captions, the grid, and the four buttons in a row at the bottom.
constexpr int kFieldX[kTableControls] = {8, 124, 240};
constexpr int kFieldWidth = 110;
constexpr int kFieldTop = 22, kGridTop = 56, kButtonsBelowGrid = 68;
constexpr int kCaptions[kTableControls] = {kStrFromCaption, kStrStepCaption, kStrRowsCaption};
constexpr int kButtonCaptions[4] = {kStrCopyCaption, kStrExportCaption, 772, 771};
constexpr int kWidth = 358, kHeight = 420, kLeastHeight = 200;

}  // namespace

TTableWindow::TTableWindow(TGraphWindow& main)
    : TToolWindow(main, kTableWindow, ResourceText(kStrTableTitle), ScreenWidth() - kWidth - 10, 40, kWidth, kHeight) {
  EnableDialogKeys(false);
  const ErrorState* error = &State().session.language.error;
  for (int c = 0; c < kTableControls; ++c) {
    fields_[c] = new TFormulaEdit(this, kIdFirstField + c, kFieldX[c], kFieldTop, kFieldWidth, 26,
                                  kLessonFieldTextLength, error, 0);
    fields_[c]->SetTabStop(true);
    fields_[c]->SetAccessibleName(ResourceText(kCaptions[c]));
    main.ApplyFormulaFont(*fields_[c]);
  }
  grid_ = new TGrid(this, kIdGrid, 8, kGridTop, kWidth - 16, kHeight - kGridTop - kButtonsBelowGrid);
  grid_->SetTabStop(true);
  grid_->SetAccessibleName(ResourceText(kStrTableTitle));
  for (int b = 0; b < 4; ++b) {
    // Position and size are placeholders until LayOutControls runs; button 2, Close, is the one
    // passed `true`.
    buttons_[b] = new TButton(this, kIdCopy + b, ResourceText(kButtonCaptions[b]), 0, 0, 1, 1, b == 2);
    buttons_[b]->SetTabStop(true);
  }
  // What Copy and Export did, under the buttons.
  done_ = new TStatic(this, 0, "", 8, 0, kWidth - 16, 22);
  // Comes after the grid, the buttons and the status line exist, because it moves all of them.
  LayOutControls(kWidth, kHeight);
  OnClicked(kIdCopy, [this] { Copy(); });
  OnClicked(kIdExport, [this] { Export(); });
  OnClicked(kIdClose, [this] {
    if (CloseToolWindow(State(), Main(), kTableWindow, {})) Destroy();
  });
  OnClicked(kIdHelp, [this] { ShowHelpTopic(ToolWindowHelpTopic(kTableWindow), this); });
  OnCommand(kCmdEnter, [this] { Enter(); });
  OnCommand(kCmdNextInRing, [this] { MoveFocus(+1); });
  OnCommand(kCmdPreviousInRing, [this] { MoveFocus(-1); });
  OnCommand(kCmdClearField, [this] {  // Esc
    if (EscapeToolWindow(State(), Main(), kTableWindow, nullptr)) Destroy();
  });
}

DockedWindow TTableWindow::DockedSize() const { return {kWidth, kHeight, kLeastHeight}; }

// The grid takes the height and width the window has; the buttons share
// its width under it.
void TTableWindow::LayOutControls(int width, int height) {
  // A smaller place is laid out as if it had the least size, so the grid never gets less than 200
  // - 56 - 68 = 76 in height.
  width = std::max(width, kWidth);
  height = std::max(height, kLeastHeight);
  grid_->MoveWindow(8, kGridTop, width - 16, height - kGridTop - kButtonsBelowGrid);
  constexpr int kGap = 6;
  // Two margins of 8 and three gaps are taken off first: at width 358 that is (358 - 16 - 18) / 4
  // = 81, which puts the buttons at 8, 95, 182 and 269. The division rounds down, so up to 3 units
  // stay free at the right.
  const int buttonWidth = (width - 16 - 3 * kGap) / 4;
  for (int b = 0; b < 4; ++b)
    buttons_[b]->MoveWindow(8 + b * (buttonWidth + kGap), height - kButtonsBelowGrid + 6, buttonWidth, 30);
  done_->MoveWindow(8, height - 28, width - 16, 22);
}

TableFields TTableWindow::Fields() { return {fields_[0], fields_[1], fields_[2]}; }

void TTableWindow::SetupWindow() {
  ToolWindowFields fields;
  fields.table = Fields();
  WriteOpeningFields(State(), kTableWindow, fields);
  Refresh();
  SetFocus();
  fields_[kTableFrom]->SetFocus();
}

void TTableWindow::Paint(QPainter& painter, const TRect& area) {
  for (int c = 0; c < kTableControls; ++c) DrawWindowText(painter, kFieldX[c] + 2, 4, ResourceText(kCaptions[c]));
}

void TTableWindow::Refresh() {
  Session& session = State().session;
  columns_ = ValueTableColumns(session);
  setup_ = CurrentTableSetup(State());
  // No row has the number -1, so the next curve cell is computed anew. Without this, a row number
  // cached before the change would bring back values of the old curves or the old setup.
  cachedRow_ = -1;
  // One place for each curve; x is not cached, as CellText works it out for each cell.
  cachedValues_.assign(static_cast<std::size_t>(columns_.count), 0.0);
  std::vector<TGrid::ColumnHead> heads{{"x"}};
  const std::vector<int> colors = TableColumnColors(session, columns_);
  for (int i = 0; i < columns_.count; ++i) {
    const Rgb color = CurvePalette[colors[i]];
    heads.push_back({TableColumnHead(columns_, i), color.red, color.green, color.blue});
  }
  ShowCurrentTableSetup(State(), Fields());
  // The callback reads members of this window, so columns_, setup_ and the cache must be ready
  // before it is handed over.
  grid_->SetTable(std::move(heads), setup_.rows, [this](int row, int column) { return CellText(row, column); });
}

// Column 0 is x, so curve i stands in column i + 1. For row 3 with two curves, column 1 computes
// the whole row and column 2 reads cachedValues_[1] without another call of ValueTableRow.
std::string TTableWindow::CellText(int row, int column) {
  Session& session = State().session;
  const double t = TableArgument(setup_, row);
  if (column == 0) return TableCellText(session.settings, t);
  if (row != cachedRow_) {
    ValueTableRow(session, columns_, t, cachedValues_.data());
    cachedRow_ = row;
  }
  return TableCellText(session.settings, cachedValues_.at(column - 1));
}

void TTableWindow::Enter() {
  const TWindow* focus = FocusWindow();
  for (int b = 0; b < 4; ++b) {
    if (focus == buttons_[b]) {
      buttons_[b]->Click();
      return;
    }
  }
  // With the focus anywhere but on a button, in the grid too, Enter takes the three fields; if
  // that returns false, no refresh is made here.
  if (EnterTableFields(State(), Main(), Fields())) Refresh();
}

void TTableWindow::Copy() {
  // A true result ends the command before the clipboard or the status text is touched.
  if (Recompute(State().session, Main())) return;
  SetClipboardText(TableTsv(State()));
  done_->SetText(TableCopiedText(State()));
}

void TTableWindow::Export() {
  if (Recompute(State().session, Main())) return;
  // Goes in as the dialog's file pattern and, once ChooseFile returns true, serves as the name of
  // the file to write.
  std::string path = "*.csv";
  const std::string caption = ResourceText(kStrExportCaption);
  if (!ChooseFile(this, FileDialogMode::Save, path, kHelpTable, caption)) return;
  const bool written = ExportTable(State(), Main(), path, [this, &caption](const std::string& existing) {
    return AskOverwrite(this, caption, existing);
  }, kTableWindow);
  // After a false result the status line keeps its former text.
  if (written) done_->SetText(TableExportedText(path));
}

void TTableWindow::MoveFocus(int direction) {
  MoveFocusAmong({fields_[0], fields_[1], fields_[2], grid_, buttons_[0], buttons_[1], buttons_[2], buttons_[3]},
                 direction);
}

void TTableWindow::MarkErrorField() {
  const LessonMarker& m = State().lessons.marker;
  // The control number indexes this window's fields only if the marker was set for this window, so
  // the window is checked first.
  if (m.window == kTableWindow) fields_[m.control]->SetSelection(m.span.start, m.span.end);
}

TWindow* TTableWindow::FocusAfterErrorControl() {
  const LessonMarker& m = State().lessons.marker;
  return m.window == kTableWindow ? fields_[m.control] : nullptr;
}

}  // namespace plotvane
