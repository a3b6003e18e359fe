// TDecimalsWindow: the digits field and the three radio groups of the
// number format, with OK, Cancel and Help. Every change is a call of the
// Decimals operations and takes effect at once.
#pragma once

#include <array>

#include "app/window/formula_edit.h"
#include "app/window/tool_window.h"
#include "platform/button.h"
#include "platform/group_box.h"
#include "platform/radio_button.h"

namespace plotvane {

class TDecimalsWindow final : public TToolWindow {
 public:
  explicit TDecimalsWindow(TGraphWindow& main);

  TFormulaEdit& DigitsField() { return *digits_; }
  // In the order 125 Comma, 124 Point, 127 Fixed point, 126 Floating point,
  // 129 "1E6", 128 "1*10^6": the button for value k of a pair is first + k.
  TRadioButton& Radio(int i) { return *radios_.at(i); }
  TButton& OkButton() { return *ok_; }
  TButton& CancelButton() { return *cancel_; }

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;

 private:
  void GroupChanged();
  void Cancel();

  TFormulaEdit* digits_ = nullptr;
  std::array<TRadioButton*, 6> radios_{};
  TButton* ok_ = nullptr;
  TButton* cancel_ = nullptr;
};

}  // namespace plotvane
