// The tool windows of the main window, driven with keys and clicks.
#include <QScrollBar>
#include <QWindow>

#include "app/window/axes_window.h"
#include "app/window/buttons_window.h"
#include "app/window/colors_window.h"
#include "app/window/commands.h"
#include "app/window/decimals_window.h"
#include "app/window/error_window.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

class ToolWindowTest : public MainWindowTest {
 protected:
  const Axes& TheAxes() { return State().settings.axes; }
  // The mouse button on the up arrow of limit `i`, through the window
  // system as a real mouse gives it.
  void ArrowButton(TAxesWindow& axes, int i, bool down) {
    QWidget* bar = axes.Arrows(i).Widget();
    QWindow* window = bar->window()->windowHandle();
    const QPoint at = bar->mapTo(bar->window(), QPoint(bar->width() / 2, 3));
    if (down) {
      QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    } else {
      QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    }
  }
};

// A tap (press and release back to back, as a touchpad or a whiteboard
// gives it) is one step, however the busy time of the step takes the
// release; a held arrow repeats until it is let go.
TEST_F(ToolWindowTest, AnArrowStepsOncePerTapAndRepeatsOnlyWhileHeld) {
  auto* axes = Open<TAxesWindow>(kCmdAxes, kAxesWindow);
  ASSERT_NE(axes, nullptr);
  Settle();
  ArrowButton(*axes, 0, true);
  ArrowButton(*axes, 0, false);
  QTest::qWait(1000);  // twice the time after which a held arrow repeats
  EXPECT_FLOAT_EQ(TheAxes().xFrom, -9);

  Settle();
  ArrowButton(*axes, 0, true);
  QTest::qWait(1000);
  EXPECT_GT(TheAxes().xFrom, -8);  // repeated while held
  ArrowButton(*axes, 0, false);
  QCoreApplication::processEvents();
  const float released = TheAxes().xFrom;
  QTest::qWait(500);
  EXPECT_FLOAT_EQ(TheAxes().xFrom, released);

  // Held while the window loses the focus: the repeat ends there.
  Settle();
  ArrowButton(*axes, 0, true);
  QTest::qWait(700);
  Window().Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Window().Widget(); }));
  const float leftAt = TheAxes().xFrom;
  QTest::qWait(500);
  EXPECT_FLOAT_EQ(TheAxes().xFrom, leftAt);
  ArrowButton(*axes, 0, false);
}

// Held on an arrow while its limit holds a mistake, the repeat opens the
// explanation window; Help there opens a modal box, which stops the
// repeat, so the window under the box stays until the box is closed.
TEST_F(ToolWindowTest, TheRepeatStopsWhenAModalBoxOpens) {
  auto* axes = Open<TAxesWindow>(kCmdAxes, kAxesWindow);
  ASSERT_NE(axes, nullptr);
  TypeIntoTool(*axes, axes->Limit(0), "x + 1");
  Settle();
  ArrowButton(*axes, 0, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window().ErrorWindow() != nullptr; }));
  TErrorWindow* error = Window().ErrorWindow();
  bool boxSeen = false, sameWindowUnderBox = false;
  QTimer::singleShot(800, QCoreApplication::instance(), [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    boxSeen = box != nullptr;
    sameWindowUnderBox = Window().ErrorWindow() == error;
    if (box) box->buttons().front()->click();
  });
  error->HelpButton().Click();  // runs the box until the timer closes it
  ArrowButton(*axes, 0, false);
  EXPECT_TRUE(boxSeen);
  EXPECT_TRUE(sameWindowUnderBox);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(Window().ErrorWindow()->Code(), 38);
}

TEST_F(ToolWindowTest, AxesFieldsTakeExpressionsAndTheArrowsStep) {
  auto* axes = Open<TAxesWindow>(kCmdAxes, kAxesWindow);
  ASSERT_NE(axes, nullptr);
  EXPECT_EQ(axes->GetCaption(), "Axes");
  EXPECT_TRUE(QTest::qWaitFor([&] { return axes->Button(0).HasFocus(); }));  // Close
  EXPECT_EQ(axes->Limit(1).Text(), "10");
  // A second menu command only brings the open window to the front.
  Window().DispatchCommand(kCmdAxes);
  EXPECT_EQ(Window().ToolWindow(kAxesWindow), axes);

  TypeIntoTool(*axes, axes->Limit(1), "2 * pi");
  Press(Qt::Key_Return);
  EXPECT_FLOAT_EQ(TheAxes().xTo, 7);
  EXPECT_EQ(axes->Limit(1).Text(), "7");

  // The up arrow of "X-axis  FROM" raises it one step.
  auto* bar = static_cast<QScrollBar*>(axes->Arrows(0).Widget());
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_FLOAT_EQ(TheAxes().xFrom, -9);
  EXPECT_EQ(axes->Arrows(0).GetPosition(), 50);
  EXPECT_TRUE(axes->Limit(0).HasFocus());

  // Esc in a field empties it; Enter refills it.
  Press(Qt::Key_Escape);
  EXPECT_EQ(axes->Limit(0).Text(), "");
  Press(Qt::Key_Return);
  EXPECT_EQ(axes->Limit(0).Text(), "-9");

  axes->Button(0).Click();  // Close
  EXPECT_EQ(Window().ToolWindow(kAxesWindow), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window().Edit(kEquationField1).HasFocus() || Window().HasFocus(); }));
}

