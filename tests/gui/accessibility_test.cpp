// What a screen reader hears: every field, button and check box of the
// main window and of every tool window has a name, painted texts are read,
// the controls of a reopened window are live, an accessibility action acts
// as a click does, and Qt's own tab order follows the focus ring.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "app/window/axes_window.h"
#include "app/window/colors_window.h"
#include "app/window/commands.h"
#include "app/window/decimals_window.h"
#include "app/window/error_window.h"
#include "app/window/sliders_window.h"
#include "app/window/tool_window.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The controls a user can reach: fields, buttons, check boxes, arrows,
// sliders and grids.
std::vector<QWidget*> Controls(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // A grid's headers belong to the grid, which a reader names.
    if (!child->isVisibleTo(window) || qobject_cast<QHeaderView*>(child)) continue;
    if (qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractButton*>(child) ||
        qobject_cast<QAbstractSlider*>(child) || qobject_cast<QAbstractItemView*>(child))
      controls.push_back(child);
  }
  return controls;
}

void ExpectNamed(QWidget* window) {
  const std::vector<QWidget*> controls = Controls(window);
  EXPECT_GE(controls.size(), 3u) << window->windowTitle().toStdString();
  for (QWidget* control : controls) {
    EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty())
        << control->metaObject()->className() << " at " << control->x() << ", " << control->y() << " of "
        << window->windowTitle().toStdString();
  }
}

// The texts of an interface and of everything below it.
void CollectTexts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
  if (!node || depth > 8) return;
  texts << node->text(QAccessible::Name) << node->text(QAccessible::Value);
  for (int i = 0; i < node->childCount(); ++i) CollectTexts(node->child(i), texts, depth + 1);
}

QStringList TextsOf(QWidget* window) {
  QStringList texts;
  CollectTexts(QAccessible::queryAccessibleInterface(window), texts);
  return texts;
}

// The explanation of a mistake is painted; a screen reader reads its text
// as an object of the window and, as the window's description, when the
// window opens. (The alert sent with it reaches no reader here: the test
// display has none.)
TEST_F(MainWindowTest, TheErrorMessageIsReadAndAnnouncedWhenItsWindowOpens) {
  TypeInto(kEquationField1, "y = 2 3");
  Press(Qt::Key_Return);
  TErrorWindow* error = Window().ErrorWindow();
  ASSERT_NE(error, nullptr);
  const QString message = QString::fromStdString(error->Message());
  EXPECT_TRUE(TextsOf(error->Widget()).contains(message)) << TextsOf(error->Widget()).join(" | ").toStdString();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(error->Widget());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Description), message);
}

// The Solutions box, a message box, is read too: its text is an object of
// the box.
TEST_F(MainWindowTest, TheSolutionsBoxsTextIsRead) {
  TypeInto(kEquationField1, "y = x ^ 2 - 4");
  Press(Qt::Key_Return);
  std::string text;
  QStringList read;
  AnswerNextBox(&text, "OK", [&read](QWidget& box) { read = TextsOf(&box); });
  TypeInto(kYField, "y = 0");
  Press(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.empty(); }));
  EXPECT_NE(text.find("x = -2"), std::string::npos);
  EXPECT_TRUE(read.contains(QString::fromStdString(text))) << read.join(" | ").toStdString();
}

// Every opening of a tool window gives assistive technology live controls,
// also when a new widget takes the address of one that has gone.
TEST_F(MainWindowTest, AReopenedToolWindowKeepsItsAccessibleControls) {
  for (int opening = 0; opening < 24; ++opening) {
    Window().OpenTool(kAxesWindow);
    TToolWindow* axes = Window().ToolWindow(kAxesWindow);
    ASSERT_NE(axes, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(axes->Widget());
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->childCount(), 0);
    for (QWidget* control : Controls(axes->Widget())) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      ASSERT_TRUE(accessible && accessible->isValid() && accessible->object() == control)
          << "opening " << opening << ": " << control->metaObject()->className();
    }
    axes->Destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void DoAction(QWidget* control, const QString& action) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  ASSERT_TRUE(accessible && accessible->actionInterface());
  ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(action));
  accessible->actionInterface()->doAction(action);
}

