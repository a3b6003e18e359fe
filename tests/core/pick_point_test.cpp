// Picking on the graph: the point read off the nearest curve, the snapping
// to intersections and axes, the current curve, and the clicks that do
// nothing.
#include "equations/pick_point.h"

#include <cmath>
#include <string>

#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

class PickTest : public GraphTest {
 protected:
  // Enters the equations and paints, as the window does after an Enter.
  void EnterAndDraw(const std::string& field1, const std::string& field2 = "") {
    Enter(field1, field2);
    ASSERT_EQ(Error(), 0) << field1;
    DrawScreen();
  }
  // A click on the pixel nearest to (x, y), moved by (dx, dy) pixels.
  void ClickAt(double x, double y, int dx = 0, int dy = 0) {
    ClickPixel(ColumnOf(frame(), axes(), x) + dx, RowOf(frame(), axes(), y) + dy);
  }
  void ClickPixel(int column, int row) { PickPoint(session, ui, frame(), column, row); }
  const PointMark& Mark() const { return session.equations.mark; }
  int PickedKind() const { return session.equations.pickedKind; }
  int CurrentCurve() const { return session.equations.currentCurve; }
};

struct PickCase {
  const char* what;
  const char* equations;
  double clickX, clickY;
  int dx;  // pixels to the right of (clickX, clickY)
  const char* x;  // the fields afterwards
  const char* y;
  int kind;
  double markX, markY;
  int pickedKind;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }

class PickCaseTest : public PickTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickCaseTest, ShowsAndMarksThePointMeant) {
  const PickCase& c = GetParam();
  EnterAndDraw(c.equations);
  ClickAt(c.clickX, c.clickY, c.dx);
  EXPECT_EQ(X(), c.x);
  EXPECT_EQ(Y(), c.y);
  ASSERT_EQ(Mark().kind, c.kind);
  EXPECT_NEAR(Mark().x, c.markX, 1e-9);
  EXPECT_NEAR(Mark().y, c.markY, 1e-9);
  EXPECT_EQ(PickedKind(), c.pickedKind);
  EXPECT_EQ(ui.busyCount, 1);
  EXPECT_EQ(ui.graphInvalidations, 1);
  ASSERT_EQ(session.equations.resultValues.count, 2);
  EXPECT_EQ(session.equations.resultValues.values[0], Mark().x);
  EXPECT_EQ(Letter('y'), Mark().y);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PickCaseTest,
    ::testing::Values(
        // (3, 9.2) is the pixel 3 rows above the curve: near enough to take its value.
        PickCase{"just above the curve", "y = x ^ 2", 3, 9.2, 0, "x = 3", "y = 9", kMarkCurvePoint, 3, 9,
                 kPickedYCurve},
        PickCase{"near an intersection", "y = x ^ 3, y = 8", 2.1, 8.1, 0, "x = 2", "y = 8", kMarkIntersection, 2, 8,
                 kPickedYCurve},
        PickCase{"near a crossing of the x axis", "y = x ^ 3 - 8", 2.1, 0.1, 0, "x = 2", "y = 0", kMarkAxisPoint, 2,
                 0, kPickedYCurve},
        PickCase{"on the x axis far from the curve", "y = 0.5 * x + 6", 5, 0, 0, "x = 5", "y = 8,5",
                 kMarkCurvePoint, 5, 8.5, kPickedYCurve},
        PickCase{"on the left edge", "y = x ^ 3", -10, 5, 0, "x = 1,7100", "y = 5", kMarkCurvePoint, std::cbrt(5.0),
                 5, kPickedYCurve},
        // The curve is 300 pixels above the click and the right edge 76 to
        // its right; the finer search finds where it passes the height 5.
        PickCase{"3 pixels right of a steep line", "y = 100 * x - 500", 5.05, 5, 3, "x = 5,05", "y = 5",
                 kMarkCurvePoint, 5.05, 5, kPickedYCurve},
        // Read at the clicked y, the right edge would give the current line
        // (the last one run) at x = -1.95; the finer search finds the other.
        PickCase{"the finer search prefers the curve passing close by", "y = 100 * x + 200, y = 100 * x - 500", 5.05,
                 5, 3, "x = 5,05", "y = 5", kMarkCurvePoint, 5.05, 5, kPickedYCurve},
        // Two pixels above the bottom edge, on y = -9.875: the current curve
        // x ^ 2 (the last one run; later parts of a field run first) is read
        // at the clicked x all the same.
        PickCase{"near the bottom edge", "y = x ^ 2, y = -9.875", 1, -9.875, 0, "x = 1", "y = 1", kMarkCurvePoint, 1,
                 1, kPickedYCurve},
        PickCase{"an x-curve meets a y-curve", "x = y ^ 2, y = 2", 4.1, 2.05, 0, "x = 4", "y = 2", kMarkIntersection,
                 4, 2, kPickedYCurve},
        PickCase{"an x-curve near the y axis", "x = y - 3", 0.1, 3.1, 0, "x = 0", "y = 3", kMarkAxisPoint, 0, 3,
                 kPickedXCurve},
        PickCase{"a touching curve snaps to its axis crossing", "y = x ^ 2 - 1,4 * x + 0,49", 0.75, 0.0025, 0,
                 "x = 0,7", "y = 0", kMarkAxisPoint, 0.7, 0, kPickedYCurve},
        PickCase{"an exact intersection looks exact", "y = x ^ 2 - 4, y = x + 2", 3, 5, 0, "x = 3", "y = 5",
                 kMarkIntersection, 3, 5, kPickedYCurve},
        PickCase{"the same intersection two pixels away", "y = x ^ 2 - 4, y = x + 2", 3, 5, 2, "x = 3", "y = 5",
                 kMarkIntersection, 3, 5, kPickedYCurve},
        PickCase{"an x-curve at the bottom edge", "x = y + 12", 2, -10, 0, "x = 2", "y = -10", kMarkCurvePoint, 2,
                 -10, kPickedXCurve}));

