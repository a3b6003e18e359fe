/*
 * Asks before printing and lets the user open the size and printer dialogs from the question.
 * Those dialogs are given the caller's PrintState by reference, and this one keeps no copy of it,
 * so it has nothing to restore on Cancel.
 */
#include "app/window/print_dialog.h"

#include "app/window/help.h"
#include "app/window/print_size_dialog.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/resource_text.h"
#include "platform/static_text.h"
#include "resources/help_topics.h"
#include "resources/window_texts.h"

namespace plotvane {

// Both `print` and `services` are kept as references and must outlive the dialog.
TPrintDialog::TPrintDialog(TWindow* parent, PrintState& print, const PrinterServices& services)
    : TDialog(parent, ResourceText(kTextPrintTitle)), print_(print), services_(services), helpTopic_(kHelpPrint) {
  MoveWindow(200, 140, 374, 140);
  new TStatic(this, 0, ResourceText(kTextPrintQuestion), 20, 14, 200, 40);
  // The buttons stand 6 apart, and the last ends at 364 within the width of 374.
  for (auto* button : {new TButton(this, kIdOk, ResourceText(769), 14, 82, 56, 32, true),
                       new TButton(this, kIdCancel, ResourceText(770), 76, 82, 60, 32),
                       new TButton(this, kIdSizeButton, ResourceText(kTextSizeButton), 142, 82, 56, 32),
                       new TButton(this, kIdSelectPrinterButton, ResourceText(kTextSelectPrinter), 204, 82, 100, 32),
                       new TButton(this, kIdHelpButton, ResourceText(771), 310, 82, 54, 32)}) {
    button->SetTabStop(true);
  }
  OnClicked(kIdSizeButton, [this] {
    TPrintSizeDialog size(this, print_);
    // The result is dropped: however the size dialog ends, the print question stays open.
    GetApplication().ExecDialog(size);
  });
  OnClicked(kIdSelectPrinterButton, [this] {
    TSelectPrinterDialog select(this, print_, services_);
    GetApplication().ExecDialog(select);
  });
  OnClicked(kIdHelpButton, [this] { ShowHelpTopic(helpTopic_, this); });
}

}  // namespace plotvane
