// Zoom, pan and home of the graph's view, with and without the Axes window.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "graph/view_operations.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// Zooms, pans and resets the axes of a session and checks the new limits, the count of graph
// repaints and the texts of the Axes window. The view functions take a pointer to the window's
// fields: Window() gives null until OpenAxesWindow has run, so the same calls cover both the
// closed and the open window. Axes and repaint count live in the fixture and add up over calls, so
// loops reset the axes or compare differences.
class ViewOperationsTest : public ProgramTest {
 protected:
  // The order is x from, x to, y from, y to; the tests index limits by it, so limits[3] is the
  // upper y limit.
  AxisLimitFields Fields() { return {&limits[0], &limits[1], &limits[2], &limits[3]}; }
  void OpenAxesWindow() {
    // The window is opened before any zoom or pan, so that Regret has the limits from before those
    // changes to go back to.
    Open(kAxesWindow);
    WriteAxisFields(session().settings, Fields());
    open = Fields();
  }
  const AxisLimitFields* Window() { return open ? &*open : nullptr; }

  std::array<PlainField, kAxisLimitCount> limits;
  std::optional<AxisLimitFields> open;
};

// Where a point lies across a range, 0 at `from` and 1 at `to`.
double Across(double v, float from, float to) { return (v - from) / (to - from); }

// Each limit moves halfway towards the point: at x = 7.25 the range -10 .. 10 becomes -1.375 ..
// 8.625, still 10 wide. Normalizing may then push each end out by up to one step, which is why a
// limit is allowed one step of error and a width two.
TEST_F(ViewOperationsTest, ZoomingInHalvesTheRangesAndKeepsThePointInPlace) {
  struct Row {
    double x, y;
  };
  for (const Row at : {Row{2, 3}, Row{0, 0}, Row{-9.5, 9.5}, Row{7.25, -1}}) {
    SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
    axes() = Axes{};
    const Axes before = axes();
    ZoomAxes(session(), ui, nullptr, at.x, at.y, kZoomPerNotch);
    const Axes& a = axes();
    EXPECT_NEAR(a.xTo - a.xFrom, 10, 2 * a.xStep);
    EXPECT_NEAR(a.yTo - a.yFrom, 10, 2 * a.yStep);
    // Normalizing only widens the limits to whole steps.
    EXPECT_NEAR(a.xFrom, at.x - (at.x - before.xFrom) / 2, a.xStep);
    EXPECT_NEAR(a.xTo, at.x + (before.xTo - at.x) / 2, a.xStep);
    EXPECT_NEAR(a.yFrom, at.y - (at.y - before.yFrom) / 2, a.yStep);
    EXPECT_NEAR(a.yTo, at.y + (before.yTo - at.y) / 2, a.yStep);
    EXPECT_NEAR(Across(at.x, a.xFrom, a.xTo), Across(at.x, before.xFrom, before.xTo), a.xStep / (a.xTo - a.xFrom));
  }
}

// The x limits are already multiples of their step 0.5 and stay. The y limits go outwards to whole
// steps of 1, -3.5 to -4 and 6.5 to 7, so the range grows from 10 to 11.
TEST_F(ViewOperationsTest, ZoomedLimitsAreNormalized) {
  ZoomAxes(session(), ui, nullptr, 2, 3, kZoomPerNotch);  // -4 .. 6 and -3.5 .. 6.5 before normalizing
  EXPECT_FLOAT_EQ(axes().xFrom, -4);
  EXPECT_FLOAT_EQ(axes().xTo, 6);
  EXPECT_FLOAT_EQ(axes().xStep, 0.5f);
  EXPECT_FLOAT_EQ(axes().yFrom, -4);
  EXPECT_FLOAT_EQ(axes().yTo, 7);
  EXPECT_FLOAT_EQ(axes().yStep, 1);
  EXPECT_EQ(ui.graphInvalidations, 1);
}

TEST_F(ViewOperationsTest, ZoomingFarInOrOutStopsWhereTheFrameCanNoLongerMapIt) {
  for (const double factor : {kZoomPerNotch, 1 / kZoomPerNotch}) {
    axes() = Axes{};
    // 300 halvings or doublings go far past what a float can hold: 2 ^ 300 is about 2e90, and near
    // 1.5 two limits fall together after some 28 halvings. The zoom therefore has to refuse a step
    // at some point and keep the last usable axes.
    for (int notch = 0; notch < 300; ++notch) ZoomAxes(session(), ui, nullptr, 1.5, -2.5, factor);
    EXPECT_TRUE(AxesFitTheFrame(axes())) << factor;
    EXPECT_GT(axes().xTo, axes().xFrom);
  }
}

