// Dialog 206: "Exit program?" with Yes (the default) and No.
#pragma once

#include "platform/dialog.h"

namespace plotvane {

class TExitDialog final : public TDialog {
 public:
  explicit TExitDialog(TWindow* parent);

  static constexpr int kYes = 1;
  static constexpr int kNo = 2;
};

}  // namespace plotvane
