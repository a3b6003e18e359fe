// TGrid: a read-only table of text cells with a head row; the cells of a
// column can have a color of their own. Rows are asked for as they come
// into view, so a grid of many rows costs only what is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/control.h"

class QObject;
class QTableView;

namespace plotvane {

class GridModel;

class TGrid : public TControl {
 public:
  // The text (Windows-1252) of one cell: row, column.
  using CellText = std::function<std::string(int row, int column)>;

  TGrid(TWindow* parent, int id, int x, int y, int width, int height);
  ~TGrid() override;

  // The heads and the text color of each column, the number of rows and
  // where their texts come from; the grid shows them anew.
  struct ColumnHead {
    std::string text;
    int red = 0, green = 0, blue = 0;
  };
  void SetTable(std::vector<ColumnHead> heads, int rows, CellText cells);
  int RowCount() const;
  int ColumnCount() const;
  // What the grid shows in a cell (for tests and assistive tools).
  std::string Cell(int row, int column) const;
  // Widens the columns to their texts in the view's font.
  void KeepTextsWhole();
  QTableView* View() const { return view_; }

 protected:
  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string&) override {}
  std::string ReadCaption() const override { return {}; }

 private:
  QPointer<GridModel> model_;  // owned by the view
  QTableView* view_ = nullptr;
  QPointer<QObject> fontWatch_;  // owned by the view
  std::vector<ColumnHead> heads_;
  int rows_ = 0;
  CellText cells_;
};

}  // namespace plotvane
