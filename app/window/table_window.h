// TTableWindow: From, Step and Rows, the grid of x and the values of every
// curve in its color, Copy, Export, Close and Help. Every command is a call
// of the table operations; the grid follows every change of the graph.
#pragma once

#include <array>
#include <vector>

#include "app/logic/table_operations.h"
#include "app/window/formula_edit.h"
#include "app/window/tool_window.h"
#include "platform/button.h"
#include "platform/grid.h"
#include "platform/static_text.h"

namespace plotvane {

class TTableWindow final : public TToolWindow {
 public:
  explicit TTableWindow(TGraphWindow& main);

  // The grid anew: the columns of the curve table, the rows of the setup.
  void Refresh();

  TFormulaEdit& Field(int control) { return *fields_.at(control); }
  TGrid& Grid() { return *grid_; }
  TButton& Button(int i) { return *buttons_.at(i); }  // Copy, Export, Close, Help
  std::string DoneText() const { return done_->GetCaption(); }  // what Copy or Export did
  void MarkErrorField() override;
  DockedWindow DockedSize() const override;

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;
  TWindow* FocusAfterErrorControl() override;
  void LayOutControls(int width, int height) override;

 private:
  TableFields Fields();
  std::string CellText(int row, int column);
  void Enter();
  void Copy();
  void Export();
  void MoveFocus(int direction);

  std::array<TFormulaEdit*, kTableControls> fields_{};
  std::array<TButton*, 4> buttons_{};
  TStatic* done_ = nullptr;  // what Copy or Export did
  TGrid* grid_ = nullptr;
  // The columns shown and the row last asked for, computed once for all its cells.
  TableColumns columns_;
  TableSetup setup_;
  int cachedRow_ = -1;
  std::vector<double> cachedValues_;
};

}  // namespace plotvane
