// The mouse on the graph, in pixels of a screen drawing: clicks pick, drags
// move the view with the pointer, the wheel zooms by whole notches.
#include <gtest/gtest.h>

#include "app/logic/graph_mouse.h"
#include "graph/recording_surface.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

class GraphMouseTest : public ProgramTest {
 protected:
  // The 320-pixel square of the 640 x 480 design: 16 pixels a unit.
  void Paint() {
    RecordingSurface surface;
    state.graph.graphAreaRight = 485;
    DrawGraph(surface, PlotDevice::Screen, 60, 380, 326, 6, session(), state.graph);
  }
  GraphMouseTarget Target() { return {session(), ui, state.graph.plotFrame, nullptr}; }
  int Column(double x) { return ColumnOf(state.graph.plotFrame, axes(), x); }
  int Row(double y) { return RowOf(state.graph.plotFrame, axes(), y); }
  // A drag from (column, row) by (dx, dy) pixels in `steps` moves, painting after each.
  void Drag(int column, int row, int dx, int dy, int steps) {
    GraphButtonDown(mouse, Target(), column, row);
    for (int k = 1; k <= steps; ++k) {
      GraphMouseMove(mouse, Target(), column + dx * k / steps, row + dy * k / steps, true);
      Paint();
    }
    GraphButtonUp(mouse, Target(), column + dx, row + dy);
  }

  GraphMouse mouse;
};

TEST_F(GraphMouseTest, AClickWithinTheDragDistancePicksWhereTheButtonWentDown) {
  Enter("y = x");
  Paint();
  const int column = Column(2), row = Row(2.1);
  GraphButtonDown(mouse, Target(), column, row);
  GraphMouseMove(mouse, Target(), column + kDragDistance, row - kDragDistance, true);
  GraphButtonUp(mouse, Target(), column + kDragDistance, row - kDragDistance);
  EXPECT_EQ(session().equations.mark.kind, kMarkCurvePoint);
  EXPECT_NEAR(session().equations.mark.x, 2, 0.2);
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
}

TEST_F(GraphMouseTest, ADragMovesTheContentWithThePointerInWholeTicks) {
  struct Case {
    int dx, dy, steps;
    float xFrom, yFrom;
  };
  // 16 pixels a unit: 100 pixels are 6.25 units, taken as 6 whole ticks;
  // 50 pixels are 3.125 units, 4 in ticks of 2 where the view needs them.
  // However the drag is cut up, the ranges keep their size.
  for (const Case r : {Case{100, 0, 1, -16, -10}, Case{100, 0, 10, -16, -10}, Case{-40, 50, 5, -8, -6},
                       Case{0, -100, 3, -10, -16}}) {
    SCOPED_TRACE(::testing::Message() << r.dx << ", " << r.dy << " in " << r.steps);
    axes() = Axes{};
    Paint();
    Drag(Column(0), Row(0), r.dx, r.dy, r.steps);
    EXPECT_FLOAT_EQ(axes().xFrom, r.xFrom);
    EXPECT_FLOAT_EQ(axes().xTo - axes().xFrom, 20);
    EXPECT_FLOAT_EQ(axes().yFrom, r.yFrom);
    EXPECT_EQ(session().equations.mark.kind, kMarkNone);  // no pick
  }
}

TEST_F(GraphMouseTest, AMoveWithoutTheButtonEndsADragWhoseReleaseWasLost) {
  Paint();
  GraphButtonDown(mouse, Target(), Column(0), Row(0));
  GraphMouseMove(mouse, Target(), Column(0) + 50, Row(0), false);
  EXPECT_FALSE(mouse.pressed);
  GraphMouseMove(mouse, Target(), Column(0) + 100, Row(0), true);
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
}

TEST_F(GraphMouseTest, TheWheelZoomsByWholeNotchesAndOnlyOverTheFrame) {
  Paint();
  GraphWheel(mouse, Target(), Column(2), Row(3), 60);  // half a notch: nothing yet
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
  GraphWheel(mouse, Target(), Column(2), Row(3), 60);
  EXPECT_FLOAT_EQ(axes().xFrom, -4);
  EXPECT_FLOAT_EQ(axes().xTo, 6);
  Paint();
  GraphWheel(mouse, Target(), Column(2), Row(3), -kWheelNotch);  // back out about the same point
  EXPECT_NEAR(axes().xTo - axes().xFrom, 20, 2 * axes().xStep);
  const Axes before = axes();
  Paint();
  GraphWheel(mouse, Target(), state.graph.plotFrame.frameRight + 30, Row(0), kWheelNotch);
  EXPECT_FLOAT_EQ(axes().xFrom, before.xFrom);
}

TEST_F(GraphMouseTest, ADoubleClickGoesHome) {
  axes() = Axes{0, 1, 0, 1, 0.1f, 0.1f};
  Paint();
  GraphDoubleClick(mouse, Target());
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
  EXPECT_FLOAT_EQ(axes().yTo, 10);
}

}  // namespace
}  // namespace plotvane::testing
