// TAreaWindow: From and To, the integral and the enclosed area of the
// selected entry's curve, and Close. Every command is a call of the
// area operations; the result follows every change of the graph.
#pragma once

#include <array>

#include "app/logic/area_operations.h"
#include "app/window/formula_edit.h"
#include "app/window/tool_window.h"
#include "platform/button.h"
#include "platform/static_text.h"

namespace plotvane {

class TAreaWindow final : public TToolWindow {
 public:
  explicit TAreaWindow(TGraphWindow& main);

  // The result anew.
  void Refresh();

  TFormulaEdit& Field(int control) { return *fields_.at(control); }
  TButton& CloseButton() { return *close_; }
  std::string ResultText() const { return result_->GetCaption(); }
  void MarkErrorField() override;

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;
  TWindow* FocusAfterErrorControl() override;

 private:
  AreaFields Fields();
  void Enter();

  std::array<TFormulaEdit*, kAreaControls> fields_{};
  TStatic* result_ = nullptr;
  TButton* close_ = nullptr;
};

}  // namespace plotvane
