#include "app/window/exit_dialog.h"

#include "platform/button.h"
#include "platform/resource_text.h"
#include "platform/static_text.h"
#include "resources/window_texts.h"

namespace plotvane {

TExitDialog::TExitDialog(TWindow* parent) : TDialog(parent, ResourceText(kTextExitTitle)) {
  MoveWindow(200, 150, 220, 110);
  new TStatic(this, 0, ResourceText(kTextExitQuestion), 20, 15, 180, 20);
  // "Yes" is button 1 and "No" button 2: the dialog ends with their number.
  auto* yes = new TButton(this, kIdOk, ResourceText(kTextYes), 20, 55, 80, 30, true);
  auto* no = new TButton(this, kIdCancel, ResourceText(kTextNo), 120, 55, 80, 30);
  yes->SetTabStop(true);
  no->SetTabStop(true);
}

}  // namespace plotvane