TEST_F(ViewOperationsTest, AZoomWithoutAUsableFactorOrPointChangesNothing) {
  for (const double factor : {0.0, -2.0, double{NAN}, double{INFINITY}}) ZoomAxes(session(), ui, nullptr, 0, 0, factor);
  ZoomAxes(session(), ui, nullptr, NAN, 0, kZoomPerNotch);
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
  EXPECT_FLOAT_EQ(axes().yTo, 10);
  EXPECT_EQ(ui.graphInvalidations, 0);
}

// The shift is rounded to the nearest whole step, here 1, and the part really applied is returned:
// 6.25 gives 6 and 1.6 gives 2. A shift that rounds to 0 in both directions asks for no repaint.
TEST_F(ViewOperationsTest, PanningMovesByWholeSteps) {
  struct Row {
    double dx, dy;
    double takenX, takenY;
  };
  for (const Row r : {Row{6.25, 0, 6, 0}, Row{-2.4, 1.6, -2, 2}, Row{0.4, -0.49, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << r.dx << ", " << r.dy);
    axes() = Axes{};
    const int repaints = ui.graphInvalidations;
    const AxesShift taken = PanAxes(session(), ui, nullptr, r.dx, r.dy);
    EXPECT_EQ(taken.x, r.takenX);
    EXPECT_EQ(taken.y, r.takenY);
    EXPECT_FLOAT_EQ(axes().xFrom, -10 + r.takenX);
    EXPECT_FLOAT_EQ(axes().xTo, 10 + r.takenX);
    EXPECT_FLOAT_EQ(axes().yFrom, -10 + r.takenY);
    EXPECT_EQ(ui.graphInvalidations - repaints, r.takenX != 0 || r.takenY != 0 ? 1 : 0);
  }
}

// 1e39 is above the largest float, about 3.4e38, so the limits could not be stored.
TEST_F(ViewOperationsTest, APanBeyondTheFloatRangeIsRefused) {
  const AxesShift taken = PanAxes(session(), ui, nullptr, 1e39, 0);
  EXPECT_EQ(taken.x, 0);
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
  EXPECT_FLOAT_EQ(axes().xTo, 10);
}

TEST_F(ViewOperationsTest, TheOpenAxesWindowFollowsAndItsRegretTakesTheChangesBack) {
  OpenAxesWindow();
  ZoomAxes(session(), ui, Window(), 2, 3, kZoomPerNotch);
  EXPECT_EQ(limits[0].Text(), "-4");
  EXPECT_EQ(limits[3].Text(), "7");
  EXPECT_FALSE(limits[3].IsModified());
  PanAxes(session(), ui, Window(), 1, 0);
  EXPECT_EQ(limits[1].Text(), "7");
  // One Regret undoes the zoom and the pan together. It exchanges the limits rather than dropping
  // them, so the second one brings back -3, which is -4 from the zoom plus 1 from the pan.
  RegretAxes(state.tools.axes, session(), ui, Fields());
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
  EXPECT_FLOAT_EQ(axes().yTo, 10);
  EXPECT_EQ(limits[0].Text(), "-10");
  RegretAxes(state.tools.axes, session(), ui, Fields());  // and forth again
  EXPECT_FLOAT_EQ(axes().xFrom, -3);
}

TEST_F(ViewOperationsTest, HomeGoesBackToTheDefaultAxes) {
  OpenAxesWindow();
  // Zooming out about a point outside the axes moves them away from the origin: x becomes about
  // -60 .. -20.
  ZoomAxes(session(), ui, Window(), 40, 40, 1 / kZoomPerNotch);
  HomeAxes(session(), ui, Window());
  EXPECT_FLOAT_EQ(axes().xFrom, -10);
  EXPECT_FLOAT_EQ(axes().xTo, 10);
  EXPECT_FLOAT_EQ(axes().yStep, 1);
  EXPECT_EQ(limits[2].Text(), "-10");
}

TEST_F(ViewOperationsTest, TheGridIsOffAtTheStartAndSwitchedWithARepaint) {
  EXPECT_FALSE(session().settings.grid);
  ShowGrid(session(), ui, true);
  EXPECT_TRUE(session().settings.grid);
  EXPECT_EQ(ui.graphInvalidations, 1);
}

}  // namespace
}  // namespace plotvane::testing
