// Dialog-style keyboard handling of a tool window: Tab and Shift+Tab between
// its tab stops, Enter on the default (or focused) push button, Esc as
// command 2; every other key still goes through the accelerators.
#include "platform/accelerator_table.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/static_text.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

class DialogKeysTest : public PlatformTest {
 protected:
  DialogKeysTest() {
    // Tab, Enter and Esc are accelerators here as well, and the main window logs their commands.
    // If the tool window let one of them through, the log would show a main command.
    app.SetAcceleratorTable(TAcceleratorTable({
        KeyAccelerator(kKeyTab, kModNone, 541),
        KeyAccelerator(kKeyEnter, kModNone, 540),
        KeyAccelerator(kKeyEscape, kModNone, 545),
        KeyAccelerator(FunctionKey(2), kModNone, 572),
    }));
    for (int command : {2, 540, 541, 545, 572}) Main().LogCommand(command);
    tool = new LogWindow(&Main(), log, "tool");
    tool->MoveWindow(50, 30, 348, 262);
    tool->EnableDialogKeys();
    // The order of creation is the tab order, not the place on the window: freeze comes after
    // cancel although it lies higher.
    number = new TEdit(tool, 111, "1", 26, 34, 64, 24, 20);
    new TStatic(tool, 0, "label", 26, 70, 100, 20);  // no tab stop
    make = new TButton(tool, 121, "Make button", 208, 22, 110, 34, true);
    cancel = new TButton(tool, 123, "Cancel", 208, 130, 110, 34);
    freeze = new TCheckBox(tool, 130, "Freeze", 26, 100, 100, 20);
    tool->LogClicked(121);
    tool->LogClicked(123);
    tool->LogCommand(2);
    // The window must be active before a control in it can take the keyboard focus.
    WaitActive(*tool);
    Focus(*number);
  }

  LogWindow* tool;
  TEdit* number;
  TButton* make;
  TButton* cancel;
  TCheckBox* freeze;
};

TEST_F(DialogKeysTest, TabAndShiftTabCycleThroughTheTabStopsInOrder) {
  // Starting at number, the fourth Tab wraps from freeze to number and the fifth ends on make,
  // which is where the way back begins.
  const std::vector<TWindow*> forward = {make, cancel, freeze, number, make};
  for (TWindow* expected : forward) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(TWindow::FocusWindow(), expected);
  }
  const std::vector<TWindow*> backward = {number, freeze, cancel};
  for (TWindow* expected : backward) {
    // Qt reports Tab with Shift held as a key of its own, Key_Backtab.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(TWindow::FocusWindow(), expected);
  }
  EXPECT_TRUE(log.empty()) << "Tab is no accelerator inside the window";
}

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
  Press(Qt::Key_Return);
  Focus(*cancel);
  // The keypad's Enter is a different Qt key from Return, and both must press the button.
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  Focus(*freeze);
  Press(Qt::Key_Return);  // a check box is no push button: the default again
  EXPECT_EQ(log, (Log{"tool clicked 121", "tool clicked 123", "tool clicked 121"}));
}

TEST_F(DialogKeysTest, DefaultIdCanMove) {
  // The focus is on the edit field, so Enter falls to the default button. The window holds the
  // default id and each button its own style, so moving the default takes all three calls.
  tool->SetDefaultId(123);
  make->SetDefaultStyle(false);
  cancel->SetDefaultStyle(true);
  Press(Qt::Key_Return);
  EXPECT_EQ(log, (Log{"tool clicked 123"}));
  EXPECT_TRUE(cancel->HasDefaultStyle());
  EXPECT_FALSE(make->HasDefaultStyle());
}

TEST_F(DialogKeysTest, EscSendsCommandTwoToTheToolWindow) {
  Press(Qt::Key_Escape);
  // The main window logs commands 2 and 545 too. The single entry shows that the tool window's
  // handler ends the routing and that the accelerator for Esc was not used.
  EXPECT_EQ(log, (Log{"tool command 2"}));
}

TEST_F(DialogKeysTest, OtherKeysStillReachTheMainWindowThroughTheAccelerators) {
  Press(Qt::Key_F2);
  // The table has no entry for 7, so it is typed after the 1 already in the field.
  Press('7');
  EXPECT_EQ(log, (Log{"main command 572"}));
  EXPECT_EQ(number->Text(), "17");
}

TEST_F(DialogKeysTest, WithoutDialogKeysTabAndEscAreAccelerators) {
  // The tool window has no handler for 540, 541 or 545, so all three commands travel on to the
  // main window. Tab is used up as a command, which is why the focus stays on number.
  tool->EnableDialogKeys(false);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Return);
  Press(Qt::Key_Escape);
  EXPECT_EQ(TWindow::FocusWindow(), number);
  EXPECT_EQ(log, (Log{"main command 541", "main command 540", "main command 545"}));
}

}  // namespace
}  // namespace plotvane
