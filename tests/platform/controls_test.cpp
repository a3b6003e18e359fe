// Windows and controls as the program's windows use them: set-up after the
// children exist, the left button, closing, group boxes with radio buttons,
// the arrow scroll bar and owner-drawn buttons.
#include <QAccessible>
#include <QScrollBar>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/clipboard.h"
#include "platform/edit.h"
#include "platform/group_box.h"
#include "platform/radio_button.h"
#include "platform/resource_text.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

// A tool window that may refuse to close and notes its set-up and clicks.
class ToolWindow : public LogWindow {
 public:
  // The label is made here but its text is read only in SetupWindow, so the log shows whether the
  // children are ready by then. The literal is split because 3 is a hex digit and would join the
  // \xB7 escape.
  ToolWindow(TWindow* parent, Log& log) : LogWindow(parent, log, "tool") {
    MoveWindow(32, 30, 384, 300);
    label = new TStatic(this, 0, "2\xB7" "3", 82, 22, 200, 20);
  }
  bool allowClose = true;
  TStatic* label;

 protected:
  void SetupWindow() override { Write("set up, label " + label->Text()); }
  // Writes before it answers, so a refused close leaves an entry just as an accepted one does.
  bool CanClose() override {
    Write("can close");
    return allowClose;
  }
  void EvLButtonDown(int x, int y) override {
    Write("button down " + std::to_string(x) + "," + std::to_string(y));
  }
};

using ControlsTest = PlatformTest;

TEST_F(ControlsTest, SetupSeesTheChildrenAndTheCloseBoxAsksCanClose) {
  auto* tool = new ToolWindow(&Main(), log);
  WaitActive(*tool);
  EXPECT_EQ(tool->GetCaption(), "tool");
  // childAt finds the widget that lies under the point, which is where a real click would land.
  // The label starts at 82,22, so 10,10 is free of it, and the handler must report the same
  // coordinates.
  QTest::mouseClick(tool->Widget()->childAt(10, 10), Qt::LeftButton, {}, QPoint(10, 10));
  tool->allowClose = false;
  tool->Widget()->close();
  EXPECT_EQ(Main().Children().size(), 1u);  // still open
  tool->allowClose = true;
  tool->Widget()->close();
  // An accepted close takes the window out of its parent's list by the time close() returns. The
  // pointer is not used after the second close.
  EXPECT_TRUE(Main().Children().empty());
  EXPECT_EQ(log, (Log{"tool set up, label 2\xB7" "3", "tool button down 10,10", "tool can close",
                      "tool can close"}));
}

TEST_F(ControlsTest, GroupBoxTellsItsParentBeforeTheButton) {
  // Both boxes carry the id 62, so the id alone cannot tell which buttons belong together. The box
  // passed as the last argument of each radio button does that.
  auto* separator = new TGroupBox(&Main(), 62, "Decimals separator", 22, 47, 144, 68);
  auto* point = new TRadioButton(&Main(), 124, "Point", 30, 65, 110, 24, separator);
  auto* comma = new TRadioButton(&Main(), 125, "Comma", 30, 87, 110, 24, separator);
  auto* exponent = new TGroupBox(&Main(), 62, "Exponent", 22, 197, 144, 68);
  auto* e6 = new TRadioButton(&Main(), 129, "1E6", 30, 235, 110, 24, exponent);
  for (TWindow* control : std::vector<TWindow*>{separator, point, comma, exponent, e6})
    control->Create();
  // The handler reads the button's state at the moment of the call, so "group: point on" also
  // shows that the button was switched before the group was told.
  Main().OnClicked(62, [&] {
    log.push_back(std::string("group: point ") + (point->GetCheck() ? "on" : "off"));
  });
  Main().LogClicked(124);
  // The handlers are already in place here, yet the log below holds the entries of the click
  // alone: setting a check from the program tells nobody.
  e6->SetCheck(true);
  comma->SetCheck(true);
  QTest::mouseClick(point->Widget(), Qt::LeftButton, {}, QPoint(6, 12));  // on its circle
  EXPECT_EQ(log, (Log{"group: point on", "main clicked 124"}));
  EXPECT_FALSE(comma->GetCheck());
  EXPECT_TRUE(e6->GetCheck()) << "another group is left alone";
  // A plain exclusive Qt button ignores setChecked(false) while it is the checked one, so clearing
  // the last button of a group needs handling of its own.
  point->SetCheck(false);  // the program may clear every button of a group
  EXPECT_FALSE(point->GetCheck());
  EXPECT_FALSE(comma->GetCheck());
}