// Voice control and screen readers toggle a box without a click: the
// program acts on the new state all the same.
TEST_F(MainWindowTest, ABoxOrRadioButtonSetByItsAccessibilityActionActs) {
  auto* axes = Open<TAxesWindow>(kCmdAxes, kAxesWindow);
  ASSERT_NE(axes, nullptr);
  ASSERT_FALSE(State().settings.grid);
  DoAction(axes->GridBox().Widget(), QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(axes->GridBox().GetCheck());
  EXPECT_TRUE(State().settings.grid);
  axes->Destroy();

  auto* decimals = Open<TDecimalsWindow>(kCmdDecimals, kDecimalsWindow);
  ASSERT_NE(decimals, nullptr);
  ASSERT_FALSE(State().settings.numberFormat.pointSeparator);
  DoAction(decimals->Radio(1).Widget(), QAccessibleActionInterface::toggleAction());  // "Point"
  EXPECT_TRUE(decimals->Radio(1).GetCheck());
  EXPECT_TRUE(State().settings.numberFormat.pointSeparator);
}

QAccessibleValueInterface* ValueOf(TWindow& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.Widget());
  return accessible ? accessible->valueInterface() : nullptr;
}

// A slider reads as its letter's value and can be set to one; each Play
// button names its letter; the Axes arrows read as the limit they change.
TEST_F(MainWindowTest, SlidersAndArrowsReadAsTheNumbersTheyStandFor) {
  TypeInto(kEquationField1, "y = a * x ^ 2 + b, a = 1, b = -2");
  Press(Qt::Key_Return);
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  QAccessibleValueInterface* a = ValueOf(sliders->Track(0));
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(a->currentValue().toDouble(), 1);
  EXPECT_DOUBLE_EQ(a->minimumValue().toDouble(), -10);
  EXPECT_DOUBLE_EQ(a->maximumValue().toDouble(), 10);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(sliders->Track(1).Widget())->text(QAccessible::Value), "-2");
  EXPECT_EQ(AccessibleName(sliders->PlayButton(0).Widget()), "Play a");
  EXPECT_EQ(AccessibleName(sliders->PlayButton(1).Widget()), "Play b");
  a->setCurrentValue(2.5);  // as a reader sets it
  EXPECT_EQ(Window().Edit(kEquationField1).Text(), "y = a * x ^ 2 + b, a = 2,5, b = -2");
  EXPECT_DOUBLE_EQ(ValueOf(sliders->Track(0))->currentValue().toDouble(), 2.5);
  sliders->Destroy();

  auto* axes = Open<TAxesWindow>(kCmdAxes, kAxesWindow);
  ASSERT_NE(axes, nullptr);
  for (int i = 0; i < 4; ++i) {
    QAccessibleValueInterface* limit = ValueOf(axes->Arrows(i));
    ASSERT_NE(limit, nullptr);
    EXPECT_DOUBLE_EQ(limit->currentValue().toDouble(), i % 2 == 0 ? -10 : 10);
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(axes->Arrows(1).Widget())->text(QAccessible::Value), "10");
}

// A group box holds its radio buttons: a reader names the group of each.
TEST_F(MainWindowTest, GroupBoxesHoldTheirRadioButtons) {
  auto* decimals = Open<TDecimalsWindow>(kCmdDecimals, kDecimalsWindow);
  ASSERT_NE(decimals, nullptr);
  for (int i = 0; i < 6; ++i) {
    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(decimals->Radio(i).Widget());
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(radio->parent(), nullptr);
    EXPECT_EQ(radio->parent()->role(), QAccessible::Grouping) << i;
    EXPECT_FALSE(radio->parent()->text(QAccessible::Name).isEmpty()) << i;
  }
  // Still where the window's layout puts them, and a click still checks one.
  Settle();
  QWidget* point = decimals->Radio(1).Widget();
  QTest::mouseClick(point, Qt::LeftButton, Qt::NoModifier, QPoint(8, point->height() / 2));  // on its circle
  EXPECT_TRUE(decimals->Radio(1).GetCheck());
  EXPECT_TRUE(State().settings.numberFormat.pointSeparator);
}

