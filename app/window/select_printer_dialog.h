// Dialog 213, "Select printer": the system's printers, the choice of one
// and its driver's setup.
#pragma once

#include <functional>

#include <string>
#include <vector>

#include "app/window/error_window.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "printing/print_state.h"
#include "printing/printer_drivers.h"

namespace plotvane {

class PrinterPages;

// Where the dialog gets the printers from and how it shows a driver's
// setup: the platform's, or a test's own.
struct PrinterServices {
  std::function<DevicesSection()> devices;
  std::function<void(PrinterDriver, const std::string& device, const std::string& port, TWindow* owner)> setup;

  // The system's printers; a driver's setup keeps its page in `pages`.
  static PrinterServices System(PrinterPages& pages);
};

class TSelectPrinterDialog final : public TDialog, private ErrorWindowOwner {
 public:
  static constexpr int kIdPrinters = 102;
  static constexpr int kIdOkButton = 201;
  static constexpr int kIdSetupButton = 6;
  static constexpr int kIdHelpButton = 3;

  TSelectPrinterDialog(TWindow* parent, PrintState& print, const PrinterServices& services);
  ~TSelectPrinterDialog() override;

  TListBox& Printers() { return *list_; }
  TErrorWindow* ErrorWindow() { return errorWindow_; }

 protected:
  void SetupWindow() override;

 private:
  void Choose();
  void Setup();
  std::string SelectedName() const;

  // ErrorWindowOwner: error 43 belongs to this dialog.
  void MarkErrorField() override {}
  void FocusAfterError() override {
    if (!closing_) list_->SetFocus();
  }
  void ErrorWindowGone() override { errorWindow_ = nullptr; }

  PrintState& print_;
  const PrinterServices& services_;
  DevicesSection devices_;
  std::vector<std::string> listed_;
  TListBox* list_;
  TErrorWindow* errorWindow_ = nullptr;
  bool closing_ = false;
};

}  // namespace plotvane
