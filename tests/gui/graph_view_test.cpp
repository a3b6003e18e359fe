// The mouse on the real main window's graph: the wheel zooms about the
// pointer, a drag moves the view, a click still picks, a double click and
// Ctrl+0 go home; and the layout on the screen it is shown on.
#include <QWheelEvent>

#include "app/window/axes_window.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

// Drives the main window's graph with synthetic mouse and wheel events and checks the axes, the
// mark and the windows that follow them. A test first lets the window paint, because the frame
// that maps units to pixels is filled in by then. At turns graph units into a client pixel under
// the axes of that moment, so a point taken before a zoom or drag keeps its pixel but not its
// units. Wheel and Drag settle after their events, so the axes can be read straight afterwards.
class GraphViewTest : public MainWindowTest {
 protected:
  // The window's own widget also holds the menu bar, so mouse positions are counted from the
  // parent of the fields instead.
  QWidget* Client() { return Window().Edit(kEquationField1).Widget()->parentWidget(); }
  const PlotFrame& Frame() { return app.State().graph.plotFrame; }
  Axes& TheAxes() { return State().settings.axes; }
  QPoint At(double x, double y) { return QPoint(ColumnOf(Frame(), TheAxes(), x), RowOf(Frame(), TheAxes(), y)); }
  // A failed ASSERT here leaves only this helper, and the calling test runs on.
  void Painted() {
    Settle();
    ASSERT_GT(Frame().xScale, 0.0f);
  }
  void Wheel(QPoint at, int delta) {
    // The delta goes in as an angle, where 120 is one notch of an ordinary wheel; the pixel delta
    // stays empty.
    QWheelEvent event(at, Client()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Client(), &event);
    Settle();
  }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step) {
      // Multiplying before dividing makes the last move land exactly on `to`: a drag of 100 pixels
      // passes 25, 50, 75 and 100. The event names the left button as held, which tells a drag
      // from plain hovering.
      QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 4, Client()->mapToGlobal(from + (to - from) * step / 4),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Client(), &move);
      Settle();
    }
    QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, to);
    Settle();
  }
};

TEST_F(GraphViewTest, TheFrameIsSquareAndEveryControlLiesInsideTheWindow) {
  Painted();
  const PlotFrame& f = Frame();
  EXPECT_EQ(f.frameRight - f.frameLeft, f.frameBottom - f.frameTop);
  const QRect client = Client()->rect();
  EXPECT_LE(f.frameBottom, client.bottom());
  // geometry() is relative to the parent, so only direct children can be compared with the
  // client's rectangle.
  for (QWidget* child : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible()) continue;
    EXPECT_TRUE(client.contains(child->geometry())) << child->metaObject()->className();
  }
}

TEST_F(GraphViewTest, TheErrorWindowOpensNextToTheFieldItMarks) {
  TypeInto(kEquationField2, "y = 2 +");
  Press(Qt::Key_Return);
  Settle();
  TErrorWindow* error = Window().ErrorWindow();
  ASSERT_NE(error, nullptr);
  const TRect box = error->GetScreenRect();
  const TRect field = Window().Edit(kEquationField2).GetScreenRect();
  EXPECT_TRUE(box.bottom <= field.top || box.top >= field.bottom);  // it leaves the field in sight
  // and the other equation field, which may stand between them.
  const TRect other = Window().Edit(kEquationField1).GetScreenRect();
  EXPECT_TRUE(box.bottom <= other.top || box.top >= other.bottom);
  // The nearer of the two gaps counts, whether the window opened above or below. It may be as wide
  // as the other field plus 40 pixels.
  EXPECT_LE(std::min(std::abs(box.bottom - field.top), std::abs(box.top - field.bottom)), other.Height() + 40);
  // Together with the next check this demands that window and field overlap horizontally.
  EXPECT_LT(box.left, field.right);
  EXPECT_GT(box.right, field.left);
}

// The point keeps its share of the range: x = 2 lies 12/20 along -10 to 10, so a range of 10 runs
// from about -4 to 6.
TEST_F(GraphViewTest, AWheelNotchOverAPointHalvesTheRangesAndKeepsThePointUnderThePointer) {
  Painted();
  const QPoint pointer = At(2, 3);
  Wheel(pointer, 120);
  // A reference, so the checks after the second notch read the new limits.
  const Axes& a = TheAxes();
  // Each limit may be off by a step, so the range may be off by two.
  EXPECT_NEAR(a.xTo - a.xFrom, 10, 2 * a.xStep);
  EXPECT_NEAR(a.yTo - a.yFrom, 10, 2 * a.yStep);
  // (2, 3) is still under the pointer, to within a tick.
  EXPECT_NEAR(XAtColumn(Frame(), a, pointer.x()), 2, a.xStep);
  EXPECT_NEAR(YAtRow(Frame(), a, pointer.y()), 3, a.yStep);
  Wheel(pointer, -120);  // and back out
  EXPECT_NEAR(a.xTo - a.xFrom, 20, 2 * a.xStep);
}

