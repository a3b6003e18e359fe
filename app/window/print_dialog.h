// Dialog 210, "Print": asks before printing; Size and Select printer open
// their dialogs above it.
#pragma once

#include "app/window/select_printer_dialog.h"
#include "platform/dialog.h"
#include "printing/print_state.h"

namespace plotvane {

class TPrintDialog final : public TDialog {
 public:
  static constexpr int kIdSizeButton = 4;
  static constexpr int kIdSelectPrinterButton = 5;
  static constexpr int kIdHelpButton = 3;

  TPrintDialog(TWindow* parent, PrintState& print, const PrinterServices& services);

 private:
  PrintState& print_;
  const PrinterServices& services_;
  int helpTopic_;
};

}  // namespace plotvane