// A click on one of two crossings close together marks that one. The
// references are the crossings of sin(1.9x) and 0.36 - 0.25x, bisected to
// full precision in python3; the other one lies 0.25 away, within the
// neighbourhood the snapping searches.
TEST_F(PickTest, AClickOnACrossingMarksThatCrossing) {
  EnterAndDraw("y = sin(1.90 * x), y = -0.25 * x + 0.36");
  for (const double x : {-2.536853101484906, -2.2832888517927863}) {
    ClickAt(x, 0.36 - 0.25 * x);
    ASSERT_EQ(Mark().kind, kMarkIntersection) << x;
    EXPECT_NEAR(Mark().x, x, 1e-12);
  }
}

// Curves that come within 1E-9 of each other but never meet make no
// intersection; a point of a curve lying on the axis stays where it is.
TEST_F(PickTest, NoIntersectionWhereTheCurvesNeverMeet) {
  EnterAndDraw("y = x ^ 2 + 1E-9, y = 0");
  ClickAt(0.3, 0.09);  // the parabola's lowest point lies within the neighbourhood searched
  EXPECT_NE(Mark().kind, kMarkIntersection);
  ClickAt(0.5, 0);
  EXPECT_NE(Mark().kind, kMarkIntersection);
  EXPECT_EQ(Mark().y, 0);
  EXPECT_NEAR(Mark().x, 0.5, 0.1);  // the clicked x, to a pixel
}

TEST_F(PickTest, AClickFartherThanTheMarginOutsideChangesNothing) {
  EnterAndDraw("y = x ^ 2");
  ASSERT_EQ(frame().frameRight - frame().frameLeft, 320);  // margin 6
  ui.Plain(kXField).SetText("x = 1");
  ui.Plain(kYField).SetText("y = 1");
  const int middleRow = (frame().frameTop + frame().frameBottom) / 2;
  const int middleColumn = (frame().frameLeft + frame().frameRight) / 2;
  for (const auto& [u, v] : {std::pair{frame().frameLeft - 7, middleRow}, std::pair{frame().frameRight + 7, middleRow},
                            std::pair{middleColumn, frame().frameTop - 7},
                            std::pair{middleColumn, frame().frameBottom + 7}}) {
    ClickPixel(u, v);
    EXPECT_EQ(X(), "x = 1") << u << ", " << v;
  }
  EXPECT_EQ(Y(), "y = 1");
  EXPECT_EQ(Mark().kind, kMarkNone);
  EXPECT_EQ(PickedKind(), kPickedNothing);
  EXPECT_EQ(ui.busyCount, 0);
  EXPECT_EQ(ui.graphInvalidations, 0);

  // Within the margin the click counts: left of the frame it reads at the clicked y.
  ClickPixel(frame().frameLeft - 6, RowOf(frame(), axes(), 4));
  EXPECT_EQ(X(), "x = -2");
  EXPECT_EQ(Y(), "y = 4");
}

TEST_F(PickTest, WhereTheCurveIsNotDefinedNothingIsMarked) {
  EnterAndDraw("y = sqrt(x)");
  session.language.letters.values[kLetterY] = 7;
  ui.Plain(kXField).SetText("x = 1");
  ClickAt(-5, 0);  // on the x axis, where the curve has no value
  EXPECT_EQ(X(), "");
  EXPECT_EQ(Y(), "");
  EXPECT_EQ(Mark().kind, kMarkNone);
  EXPECT_EQ(Letter('y'), 7) << "the letter y keeps its value";
  EXPECT_EQ(ui.graphInvalidations, 1);
}

