// Dialog 212, "Print size": the side of the printed square in millimetres.
#pragma once

#include "platform/dialog.h"
#include "platform/edit.h"
#include "printing/print_state.h"

namespace plotvane {

class TPrintSizeDialog final : public TDialog {
 public:
  static constexpr int kIdSize = 101;
  static constexpr int kIdOkButton = 201;
  static constexpr int kIdHelpButton = 3;

  TPrintSizeDialog(TWindow* parent, PrintState& print);
  TEdit& SizeField() { return *size_; }

 protected:
  void SetupWindow() override;

 private:
  PrintState& print_;
  TEdit* size_;
};

}  // namespace plotvane
