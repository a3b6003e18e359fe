// Tracing with the keys: the mark moves along its curve, stops on the
// crossings it passes and goes over to the other curves at the same x.
#include <gtest/gtest.h>

#include <cmath>

#include "equations/pick_point.h"
#include "equations/trace_mark.h"
#include "graph_fixture.h"

namespace plotvane::testing {
namespace {

class MarkTracingTest : public GraphTest {
 protected:
  // Draws the equations and clicks the point (x, y) of the default axes:
  // 16 pixels a unit, so a step of one column is 0.0625.
  void PickOn(const std::string& equations, double x, double y) {
    Enter(equations);
    DrawScreen();
    PickPoint(session, ui, frame(), ColumnOf(frame(), axes(), x), RowOf(frame(), axes(), y));
    ASSERT_NE(session.equations.mark.kind, kMarkNone) << equations;
  }
  void Trace(int steps) { TraceAlongCurve(session, ui, frame(), steps); }
  const PointMark& Mark() const { return session.equations.mark; }
};

TEST_F(MarkTracingTest, TheMarkMovesAlongItsCurveAndTheFieldsFollow) {
  PickOn("y = x ^ 2", 1, 1);
  Trace(16);
  EXPECT_EQ(Mark().kind, kMarkCurvePoint);
  EXPECT_DOUBLE_EQ(Mark().x, 2);
  EXPECT_DOUBLE_EQ(Mark().y, 4);
  EXPECT_EQ(X(), "x = 2");
  EXPECT_EQ(Y(), "y = 4");
  EXPECT_EQ(session.equations.resultValues.count, 2);
  Trace(-10);
  EXPECT_DOUBLE_EQ(Mark().x, 1.375);
  // A long way left stops at the origin, where the curve touches the axes,
  // and then ends at the frame's edge.
  Trace(-1000);
  EXPECT_EQ(Mark().kind, kMarkAxisPoint);
  EXPECT_DOUBLE_EQ(Mark().x, 0);
  Trace(-1000);
  EXPECT_DOUBLE_EQ(Mark().x, -10);
  EXPECT_DOUBLE_EQ(Mark().y, 100);
}

TEST_F(MarkTracingTest, CrossingsOnTheWayStopTheMark) {
  struct Case {
    const char* equations;
    double x, y;  // the picked point
    int steps;
    int kind;
    double markX, markY;
  } cases[] = {
      {"y = x, y = 2 - x", 0.5, 0.5, 16, kMarkIntersection, 1, 1},
      {"y = x - 3", 2, -1, 32, kMarkAxisPoint, 3, 0},
      {"y = x + 5", -1, 4, 32, kMarkAxisPoint, 0, 5},
      {"y = x - 3", 4, 1, -32, kMarkAxisPoint, 3, 0},
      // A y-curve and an x-curve, traced along either of them.
      {"x = y / 4 + 3, y = 1", 1, 1, 64, kMarkIntersection, 3.25, 1},
      {"x = y / 4 + 3, y = 1", 3.5, 2, -24, kMarkIntersection, 3.25, 1},
      {"y = x ^ 2, x = y ^ 2", 0.5, 0.25, 16, kMarkIntersection, 1, 1},
  };
  for (const Case& c : cases) {
    PickOn(c.equations, c.x, c.y);
    Trace(c.steps);
    EXPECT_EQ(Mark().kind, c.kind) << c.equations;
    EXPECT_NEAR(Mark().x, c.markX, 1e-9) << c.equations;
    EXPECT_NEAR(Mark().y, c.markY, 1e-9) << c.equations;
  }
  // The next step leaves the crossing the mark stands on.
  PickOn("y = x, y = 2 - x", 0.5, 0.5);
  Trace(16);
  Trace(1);
  EXPECT_EQ(Mark().kind, kMarkCurvePoint);
  EXPECT_NEAR(Mark().x, 1.0625, 1e-9);
}

// Two crossings within one move of ten columns stop the mark one after
// the other (references: the crossings of sin(1.9x) and 0.36 - 0.25x,
// bisected to full precision in python3); a stretch on the axis does not
// hold the mark back; the end of the curve is reached.
TEST_F(MarkTracingTest, EveryCrossingAndTheEndOfTheCurveStopTheMark) {
  PickOn("y = sin(1.90 * x), y = -0.25 * x + 0.36", -2.8, std::sin(1.9 * -2.8));
  Trace(10);  // to -2.175, past both
  EXPECT_EQ(Mark().kind, kMarkIntersection);
  EXPECT_NEAR(Mark().x, -2.536853101484906, 1e-12);
  Trace(10);
  EXPECT_EQ(Mark().kind, kMarkIntersection);
  EXPECT_NEAR(Mark().x, -2.2832888517927863, 1e-12);

  PickOn("y = round(x / 3)", 0.5, 0);  // on the axis from -1.5 to 1.5
  Trace(10);
  EXPECT_DOUBLE_EQ(Mark().x, 1.125);
  Trace(10);  // over the jump at 1.5
  EXPECT_DOUBLE_EQ(Mark().x, 1.75);
  EXPECT_DOUBLE_EQ(Mark().y, 1);

  PickOn("y = sqrt(x)", 0.3125, std::sqrt(0.3125));
  Trace(-10);
  EXPECT_EQ(Mark().kind, kMarkAxisPoint);
  EXPECT_EQ(Mark().x, 0);
  EXPECT_EQ(Mark().y, 0);
}

TEST_F(MarkTracingTest, PlacesWithoutAValueArePassedOver) {
  PickOn("y = 1 / x", -0.125, -8);
  Trace(2);  // x = 0 has no value
  EXPECT_EQ(Mark().kind, kMarkCurvePoint);
  EXPECT_DOUBLE_EQ(Mark().x, 0.0625);
  EXPECT_DOUBLE_EQ(Mark().y, 16);
}

TEST_F(MarkTracingTest, TheOtherCurvesAtTheSameX) {
  // The statements run right to left: curve 0 is the line.
  PickOn("y = x ^ 2, y = x + 1", 2, 4);
  EXPECT_EQ(session.equations.currentCurve, 1);
  TraceToCurve(session, ui, +1);
  EXPECT_EQ(session.equations.currentCurve, 0);
  EXPECT_DOUBLE_EQ(Mark().y, 3);
  EXPECT_EQ(Y(), "y = 3");
  TraceToCurve(session, ui, -1);
  EXPECT_EQ(session.equations.currentCurve, 1);
  EXPECT_DOUBLE_EQ(Mark().y, 4);
  // An x-curve: its point nearest the mark.
  PickOn("x = y ^ 2, y = 2", 4, 2);
  ASSERT_EQ(session.equations.pickedKind, kPickedYCurve);
  TraceToCurve(session, ui, +1);
  EXPECT_EQ(session.equations.pickedKind, kPickedXCurve);
  EXPECT_NEAR(Mark().y, 2, 1e-7);
  // A curve without a point at this x is passed over; with none the current one stays.
  PickOn("y = sqrt(x), y = 1", -2, 1);
  TraceToCurve(session, ui, +1);
  EXPECT_DOUBLE_EQ(Mark().y, 1);
  EXPECT_EQ(session.equations.currentCurve, 0);
}

TEST_F(MarkTracingTest, NothingMovesWithoutAPickedPoint) {
  Enter("y = x ^ 2");
  DrawScreen();
  Trace(5);
  TraceToCurve(session, ui, 1);
  EXPECT_EQ(Mark().kind, kMarkNone);
  EXPECT_EQ(X(), "");
}

}  // namespace
}  // namespace plotvane::testing
