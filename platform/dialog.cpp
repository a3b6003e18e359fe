/*
 * Runs a window as a modal QDialog, whose event loop holds Execute until EndDialog supplies the
 * result. OK asks CanClose first, while Cancel, Esc and the close box do not.
 */
#include "platform/dialog.h"

#include <utility>

#include <QDialog>

#include "platform/application.h"
#include "platform/detail/window_widgets.h"

namespace plotvane {

TDialog::TDialog(TWindow* parent, std::string caption) : TWindow(parent, std::move(caption)) {
  SetShownOnCreate(false);  // Execute shows it
  EnableDialogKeys();
  OnClicked(kIdOk, [this] { Ok(); });
  OnClicked(kIdCancel, [this] { Cancel(); });
  OnCommand(kIdCancel, [this] { Cancel(); });
}

TWindow::Widgets TDialog::CreateWidgets() {
  auto* frame = new DialogFrameWidget(ParentFrameWidget());
  return Widgets{frame, AddClientWidget(frame)};
}

int TDialog::Execute() {
  if (!Create()) return -1;
  // The cast relies on CreateWidgets making a QDialog frame; an override must do so too.
  auto* dialog = static_cast<QDialog*>(Widget());
  dialog->setModal(true);
  return dialog->exec();
}

void TDialog::EndDialog(int result) {
  if (auto* dialog = static_cast<QDialog*>(Widget())) dialog->done(result);
}

void TDialog::Ok() {
  if (CanClose()) EndDialog(kIdOk);
}

void TDialog::Cancel() { EndDialog(kIdCancel); }

void TDialog::EvClose() {
  // The command goes first, so a handler set for it also governs the close box.
  if (!DispatchCommand(kIdCancel)) Cancel();
}

}  // namespace plotvane
