/*
 * Lets the user define or delete a formula button by number and name. The constructor wires the
 * controls, and SetupWindow writes the opening texts and focuses Make. Make and Delete pass the
 * two fields to an operation on the program state; when it reports success, Rebuilt renews the
 * affected buttons of the main window and destroys this one.
 */
#include "app/window/buttons_window.h"

#include "app/logic/command_table.h"
#include "app/logic/formula_buttons.h"
#include "app/logic/program_state.h"
#include "app/logic/tool_windows.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "platform/button_ids.h"
#include "platform/resource_text.h"
#include "platform/window_text.h"
#include "resources/help_topics.h"

namespace plotvane {
namespace {

enum : int {
  kIdNumber = 111,
  kIdName = 112,
  kIdMake = 121,
  kIdDelete = 122,
  kIdCancelButton = 123,
  kIdHelp = 124,
};

}  // namespace

TButtonsWindow::TButtonsWindow(TGraphWindow& main)
    : TToolWindow(main, kButtonsWindow, ResourceText(814), 50, 30, 418, 262) {
  number_ = new TFormulaEdit(this, kIdNumber, 26, 34, 64, 24, kButtonFieldTextLength, nullptr, 0);
  name_ = new TFormulaEdit(this, kIdName, 26, 92, 236, 24, kButtonFieldTextLength, nullptr, 0);
  number_->SetTabStop(true);
  name_->SetTabStop(true);
  // Named by the captions that Paint writes above them.
  number_->SetAccessibleName(ResourceText(817));
  name_->SetAccessibleName(ResourceText(818));
  main.ApplyFormulaFont(*number_);
  main.ApplyFormulaFont(*name_);
  make_ = new TButton(this, kIdMake, ResourceText(815), 282, 22, 110, 34, true);
  delete_ = new TButton(this, kIdDelete, ResourceText(816), 282, 76, 110, 34);
  new TButton(this, kIdCancelButton, ResourceText(770), 282, 130, 110, 34);
  new TButton(this, kIdHelp, ResourceText(771), 282, 184, 110, 34);

  OnNotify(kIdNumber, Notification::Changed, [this] { ButtonNumberChanged(State().buttons, *number_, *name_); });
  OnClicked(kIdMake, [this] { Make(); });
  OnClicked(kIdDelete, [this] { Delete(); });
  // Cancel destroys the window whatever happens, whereas Esc below does so only when
  // EscapeToolWindow returns true.
  OnClicked(kIdCancelButton, [this] {
    CancelToolWindow(State(), Main(), kButtonsWindow);
    Destroy();
  });
  OnCommand(kIdCancel, [this] {  // Esc
    if (EscapeToolWindow(State(), Main(), kButtonsWindow, nullptr)) Destroy();
  });
  OnClicked(kIdHelp, [this] { ShowHelpTopic(ToolWindowHelpTopic(kButtonsWindow), this); });
}

void TButtonsWindow::SetupWindow() {
  WriteOpeningFields(State(), kButtonsWindow, Fields());
  SetFocus();
  make_->SetFocus();
}

void TButtonsWindow::Paint(QPainter& painter, const TRect& area) {
  DrawWindowText(painter, 26, 14, ResourceText(817));
  DrawWindowText(painter, 26, 72, ResourceText(818));
}

// Sets just the two members this window has controls for; the others keep their defaults.
ToolWindowFields TButtonsWindow::Fields() {
  ToolWindowFields fields;
  fields.buttonNumber = number_;
  fields.buttonName = name_;
  return fields;
}

void TButtonsWindow::Make() {
  const ButtonChange change = PressMakeButton(State(), Main(), Fields());
  // When the change is not done, the window stays open with its fields, so the user can go on
  // editing.
  if (change.done) Rebuilt(change.firstSlot, change.lastSlot);
}

void TButtonsWindow::Delete() {
  const ButtonChange change = PressDeleteButton(State(), Main(), Fields());
  if (change.done) Rebuilt(change.firstSlot, change.lastSlot);
}

// Both ends are included: slots 3 to 5 rebuild three buttons. The rebuilding reaches the main
// window through this object, so Destroy comes last. The window goes even if the range is empty.
void TButtonsWindow::Rebuilt(int firstSlot, int lastSlot) {
  for (int slot = firstSlot; slot <= lastSlot; ++slot) Main().RebuildFormulaButton(slot);
  Destroy();
}

}  // namespace plotvane
