/*
 * Shows the system's printers in a list and stores the chosen one in the print state. SetupWindow
 * takes one snapshot of the devices, and the list, the choice and the driver lookup all work from
 * it. The Setup button either runs the driver's own setup or opens an error window, which the
 * dialog takes down when it goes.
 */
#include "app/window/select_printer_dialog.h"

#include "app/window/help.h"
#include "platform/button.h"
#include "platform/printers.h"
#include "platform/resource_text.h"
#include "platform/static_text.h"
#include "resources/help_topics.h"
#include "resources/window_texts.h"

namespace plotvane {

PrinterServices PrinterServices::System(PrinterPages& pages) {
  // The returned object refers to `pages`, which must live as long as the setup function can be
  // called.
  return PrinterServices{SystemDevices, [&pages](PrinterDriver driver, const std::string& device,
                                                 const std::string& port, TWindow* owner) {
                           ShowPrinterSetup(pages, driver, device, port, owner);
                         }};
}

TSelectPrinterDialog::TSelectPrinterDialog(TWindow* parent, PrintState& print, const PrinterServices& services)
    : TDialog(parent, ResourceText(kTextSelectPrinter)), print_(print), services_(services) {
  MoveWindow(180, 110, 360, 240);
  new TStatic(this, 0, ResourceText(kTextPrinterCaption), 16, 12, 200, 20);
  list_ = new TListBox(this, kIdPrinters, 16, 36, 240, 190);
  for (auto* button : {new TButton(this, kIdOkButton, ResourceText(769), 272, 36, 72, 32, true),
                       new TButton(this, kIdCancel, ResourceText(770), 272, 78, 72, 32),
                       new TButton(this, kIdSetupButton, ResourceText(kTextSetupButton), 272, 120, 72, 32),
                       new TButton(this, kIdHelpButton, ResourceText(771), 272, 162, 72, 32)}) {
    button->SetTabStop(true);
  }
  OnClicked(kIdOkButton, [this] { Choose(); });
  OnNotify(kIdPrinters, Notification::DoubleClicked, [this] { Choose(); });
  OnClicked(kIdSetupButton, [this] { Setup(); });
  OnClicked(kIdHelpButton, [this] { ShowHelpTopic(kHelpSelectPrinter, this); });
}

TSelectPrinterDialog::~TSelectPrinterDialog() {
  // Set first, because destroying the error window can lead back to FocusAfterError, which must
  // not focus a list that is going away.
  closing_ = true;
  if (errorWindow_) errorWindow_->Destroy();
}

void TSelectPrinterDialog::SetupWindow() {
  devices_ = services_.devices();
  listed_ = ListedPrinters(devices_);
  for (const std::string& name : listed_) list_->AddString(name);
  list_->SetSelectedIndex(ChosenPrinterIndex(listed_, print_.printer));
  list_->SetFocus();
}

std::string TSelectPrinterDialog::SelectedName() const {
  const int selected = list_->SelectedIndex();
  // The list box row serves as an index into listed_, so both must keep the same order; no
  // selection gives an empty name.
  return selected >= 0 ? listed_.at(selected) : std::string();
}

void TSelectPrinterDialog::Choose() {
  // Without a selection the stored printer stays as it was, and the dialog still ends with kIdOk.
  if (list_->SelectedIndex() >= 0) ChoosePrinter(print_.printer, devices_, SelectedName());
  EndDialog(kIdOk);
}

// Only a driver the program knows has a setup; any other word is error 43
// with the file name the driver would have had.
void TSelectPrinterDialog::Setup() {
  const PrinterSetupTarget target = FindPrinterSetup(devices_, SelectedName());
  if (target.driver) {
    // The token is taken before the call, so that afterwards list_ is touched only if the dialog
    // outlived the setup.
    const auto alive = LifeToken();
    services_.setup(*target.driver, target.device, target.port, this);
    if (!alive.expired()) list_->SetFocus();  // back from the setup's own dialog
    return;
  }
  if (errorWindow_) errorWindow_->Destroy();
  errorWindow_ = new TErrorWindow(this, *this, kErrNoPrinterDriver, target.driverFile);
  errorWindow_->Create();
}

}  // namespace plotvane