TEST_F(GraphViewTest, ADragMovesTheViewByTheDraggedDistanceAndPicksNothing) {
  Type("y = x");
  Press(Qt::Key_Return);
  Painted();
  const float scale = Frame().xScale;
  // The drag starts on the line y = x, where a plain click would pick a point; the empty mark
  // below therefore means something.
  const QPoint from = At(-3, -3);
  Drag(from, from + QPoint(100, 0));
  const Axes& a = TheAxes();
  // At 20 pixels a unit, 100 pixels would be 5 units, and the limits would become -15 and 5.
  const double moved = 100 / scale;  // units the content went right
  EXPECT_NEAR(a.xFrom, -10 - moved, a.xStep);
  EXPECT_NEAR(a.xTo, 10 - moved, a.xStep);
  EXPECT_FLOAT_EQ(a.yFrom, -10);
  EXPECT_EQ(State().equations.mark.kind, kMarkNone);
  EXPECT_EQ(Text(kXField), "");
}

TEST_F(GraphViewTest, AClickWithoutMovementStillPicks) {
  Type("y = x");
  Press(Qt::Key_Return);
  Painted();
  // The click is 0.1 above the line, so a near miss must still find the curve.
  QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, At(2, 2.1));
  Settle();
  EXPECT_EQ(State().equations.mark.kind, kMarkCurvePoint);
  EXPECT_FLOAT_EQ(TheAxes().xFrom, -10);
}

TEST_F(GraphViewTest, ADoubleClickOrCtrl0GoesBackToTheDefaultAxesAndTheAxesWindowFollows) {
  Painted();
  // Two notches, because one alone gives a range of about 10 and the check below wants less.
  Wheel(At(5, 5), 240);
  ASSERT_LT(TheAxes().xTo - TheAxes().xFrom, 10);
  QTest::mouseDClick(Client(), Qt::LeftButton, Qt::NoModifier, At(0, 0));
  Settle();
  EXPECT_FLOAT_EQ(TheAxes().xFrom, -10);
  EXPECT_FLOAT_EQ(TheAxes().yTo, 10);

  Window().OpenTool(kAxesWindow);
  auto* axes = static_cast<TAxesWindow*>(Window().ToolWindow(kAxesWindow));
  ASSERT_NE(axes, nullptr);
  Wheel(At(5, 5), 120);
  // The cast to int avoids the decimals to_string writes for a floating-point value; the
  // comparison needs a whole limit.
  EXPECT_EQ(axes->Limit(1).Text(), std::to_string(static_cast<int>(TheAxes().xTo)));
  // Press sends its key to the focused widget, so the focus must be back in the main window first.
  Window().Edit(kEquationField1).SetFocus();
  Press(Qt::Key_0, Qt::ControlModifier);
  Settle();
  EXPECT_FLOAT_EQ(TheAxes().xTo, 10);
  EXPECT_EQ(axes->Limit(1).Text(), "10");
}

TEST_F(GraphViewTest, TheGridBoxOfTheAxesWindowSwitchesTheGrid) {
  Window().OpenTool(kAxesWindow);
  auto* axes = static_cast<TAxesWindow*>(Window().ToolWindow(kAxesWindow));
  ASSERT_NE(axes, nullptr);
  Settle();
  EXPECT_FALSE(axes->GridBox().GetCheck());
  static_cast<QAbstractButton*>(axes->GridBox().Widget())->click();
  Settle();
  EXPECT_TRUE(State().settings.grid);
  // The grid's grey shows inside the frame, between the ticks.
  const QImage image = Client()->grab().toImage();
  const QPoint between = At(2.5, 7.5);
  // Column of x = 3, row of y = 7.5: on a vertical grid line but midway between two horizontal
  // ones.
  const QColor seen = image.pixelColor(At(3, 7).x(), between.y());
  EXPECT_NE(seen, QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(between), QColor(Qt::white));
}

}  // namespace
}  // namespace plotvane::testing