// The current color's button reads as the pressed one, before and after a pick.
TEST_F(MainWindowTest, TheSelectedColorIsThePressedButton) {
  auto* colors = Open<TColorsWindow>(kCmdColorsFreeze, kColorsWindow);
  ASSERT_NE(colors, nullptr);
  auto pressed = [&] {
    std::vector<int> which;
    for (int k = 0; k < kCurveColorCount; ++k) {
      QAccessibleInterface* button = QAccessible::queryAccessibleInterface(colors->ColorButton(k).Widget());
      if (button && button->state().checked) which.push_back(k);
    }
    return which;
  };
  EXPECT_EQ(pressed(), std::vector<int>{0});
  colors->ColorButton(7).Click();
  EXPECT_EQ(State().settings.currentColor, 7);
  EXPECT_EQ(pressed(), std::vector<int>{7});
  colors->ColorButton(7).Click();  // the current one again
  EXPECT_EQ(pressed(), std::vector<int>{7});
}

// The Help menu at the right end of the bar is in the bar for a reader too.
TEST_F(MainWindowTest, TheHelpMenuIsInTheMenuBarsTree) {
  auto* bar = Window().Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList names;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
  ASSERT_NE(accessible, nullptr);
  for (int i = 0; i < accessible->childCount(); ++i) names << accessible->child(i)->text(QAccessible::Name).trimmed();
  EXPECT_TRUE(names.contains("Help")) << names.join(", ").toStdString();
  EXPECT_TRUE(names.contains("File")) << names.join(", ").toStdString();
}

TEST_F(MainWindowTest, TheMainFieldsAreNamedForWhatTheyHold) {
  const std::pair<int, const char*> names[] = {{kEquationField1, "Equation 1"},
                                               {kEquationField2, "Equation 2"},
                                               {kXField, "x value"},
                                               {kYField, "y value"}};
  for (const auto& [field, name] : names)
    EXPECT_EQ(AccessibleName(Window().Edit(field).Widget()).toStdString(), name);
  EXPECT_EQ(AccessibleName(Window().EnterButton().Widget()).toStdString(), "Enter");
  ExpectNamed(Window().Widget());
}

TEST_F(MainWindowTest, EveryControlOfEveryToolWindowHasAName) {
  // Letters and curves, so that the Sliders and Table windows have rows.
  TypeInto(kEquationField1, "y = a * x + b, a = 2, b = -3");
  Press(Qt::Key_Return);
  for (int which = kFirstToolWindow; which < kToolWindowCount; ++which) {
    Window().OpenTool(which);
    TToolWindow* tool = Window().ToolWindow(which);
    ASSERT_NE(tool, nullptr) << which;
    SCOPED_TRACE(tool->GetCaption());
    ExpectNamed(tool->Widget());
    tool->Destroy();
  }
}

TEST_F(MainWindowTest, QtsTabOrderFollowsTheFocusRing) {
  // Three buttons, the first made again last, as the Define-button window does.
  ButtonSlots& buttons = app.State().buttons;
  for (int slot = 1; slot < 3; ++slot) {
    buttons.entries[slot] = buttons.entries[0];
    Window().RebuildFormulaButton(slot);
  }
  buttons.count = 3;
  Window().RebuildFormulaButton(0);
  std::vector<QWidget*> ring = {Window().EnterButton().Widget()};
  for (int field = kEquationField1; field <= kYField; ++field) ring.push_back(Window().Edit(field).Widget());
  for (int slot = 0; slot < kButtonSlotCount && Window().FormulaButton(slot); ++slot)
    ring.push_back(Window().FormulaButton(slot)->Widget());
  for (std::size_t i = 0; i < ring.size(); ++i) {
    QWidget* next = ring[i]->nextInFocusChain();
    // As Tab does: past what cannot take the focus.
    while (next && !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(Window().Widget()) && next->isEnabled()))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, ring[(i + 1) % ring.size()]) << "after place " << i << ": " << (next ? next->metaObject()->className() : "none");
  }
}

}  // namespace
}  // namespace plotvane::testing
