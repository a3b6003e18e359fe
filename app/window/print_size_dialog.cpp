/*
 * Edits the print size in one text field: setup copies the size from the shared print state into
 * the field, and only a click on OK sends the text back through EnterPrintSize, so typing alone
 * changes nothing outside the dialog.
 */
#include "app/window/print_size_dialog.h"

#include "app/window/help.h"
#include "platform/button.h"
#include "platform/resource_text.h"
#include "platform/static_text.h"
#include "printing/print_size.h"
#include "resources/help_topics.h"
#include "resources/window_texts.h"

namespace plotvane {

// The dialog keeps `print` by reference, so it must outlive the dialog.
TPrintSizeDialog::TPrintSizeDialog(TWindow* parent, PrintState& print) : TDialog(parent, ResourceText(kTextPrintSizeTitle)), print_(print) {
  MoveWindow(240, 180, 280, 130);  // room for the longest button caption of every language
  new TStatic(this, 0, ResourceText(kTextSizeCaption), 16, 18, 130, 20);
  size_ = new TEdit(this, kIdSize, std::string(), 150, 14, 80, 26, kPrintSizeFieldLength + 1);
  size_->SetTabStop(true);
  for (auto* button : {new TButton(this, kIdOkButton, ResourceText(769), 16, 70, 76, 32, true),
                       new TButton(this, kIdCancel, ResourceText(770), 100, 70, 76, 32),
                       new TButton(this, kIdHelpButton, ResourceText(771), 184, 70, 76, 32)}) {
    button->SetTabStop(true);
  }
  OnClicked(kIdOkButton, [this] {
    EnterPrintSize(print_, size_->Text());
    EndDialog(kIdOk);
  });
  OnClicked(kIdHelpButton, [this] { ShowHelpTopic(kHelpPrintSize, this); });
}

void TPrintSizeDialog::SetupWindow() {
  size_->SetText(PrintSizeText(print_.printSize));
  // With the whole text selected, the first key typed replaces the old size instead of adding to
  // it.
  size_->SetSelection(0, -1);
  size_->SetFocus();
}

}  // namespace plotvane
