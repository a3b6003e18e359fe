// Commands go to the focused window object, then up its parents, and the
// main window gets the rest; control notifications go to the control's own
// handler or else to its parent.
#include <QMenuBar>
#include <QTest>

#include "platform/accelerator_table.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

// An edit control that handles one command itself.
class CommandEdit : public TEdit {
 public:
  CommandEdit(TWindow* parent, Log& log) : TEdit(parent, 111, "", 10, 10, 100, 24, 40) {
    OnCommand(561, [&log] { log.push_back("edit command 561"); });
  }
};

// An edit control with its own kill-focus handler, as the formula fields have.
class OwnFocusEdit : public TEdit {
 public:
  OwnFocusEdit(TWindow* parent, Log& log) : TEdit(parent, 112, "", 10, 40, 100, 24, 40) {
    OnOwnNotify(Notification::KillFocus, [&log] { log.push_back("edit own kill focus"); });
  }
};

class MessageRoutingTest : public PlatformTest {
 protected:
  MessageRoutingTest() {
    mainEdit = new TEdit(&Main(), 301, "", 10, 10, 200, 24, 200);
    mainEdit->Create();
    Main().LogCommand(540);
    Main().LogCommand(541);
    Main().LogCommand(571);
    tool = new LogWindow(&Main(), log, "tool");
    tool->MoveWindow(50, 50, 300, 200);
    toolEdit = new CommandEdit(tool, log);
    tool->LogCommand(540);
    WaitActive(*tool);
  }

  TEdit* mainEdit;
  LogWindow* tool;
  TEdit* toolEdit;
};

TEST_F(MessageRoutingTest, CommandGoesToFocusedControlThenItsWindowThenMain) {
  Focus(*toolEdit);
  EXPECT_TRUE(app.RouteCommand(561));  // the focused control handles it
  EXPECT_TRUE(app.RouteCommand(540));  // its window
  EXPECT_TRUE(app.RouteCommand(541));  // the tool window has none: the main window
  EXPECT_FALSE(app.RouteCommand(999));
  EXPECT_EQ(log, (Log{"edit command 561", "tool command 540", "main command 541"}));

  log.clear();
  WaitActive(Main());
  Focus(*mainEdit);
  EXPECT_FALSE(app.RouteCommand(561));  // only the tool window's edit knows it
  EXPECT_TRUE(app.RouteCommand(540));
  EXPECT_EQ(log, (Log{"main command 540"}));
}

TEST_F(MessageRoutingTest, CommandWithoutFocusReachesTheMainWindow) {
  Focus(Main());
  EXPECT_TRUE(Main().HasFocus());
  EXPECT_TRUE(app.RouteCommand(540));
  EXPECT_EQ(log, (Log{"main command 540"}));
}

TEST_F(MessageRoutingTest, AcceleratorKeysBecomeCommandsAndAreConsumed) {
  app.SetAcceleratorTable(TAcceleratorTable({
      KeyAccelerator(kKeyEnter, kModNone, 540),
      KeyAccelerator(FunctionKey(1), kModNone, 571),
      CharacterAccelerator('^', 561),
  }));
  Focus(*toolEdit);
  Press(Qt::Key_Return);
  Press(Qt::Key_F1);
  Press('^');
  Press('a');  // no entry: typed into the field
  EXPECT_EQ(log, (Log{"tool command 540", "main command 571", "edit command 561"}));
  EXPECT_EQ(toolEdit->Text(), "a");
}

TEST_F(MessageRoutingTest, MenuCommandsAreRoutedLikeKeys) {
  Main().SetMenu({TMenuItem{"&File", 0, {TMenuItem{"E&xit", 610, {}}, TMenuItem::Separator()}},
                  TMenuItem{"&Axes", 540, {}}});
  Main().LogCommand(610);
  Focus(*mainEdit);
  auto* bar = Main().Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  bar->actions()[0]->menu()->actions()[0]->trigger();
  bar->actions()[1]->trigger();
  EXPECT_EQ(log, (Log{"main command 610", "main command 540"}));
  // The menu takes room above the client area, not from it.
  EXPECT_EQ(Main().GetClientRect().Height(), 480 - bar->height());
}

TEST_F(MessageRoutingTest, ClickReachesTheParentOfTheButton) {
  auto* button = new TButton(tool, 121, "OK", 10, 80, 80, 30);
  button->Create();
  tool->LogClicked(121);
  Main().LogClicked(121);  // not the button's parent: hears nothing
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"tool clicked 121"}));
}

TEST_F(MessageRoutingTest, OwnNotificationHandlerComesInsteadOfTheParents) {
  auto* own = new OwnFocusEdit(tool, log);
  own->Create();
  tool->OnNotify(112, Notification::KillFocus, [this] { log.push_back("tool kill focus 112"); });
  tool->OnNotify(111, Notification::KillFocus, [this] { log.push_back("tool kill focus 111"); });
  tool->OnNotify(112, Notification::Changed, [this] { log.push_back("tool changed 112"); });
  Focus(*own);
  log.clear();
  Press('z');  // the change is not handled by the edit itself: its parent hears it
  Focus(*toolEdit);
  Focus(*own);
  EXPECT_EQ(log, (Log{"tool changed 112", "edit own kill focus", "tool kill focus 111"}));
}

TEST_F(MessageRoutingTest, DestroyingAWindowDeletesItsChildrenAndLeavesTheParent) {
  auto* second = new LogWindow(tool, log, "inner");
  EXPECT_EQ(tool->Children().size(), 2u);
  Focus(*toolEdit);
  tool->Destroy();
  EXPECT_EQ(Main().Children().size(), 1u);  // the main window's edit remains
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  (void)second;
  EXPECT_TRUE(app.RouteCommand(540));
  EXPECT_EQ(log, (Log{"main command 540"}));
}

}  // namespace
}  // namespace plotvane
