// Clicks on the real main window: the point in the fields, the mark in its
// color on the screen, and the curve that becomes current.
#include <QImage>
#include <QMouseEvent>

#include "graph/plot_colors.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

class PickingTest : public MainWindowTest {
 protected:
  QWidget* Client() { return Window().Edit(kEquationField1).Widget()->parentWidget(); }
  const PlotFrame& Frame() { return app.State().graph.plotFrame; }
  const Axes& TheAxes() { return State().settings.axes; }
  void Draw(const std::string& equations) {
    Type(equations);
    Press(Qt::Key_Return);
    Settle();  // the paint leaves the pixel mapping behind
    ASSERT_GT(Frame().xScale, 0.0f);
  }
  void ClickAt(double x, double y) {
    Settle();
    QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(ColumnOf(Frame(), TheAxes(), x), RowOf(Frame(), TheAxes(), y)));
    Settle();
  }
  // How many pixels of the color lie within 6 pixels of the point.
  int ColorNear(double x, double y, Rgb color) {
    const QImage image = Client()->grab().toImage();
    const int cx = ColumnOf(Frame(), TheAxes(), x), cy = RowOf(Frame(), TheAxes(), y);
    int count = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx)
        if (image.pixel(cx + dx, cy + dy) == qRgb(color.red, color.green, color.blue)) ++count;
    return count;
  }
};

TEST_F(PickingTest, ClickNearAnIntersectionSnapsToItInRed) {
  State().settings.currentColor = 7;
  Draw("y = x ^ 2 - 4, y = 2 * x - 1");  // they cross at x = 1 +- 2
  ClickAt(3.1, 5.3);
  const PointMark& mark = State().equations.mark;
  EXPECT_EQ(mark.kind, kMarkIntersection);
  EXPECT_NEAR(mark.x, 3.0, 1e-6);
  EXPECT_NEAR(mark.y, 5.0, 1e-6);
  EXPECT_EQ(Text(kXField), "x = 3");
  EXPECT_EQ(Text(kYField), "y = 5");
  EXPECT_GT(ColorNear(3.0, 5.0, MarkColors[kMarkIntersection]), 3);
  EXPECT_EQ(State().equations.pickedKind, kPickedYCurve);
}

TEST_F(PickingTest, ClickNearAMinimumSnapsToItInItsOwnColor) {
  Draw("y = x ^ 3 / 3 - x");
  ClickAt(1.15, -0.6);
  const PointMark& mark = State().equations.mark;
  EXPECT_EQ(mark.kind, kMarkTurningPoint);
  EXPECT_EQ(mark.x, 1);
  EXPECT_EQ(mark.y, -2.0 / 3);
  EXPECT_EQ(Text(kXField), "x = 1");
  EXPECT_EQ(Text(kYField), "y = -0,66667");
  EXPECT_GT(ColorNear(1.0, -2.0 / 3, MarkColors[kMarkTurningPoint]), 3);
}

TEST_F(PickingTest, ClickNearAnAxisCrossingMarksItBlueAndChoosesTheCurve) {
  Draw("y = 5 - x, y = x ^ 2 - 4");
  ClickAt(-2.05, 0.2);  // near where x ^ 2 - 4 crosses the x axis
  const PointMark& mark = State().equations.mark;
  EXPECT_EQ(mark.kind, kMarkAxisPoint);
  EXPECT_NEAR(mark.x, -2.0, 1e-6);
  EXPECT_EQ(mark.y, 0.0);
  EXPECT_GT(ColorNear(-2.0, 0.0, MarkColors[kMarkAxisPoint]), 3);
  // The parabola is the current curve now: 0 in the y field solves it.
  TypeInto(kYField, "0");
  AnswerNextBox(nullptr);  // the two solutions
  Press(Qt::Key_Return);
  EXPECT_NEAR(State().equations.mark.x, -2.0, 1e-6);
}

TEST_F(PickingTest, AClickFarOutsideTheFrameChangesNothing) {
  Draw("y = x");
  ClickAt(-14.0, 0.0);
  EXPECT_EQ(State().equations.mark.kind, kMarkNone);
  EXPECT_EQ(Text(kXField), "");
}

}  // namespace
}  // namespace plotvane::testing
