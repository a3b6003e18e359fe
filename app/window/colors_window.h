// TColorsWindow: the nine color buttons, "Freeze curve", Close, Regret,
// Help and the two delete buttons. Every command is a call of the Colors
// operations on the curve table.
#pragma once

#include <array>

#include "app/window/tool_window.h"
#include "graph/colors_operations.h"
#include "platform/button.h"
#include "platform/check_box.h"

namespace plotvane {

// An owner-drawn button showing color `index` of the curve palette; the
// button of the current color has a thick outline (grey on black).
class TColorButton final : public TButton {
 public:
  TColorButton(TWindow* parent, int index, const int& currentColor, int x, int y);

  int Index() const { return index_; }

 protected:
  void DrawItem(QPainter& painter, const TRect& item, bool hasFocus, bool pressed) override;

 private:
  int index_;
  const int& currentColor_;
};

class TColorsWindow final : public TToolWindow {
 public:
  explicit TColorsWindow(TGraphWindow& main);

  TColorButton& ColorButton(int k) { return *colorButtons_.at(k); }
  TCheckBox& FreezeBox() { return *freeze_; }
  TCheckBox& DerivativeBox() { return *derivative_; }
  TButton& CloseButton() { return *close_; }
  TButton& RegretButton() { return *regret_; }
  TButton& DeleteCurveButton() { return *deleteCurve_; }
  TButton& DeleteAllButton() { return *deleteAll_; }

  // Ticks the boxes as the selected entry is frozen and has its derivative.
  void ShowFrozenFlag();
  void ShowCurrentColor();

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;

 private:
  void PickColor(int k);

  std::array<TColorButton*, kCurveColorCount> colorButtons_{};
  TCheckBox* freeze_ = nullptr;
  TCheckBox* derivative_ = nullptr;
  TButton* close_ = nullptr;
  TButton* regret_ = nullptr;
  TButton* deleteCurve_ = nullptr;
  TButton* deleteAll_ = nullptr;
};

}  // namespace plotvane