TEST_F(PickTest, TheCurveHitBecomesCurrentAndItsEntrySelected) {
  Enter("y = x ^ 2");
  session.equations.curves.frozen[0] = 1;
  EnterAndDraw("y = x + 3");
  ClickAt(-3, 9);
  EXPECT_EQ(PickedKind(), kPickedYCurve);
  EXPECT_EQ(CurrentCurve(), 0);
  EXPECT_EQ(session.equations.selectedEntry, 0);
  ClickAt(5, 8);
  EXPECT_EQ(CurrentCurve(), 1);
  EXPECT_EQ(session.equations.selectedEntry, 1);

  // On x ^ 2 next to its crossing with x + 3: the point snaps to the
  // crossing, and x + 3, current before the click, stays current.
  ClickAt(2.3125, 2.3125 * 2.3125);
  const double crossing = (1 + std::sqrt(13.0)) / 2;
  EXPECT_EQ(Mark().kind, kMarkIntersection);
  EXPECT_NEAR(Mark().x, crossing, 1e-6);
  EXPECT_EQ(CurrentCurve(), 1);

  // The solving from the fields works on the picked curve.
  ui.Plain(kXField).Type("1");
  ProcessEnter(session, ui);
  EXPECT_EQ(Y(), "y = 4");
}

TEST_F(PickTest, TheMarkIsDrawnInTheColorOfItsKind) {
  EnterAndDraw("y = x ^ 3, y = 8");
  ClickAt(2.1, 8.1);
  ASSERT_EQ(Mark().kind, kMarkIntersection);
  DrawScreen();
  const auto ellipses = surface.Find(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0]->pen.color, MarkColors[kMarkIntersection]);
  const int column = ColumnOf(frame(), axes(), 2);
  EXPECT_EQ((ellipses[0]->points[0].x + ellipses[0]->points[1].x) / 2, column);
}

TEST_F(PickTest, AModifiedEquationIsAnalysedBeforeTheClick) {
  EnterAndDraw("y = x ^ 3");
  ui.Plain(kEquationField1).Type("y = x ^ 2");
  ClickAt(3, 9);
  EXPECT_EQ(Y(), "y = 9");
  EXPECT_FALSE(ui.Field(kEquationField1).IsModified());
}

TEST_F(PickTest, APendingErrorIsReportedAgainAndNothingIsPicked) {
  EnterAndDraw("y = x ^ 2");
  Enter("y = 2 3");
  ASSERT_EQ(Error(), kErrSignExpected);
  ui.CloseErrorWindow();
  ClickAt(3, 9);
  EXPECT_EQ(Error(), kErrSignExpected);
  EXPECT_EQ(Mark().kind, kMarkNone);
  EXPECT_EQ(X(), "");
  EXPECT_EQ(ui.busyCount, 1) << "only the re-run of the analysis";
}

// One run of all statements and about a dozen for the snapping; only when
// nothing is near, one FindRoots per curve over the reach of the nearest
// frame line (here 80 pixels: five units, 100 scan steps).
TEST_F(PickTest, AClickCostsWhatItsSearchesNeed) {
  EnterAndDraw("y = x ^ 2");
  std::uint64_t before = session.language.results.runs;
  ClickAt(3, 9.2);
  EXPECT_LE(session.language.results.runs - before, 15u);

  for (int k = 0; k < 16; ++k) {
    Enter("x = sin(y + " + std::to_string(k) + ") + 8");
    session.equations.curves.frozen[Curves().count - 1] = 1;
  }
  for (int k = 0; k < 39; ++k) {
    Enter("y = sin(x + " + std::to_string(k) + ") - 8");
    session.equations.curves.frozen[Curves().count - 1] = 1;
  }
  EnterAndDraw("y = sin(x + 39) - 8");
  ASSERT_EQ(Curves().count, 56);
  before = session.language.results.runs;
  ClickAt(-5, 5);
  ASSERT_NE(Mark().kind, kMarkNone);
  EXPECT_LE(session.language.results.runs - before, 56u * 250u);
}

TEST_F(PickTest, APickedYIsRememberedForTheNextCalculation) {
  EnterAndDraw("y = x ^ 2");
  ClickAt(3, 9);
  Enter("y + 1");
  EXPECT_EQ(Y(), "y = 10");
}

}  // namespace
}  // namespace plotvane::testing