TEST_F(ToolWindowTest, AWrongLimitIsMarkedInItsFieldAndTheFocusComesBackThere) {
  auto* axes = Open<TAxesWindow>(kCmdAxes, kAxesWindow);
  ASSERT_NE(axes, nullptr);
  TypeIntoTool(*axes, axes->Limit(2), "x + 1");
  Press(Qt::Key_Return);
  TErrorWindow* error = Window().ErrorWindow();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Code(), 38);
  EXPECT_EQ(error->Parent(), axes);
  int start, end;
  axes->Limit(2).GetSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 5);
  error->OkButton().Click();
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return axes->Limit(2).HasFocus(); }));
  // Closing the window with an error window of its own takes that along.
  Press(Qt::Key_Return);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  axes->Destroy();
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(Window().ToolWindow(kAxesWindow), nullptr);
}

TEST_F(ToolWindowTest, APendingErrorBlocksOpening) {
  Type("y = (x");
  Press(Qt::Key_Return);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  Window().DispatchCommand(kCmdAxes);
  Window().DispatchCommand(kCmdColorsFreeze);
  Window().DispatchCommand(kCmdButtons);
  Window().DispatchCommand(kCmdDecimals);
  for (int w = kAxesWindow; w <= kDecimalsWindow; ++w) EXPECT_EQ(Window().ToolWindow(w), nullptr) << w;
}

TEST_F(ToolWindowTest, AColorButtonColorsTheCurveAndTheBoxFollowsTheSelection) {
  Type("y = x");
  Press(Qt::Key_Return);
  auto* colors = Open<TColorsWindow>(kCmdColorsFreeze, kColorsWindow);
  ASSERT_NE(colors, nullptr);
  EXPECT_FALSE(colors->FreezeBox().GetCheck());
  colors->ColorButton(2).Click();  // red
  EXPECT_EQ(State().equations.curves.color[0], 2);
  EXPECT_EQ(State().settings.currentColor, 2);
  colors->FreezeBox().Widget()->setFocus();
  static_cast<QAbstractButton*>(colors->FreezeBox().Widget())->click();
  EXPECT_EQ(State().equations.curves.frozen[0], 1);

  // A new curve beside the frozen one: the box follows the selection.
  TypeInto(kEquationField1, "y = -x");
  Press(Qt::Key_Return);
  ASSERT_EQ(State().equations.curves.count, 2);
  EXPECT_FALSE(colors->FreezeBox().GetCheck());

  colors->RegretButton().Click();
  EXPECT_EQ(State().equations.curves.count, 1);
  EXPECT_EQ(State().equations.curves.color[0], 0);
  colors->CloseButton().Click();
  EXPECT_EQ(Window().ToolWindow(kColorsWindow), nullptr);
}

TEST_F(ToolWindowTest, ButtonsWindowMakesAButtonAndAFormulaKeyWritesItsNumber) {
  TypeInto(kEquationField1, "y = x ^ 2");
  auto* buttons = Open<TButtonsWindow>(kCmdButtons, kButtonsWindow);
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->NumberField().Text(), "2");
  EXPECT_TRUE(QTest::qWaitFor([&] { return buttons->MakeButtonControl().HasFocus(); }));
  // F1 names button 1 in the number field, which shows its name.
  Press(Qt::Key_F1);
  EXPECT_EQ(buttons->NumberField().Text(), "1");
  EXPECT_EQ(buttons->NameField().Text(), "Line");
  EXPECT_EQ(State().equations.curves.count, 1);  // the Enter of opening, not of the key

  TypeIntoTool(*buttons, buttons->NumberField(), "7");
  TypeIntoTool(*buttons, buttons->NameField(), "Parabola");
  buttons->MakeButtonControl().Click();
  EXPECT_EQ(Window().ToolWindow(kButtonsWindow), nullptr);
  ASSERT_NE(Window().FormulaButton(1), nullptr);
  EXPECT_EQ(Window().FormulaButton(1)->GetCaption(), "Parabola");
}

TEST_F(ToolWindowTest, ButtonsWindowRefusesAWrongNumberAndStaysOpen) {
  auto* buttons = Open<TButtonsWindow>(kCmdButtons, kButtonsWindow);
  ASSERT_NE(buttons, nullptr);
  TypeIntoTool(*buttons, buttons->NumberField(), "9");
  buttons->MakeButtonControl().Click();
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(Window().ErrorWindow()->Code(), 39);
  EXPECT_EQ(Window().ErrorWindow()->Parent(), buttons);
  EXPECT_EQ(Window().ToolWindow(kButtonsWindow), buttons);
  EXPECT_EQ(State().equations.curves.count, 0);
}

TEST_F(ToolWindowTest, DecimalsTakeEffectAtOnceAndCancelRestoresThem) {
  auto* decimals = Open<TDecimalsWindow>(kCmdDecimals, kDecimalsWindow);
  ASSERT_NE(decimals, nullptr);
  EXPECT_EQ(decimals->DigitsField().Text(), "5");
  EXPECT_TRUE(decimals->Radio(0).GetCheck());  // Comma
  static_cast<QAbstractButton*>(decimals->Radio(1).Widget())->click();  // Point
  EXPECT_EQ(State().settings.numberFormat.pointSeparator, 1);
  TypeIntoTool(*decimals, decimals->DigitsField(), "20");
  EXPECT_EQ(State().settings.numberFormat.digits, 15);
  EXPECT_EQ(decimals->DigitsField().Text(), "20");
  static_cast<QAbstractButton*>(decimals->Radio(2).Widget())->click();  // Fixed point rewrites the digits
  EXPECT_EQ(decimals->DigitsField().Text(), "15");
  decimals->CancelButton().Click();
  EXPECT_EQ(Window().ToolWindow(kDecimalsWindow), nullptr);
  EXPECT_EQ(State().settings.numberFormat.pointSeparator, 0);
  EXPECT_EQ(State().settings.numberFormat.digits, 5);
}

}  // namespace
}  // namespace plotvane::testing
