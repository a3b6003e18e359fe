// TAxesWindow: the four limit fields with their arrows, Close, Regret,
// Auto and Help. Every command is a call of the Axes operations.
#pragma once

#include <array>

#include "app/window/formula_edit.h"
#include "app/window/tool_window.h"
#include "graph/axes_operations.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/scroll_bar.h"

namespace plotvane {

class TAxesWindow final : public TToolWindow {
 public:
  explicit TAxesWindow(TGraphWindow& main);

  TFormulaEdit& Limit(int i) { return *limits_.at(i); }
  TScrollBar& Arrows(int i) { return *arrows_.at(i); }
  TButton& Button(int i) { return *buttons_.at(i); }  // Close, Regret, Auto, Help
  TCheckBox& GridBox() { return *grid_; }
  TCheckBox& ClassroomLookBox() { return *classroom_; }

  void MarkErrorField() override;
  // The four limit fields, for the operations on the axes.
  AxisLimitFields Fields();

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;
  TWindow* FocusAfterErrorControl() override;

 private:
  int FocusIndex() const;
  void Close();
  void Arrow(int i);
  void Enter();
  void MoveFocus(int count, int direction);
  void Esc();
  void InsertSign(const char* sign);

  std::array<TFormulaEdit*, kAxisLimitCount> limits_{};
  std::array<TScrollBar*, kAxisLimitCount> arrows_{};
  std::array<TButton*, 4> buttons_{};
  TCheckBox* grid_ = nullptr;
  TCheckBox* classroom_ = nullptr;
  std::array<TWindow*, 8> focusTable_{};  // the four fields, then the four buttons
};

}  // namespace plotvane
