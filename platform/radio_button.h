// TRadioButton: checks itself when clicked and clears the other radio buttons
// of its group box (without a group box: those of the same parent).
#pragma once

#include <string>

#include "platform/check_box.h"

namespace plotvane {

class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int id, std::string text, int x, int y, int width, int height,
               TGroupBox* group = nullptr);

 protected:
  Widgets CreateWidgets() override;
  void SetupWindow() override;
};

}  // namespace plotvane
