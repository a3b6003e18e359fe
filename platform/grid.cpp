#include "platform/grid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

#include "platform/text_codec.h"

namespace plotvane {

// The rows of the grid, asked for by the view. The view outlives the grid
// for a moment (it goes later, the grid may go from inside one of its key
// presses): then the model holds nothing.
class GridModel final : public QAbstractTableModel {
 public:
  GridModel(QObject* parent, const TGrid& grid) : QAbstractTableModel(parent), grid_(&grid) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() || !grid_ ? 0 : grid_->RowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() || !grid_ ? 0 : grid_->ColumnCount();
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void Forget() {
    beginResetModel();
    grid_ = nullptr;
    heads.clear();
    endResetModel();
  }

  std::vector<TGrid::ColumnHead> heads;

 private:
  const TGrid* grid_;
};

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !grid_) return {};
  if (role == Qt::DisplayRole) return QStringFromWindows1252(grid_->Cell(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ForegroundRole && index.column() < static_cast<int>(heads.size())) {
    const TGrid::ColumnHead& h = heads[index.column()];
    return QBrush(QColor(h.red, h.green, h.blue));
  }
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // A column's head in its column's color, as its curve is drawn.
  if (role == Qt::ForegroundRole && orientation == Qt::Horizontal && section < static_cast<int>(heads.size())) {
    const TGrid::ColumnHead& h = heads[section];
    return QBrush(QColor(h.red, h.green, h.blue));
  }
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return section < static_cast<int>(heads.size()) ? QStringFromWindows1252(heads[section].text) : QString();
}

// Measures the columns anew when the view's font changes (the design scale
// sets the application's font).
class GridFontWatch final : public QObject {
 public:
  GridFontWatch(QObject* parent, TGrid& grid) : QObject(parent), grid_(grid) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FontChange) grid_.KeepTextsWhole();
    return false;
  }

 private:
  TGrid& grid_;
};

// A letter typed into Qt's view starts its keyboard search, which asks
// for the text of every row until one begins with it: with many rows the
// program would stop answering. The grid formats only the rows it shows.
class GridView final : public QTableView {
 public:
  using QTableView::QTableView;
  void keyboardSearch(const QString&) override {}
};

TGrid::TGrid(TWindow* parent, int id, int x, int y, int width, int height)
    : TControl(parent, id, {}, x, y, width, height) {}

TGrid::~TGrid() {
  if (model_) model_->Forget();
  delete fontWatch_.data();
}

TWindow::Widgets TGrid::CreateWidgets() {
  auto* view = new GridView(ParentClientWidget());
  model_ = new GridModel(view, *this);
  model_->heads = heads_;
  view->setModel(model_);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->verticalHeader()->setVisible(false);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  view_ = view;
  fontWatch_ = new GridFontWatch(view, *this);
  view->installEventFilter(fontWatch_);
  KeepTextsWhole();
  // A screen reader names the view's own scroll bars by what they move.
  view->verticalScrollBar()->setAccessibleName("Rows");
  view->horizontalScrollBar()->setAccessibleName("Columns");
  return Widgets{view, view};
}

void TGrid::SetTable(std::vector<ColumnHead> heads, int rows, CellText cells) {
  heads_ = std::move(heads);
  rows_ = rows;
  cells_ = std::move(cells);
  if (!model_) return;
  model_->heads = heads_;
  model_->Reset();
  KeepTextsWhole();
}

// The columns share out the view, but none is narrower than the widest
// text of its head and of its first kMeasuredRows rows, so that numbers are
// not cut short; a view too narrow for them all scrolls. (The rows are
// asked for their texts, which may evaluate them: measuring a few keeps
// a refresh on every slider step cheap.)
constexpr int kMeasuredRows = 100;

void TGrid::KeepTextsWhole() {
  if (!view_) return;
  const QFontMetrics metrics(view_->font());
  const int rows = std::min(rows_, kMeasuredRows);
  int widest = 0;
  for (int column = 0; column < ColumnCount(); ++column) {
    widest = std::max(widest, metrics.horizontalAdvance(QStringFromWindows1252(heads_[column].text)));
    for (int row = 0; row < rows; ++row) {
      widest = std::max(widest, metrics.horizontalAdvance(QStringFromWindows1252(Cell(row, column))));
    }
  }
  // The view keeps this much beside a cell's text on either side.
  const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
  view_->horizontalHeader()->setMinimumSectionSize(widest + 2 * margin + 1);
}

int TGrid::RowCount() const { return rows_; }
int TGrid::ColumnCount() const { return static_cast<int>(heads_.size()); }

std::string TGrid::Cell(int row, int column) const {
  if (!cells_ || row < 0 || row >= rows_ || column < 0 || column >= ColumnCount()) return {};
  return cells_(row, column);
}

}  // namespace plotvane
