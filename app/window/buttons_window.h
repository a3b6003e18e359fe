// TButtonsWindow: the Define-button window with the button number and the
// name, Make, Delete, Cancel and Help. Every command is a call of the
// formula-button operations.
#pragma once

#include "app/logic/tool_window_fields.h"
#include "app/window/formula_edit.h"
#include "app/window/tool_window.h"
#include "platform/button.h"

namespace plotvane {

class TButtonsWindow final : public TToolWindow {
 public:
  explicit TButtonsWindow(TGraphWindow& main);

  TFormulaEdit& NumberField() { return *number_; }
  TFormulaEdit& NameField() { return *name_; }
  TButton& MakeButtonControl() { return *make_; }
  TButton& DeleteButtonControl() { return *delete_; }

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;
  TWindow* FocusAfterErrorControl() override { return number_; }

 private:
  ToolWindowFields Fields();
  void Make();
  void Delete();
  void Rebuilt(int firstSlot, int lastSlot);

  TFormulaEdit* number_ = nullptr;
  TFormulaEdit* name_ = nullptr;
  TButton* make_ = nullptr;
  TButton* delete_ = nullptr;
};

}  // namespace plotvane