TEST_F(ControlsTest, CheckBoxTogglesItselfAndTells) {
  auto* freeze = new TCheckBox(&Main(), 120, "Freeze curve", 22, 192, 124, 20);
  freeze->Create();
  // The text is chosen from the state during the call, so "ticked" means that the box had changed
  // before it told its parent.
  Main().OnClicked(120, [&] { log.push_back(freeze->GetCheck() ? "ticked" : "cleared"); });
  QTest::mouseClick(freeze->Widget(), Qt::LeftButton, {}, QPoint(6, 10));
  freeze->SetCheck(false);  // the program's own change is not told
  EXPECT_EQ(log, (Log{"ticked"}));
}

TEST_F(ControlsTest, ScrollBarArrowsMoveByOneAndTell) {
  auto* arrows = new TScrollBar(&Main(), 121, 134, 50, 14, 28);
  arrows->Create();
  arrows->SetPosition(50);
  // Putting the position back to 50 inside the handler makes both arrows start from the same
  // value: 50 - 1 gives 49, then 50 + 1 gives 51. SetPosition must not tell again, or the handler
  // would call itself and the log would grow.
  Main().OnNotify(121, Notification::Scrolled, [&] {
    log.push_back("position " + std::to_string(arrows->GetPosition()));
    arrows->SetPosition(50);
  });
  auto* bar = static_cast<QScrollBar*>(arrows->Widget());
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow
  EXPECT_EQ(log, (Log{"position 49", "position 51"}));
  EXPECT_EQ(arrows->GetPosition(), 50);
}

// A color button: paints itself and shows its focus.
class ColorButton : public TButton {
 public:
  // The log is kept by reference and must outlive the button. Owner drawing is switched on before
  // Create, so that the first painting already goes through DrawItem.
  ColorButton(TWindow* parent, Log& log) : TButton(parent, 100, "", 14, 40, 34, 28), log_(log) {
    SetOwnerDrawn(true);
  }

 protected:
  void DrawItem(QPainter&, const TRect& item, bool hasFocus, bool) override {
    log_.push_back("draw " + std::to_string(item.Width()) + "x" + std::to_string(item.Height()) +
                   (hasFocus ? " focused" : ""));
  }

 private:
  Log& log_;
};

TEST_F(ControlsTest, OwnerDrawnButtonPaintsItself) {
  auto* color = new ColorButton(&Main(), log);
  color->Create();
  // grab() renders the widget at once, so DrawItem has run when it returns and no wait is needed.
  color->Widget()->grab();
  Focus(*color);
  color->Widget()->grab();
  // The window system may ask for further paintings in between, so the test counts at least two
  // and looks only at the first and the last entry.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.front(), "draw 34x28");
  EXPECT_EQ(log.back(), "draw 34x28 focused");
}

TEST(ResourceTextTest, TextsComeFromTheStringTable) {
  EXPECT_EQ(ResourceText(769), "OK");
  EXPECT_EQ(ResourceQString(771), "Help");
  // An id that is not in the table gives an empty text, not a failure.
  EXPECT_EQ(ResourceText(99999), "");
}

TEST(ClipboardTest, TextRoundTripsInWindows1252) {
  // The byte \xB7 alone is not valid UTF-8, so it survives only if both directions convert through
  // the code page.
  SetClipboardText("y = 2\xB7x");
  EXPECT_EQ(ClipboardText(), "y = 2\xB7x");
}

// A field takes the caption written just before it as its name for screen
// readers; buttons keep their own text, and a caption names one control.
TEST_F(ControlsTest, AFieldIsNamedByTheCaptionBeforeIt) {
  auto* tool = new LogWindow(&Main(), log, "tool");
  // The controls are made in the order that decides the names. The first caption goes to size and
  // is used up, so second gets none; the button after "Printer:" ends that caption's reach, so
  // named stays without a name.
  new TStatic(tool, 0, "Size in millimeters:", 10, 10, 150, 20);
  auto* size = new TEdit(tool, 301, "", 160, 10, 80, 24, 10);
  auto* second = new TEdit(tool, 302, "", 160, 40, 80, 24, 10);
  new TStatic(tool, 0, "Printer:", 10, 70, 150, 20);
  auto* ok = new TButton(tool, 1, "OK", 10, 100, 60, 30);
  auto* named = new TEdit(tool, 303, "", 160, 100, 80, 24, 10);
  new TStatic(tool, 0, "Ignored", 10, 130, 150, 20);
  auto* own = new TEdit(tool, 304, "", 160, 130, 80, 24, 10);
  // A name set by the program wins over the caption "Ignored" made just before the field.
  own->SetAccessibleName("Own name");
  ASSERT_TRUE(tool->Create());
  auto name = [](TWindow* window) {
    // Asks Qt's accessibility interface, so the test sees the name that a screen reader would get.
    return QAccessible::queryAccessibleInterface(window->Widget())->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(name(size), "Size in millimeters:");
  EXPECT_EQ(name(second), "");
  EXPECT_EQ(name(ok), "OK");
  EXPECT_EQ(name(named), "");
  EXPECT_EQ(name(own), "Own name");
}

}  // namespace
}  // namespace plotvane
