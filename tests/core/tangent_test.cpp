// The dual-number run of the statements and the tangent built on it.
#include <gtest/gtest.h>

#include <cmath>

#include "equations/tangent.h"
#include "graph/tangent_line.h"
#include "language/dual_evaluator.h"
#include "session_fixture.h"

namespace plotvane::testing {
namespace {

class DualRunTest : public SessionTest {
 protected:
  // The first curve of the fields' entry, with its slope, at `argument`
  // (x for a y-curve, y for an x-curve).
  Dual CurveAt(const std::string& equations, double argument, bool xCurve = false) {
    Enter(equations);
    EXPECT_EQ(Error(), 0) << equations;
    LetterTable letters = session.language.letters;
    letters.values[xCurve ? kLetterY : kLetterX] = argument;
    DualResults r;
    RunStatementsDual(session.language.code, Curves().start[0], Curves().End(), letters,
                      xCurve ? kLetterY : kLetterX, r);
    return xCurve ? r.x[0] : r.y[0];
  }
  // The value the plain evaluator gives for the same curve.
  double PlainAt(double x) {
    LetterTable letters = session.language.letters;
    letters.values[kLetterX] = x;
    StatementResults r;
    RunStatements(session.language.code, Curves().start[0], Curves().End(), letters, r);
    return r.y[0];
  }
};

TEST_F(DualRunTest, SlopesAreTheExactDerivatives) {
  const double ln2 = std::log(2.0);
  struct Case {
    const char* curve;
    double x, value, slope;
  } cases[] = {
      {"y = x ^ 2", 3, 9, 6},
      {"y = x ^ 3 - 2 * x", -1, 1, 1},
      {"y = sin(x)", 0, 0, 1},
      {"y = cos(x)", 0, 1, 0},
      {"y = a ^ 3, a = 2 * x", 1, 8, 24},  // through a letter that depends on x
      {"y = 1 / x", 2, 0.5, -0.25},
      {"y = 2 ^ x", 1, 2, 2 * ln2},
      {"y = x ^ x", 2, 4, 4 * (ln2 + 1)},
      {"y = ln(x)", 1, 0, 1},
      {"y = sqrt(x)", 4, 2, 0.25},
      {"y = exp(2 * x)", 0, 1, 2},
      {"y = abs(x)", -2, 2, -1},
      {"y = round(x)", 0.2, 0, 0},
      {"y = arctan(x)", 1, std::atan(1.0), 0.5},
      {"y = x ^ 1", 0, 0, 1},  // 0 ^ 0 is not defined, the derivative of x is
  };
  for (const Case& c : cases) {
    const Dual d = CurveAt(c.curve, c.x);
    EXPECT_DOUBLE_EQ(static_cast<double>(d.value), c.value) << c.curve;
    EXPECT_DOUBLE_EQ(static_cast<double>(d.slope), c.slope) << c.curve;
  }
}

TEST_F(DualRunTest, ValuesAreThoseOfThePlainRun) {
  for (const char* curve : {"y = x ^ 3 - 2 * x", "y = sin(x) / x", "y = (x - 1) ^ 0,5 * lg(x)", "y = cot(x) + pi"}) {
    Dual d = CurveAt(curve, 1.7);
    EXPECT_EQ(static_cast<double>(d.value), PlainAt(1.7)) << curve;
  }
}

TEST_F(DualRunTest, CornersJumpsAndUndefinedPlacesHaveNoSlope) {
  struct Case {
    const char* curve;
    double x;
  } cases[] = {
      {"y = abs(x)", 0},
      {"y = round(x)", 0.5},
      {"y = line(x)", 0},
      {"y = line(x)", 1},
      {"y = (-2) ^ x", 2},  // defined at whole x only
  };
  for (const Case& c : cases) EXPECT_TRUE(std::isnan(CurveAt(c.curve, c.x).slope)) << c.curve << " at " << c.x;
  EXPECT_EQ(CurveAt("y = line(x)", 0.5).slope, 0);
  EXPECT_TRUE(std::isinf(CurveAt("y = sqrt(x)", 0).slope));
}

TEST_F(DualRunTest, AnXCurveIsDifferentiatedByY) {
  const Dual d = CurveAt("x = y ^ 2", 2, true);
  EXPECT_EQ(d.value, 4);
  EXPECT_EQ(d.slope, 4);
}

TEST_F(DualRunTest, TheLettersAreNotChanged) {
  CurveAt("y = a + b, a = 2 * x, b = 5", 3);
  EXPECT_EQ(Letter('a'), 0);  // the auxiliary letter lives in the run's copy
}

class TangentTest : public SessionTest {
 protected:
  TangentLine At(const std::string& equations, double x, double y, int kind = kPickedYCurve, int curve = 0) {
    Enter(equations);
    EquationState& eq = session.equations;
    eq.mark = {kMarkCurvePoint, x, y};
    eq.pickedKind = kind;
    eq.currentCurve = curve;
    return TangentAtMark(session);
  }
  std::string Text(const TangentLine& t) { return TangentText(t, session.settings); }
};

TEST_F(TangentTest, TheSlopeAtTheMarkIsWrittenInTheNumberFormat) {
  TangentLine t = At("y = x ^ 2", 3, 9);
  EXPECT_TRUE(t.exists);
  EXPECT_EQ(t.slope, 6);
  EXPECT_EQ(Text(t), "slope = 6");
  t = At("y = sin(x)", std::acos(-1.0) / 6, 0.5);
  EXPECT_EQ(Text(t), "slope = 0,86603");
  // A point the x field marked lies on the newest curve.
  EXPECT_EQ(At("y = x ^ 2, y = x ^ 3", 2, 8, kPickedNothing, 0).slope, 4);
  // The rounding of the last digit does not show: 0.1 * 3 is 0.3.
  EXPECT_EQ(At("y = x * 0,1 * 3", 1, 0.3).slope, 0.3);
}

TEST_F(TangentTest, TheCurrentCurveOfSeveralIsTaken) {
  // The statements run right to left: curve 0 is the line.
  const TangentLine line = At("y = x ^ 2, y = 3 * x + 1", 1, 4, kPickedYCurve, 0);
  EXPECT_EQ(line.slope, 3);
  EXPECT_EQ(line.y, 4);
  const TangentLine parabola = At("y = x ^ 2, y = 3 * x + 1", 1, 1, kPickedYCurve, 1);
  EXPECT_EQ(parabola.slope, 2);
  EXPECT_EQ(parabola.y, 1);
}

TEST_F(TangentTest, NoTangentWhereTheCurveHasNone) {
  EXPECT_EQ(Text(At("y = abs(x)", 0, 0)), "no tangent here");
  EXPECT_EQ(Text(At("y = 1 / x", 0, 0)), "no tangent here");
  EXPECT_EQ(Text(At("y = sqrt(x)", -1, 0)), "no tangent here");
  EXPECT_EQ(Text(At("y = sqrt(x)", 0, 0)), "no tangent here");  // it rises without bound
  Enter("y = x ^ 2");
  EXPECT_FALSE(TangentAtMark(session).exists);  // no mark: the slope's place asks for one
  EXPECT_EQ(Text(TangentAtMark(session)), "click a point of a curve for its tangent");
}

// Corners and cusps have no tangent, however flat the inner part is there;
// curves that are smooth though built of abs have one.
TEST_F(TangentTest, CornersAndSmoothPointsAreJudgedFromBothSides) {
  for (const char* corner : {"y = sqrt(x ^ 2)", "y = (x ^ 2) ^ 0,5", "y = (x ^ 4) ^ 0,25", "y = (x ^ 2) ^ (1 / 3)",
                             "y = abs(x) + 1E-9 * x", "y = round(x + 0,5)"}) {
    EXPECT_EQ(Text(At(corner, 0, 0)), "no tangent here") << corner;
  }
  for (const char* smooth : {"y = abs(x) ^ 3", "y = x * abs(x)", "y = abs(x) ^ 2", "y = abs(x) * sin(x)",
                             "y = sqrt(x ^ 4)", "y = abs(x ^ 2)"}) {
    const TangentLine t = At(smooth, 0, 0);
    EXPECT_TRUE(t.exists) << smooth;
    EXPECT_EQ(t.slope, 0) << smooth;
  }
  // Away from the corner the exact derivative serves: d/dx x|x| = 2|x|.
  EXPECT_EQ(At("y = x * abs(x)", -1.5, 0).slope, 3);
}

// The slope of tanh where tanh is nearly 1. Reference: -5 sech^2(5 * 3.4)
// with 3.4 the double, in 50-digit decimal arithmetic (python3 decimal):
// -3.42781686308401722719E-14.
TEST_F(TangentTest, TanhKeepsItsDigitsWhereItIsFlat) {
  const double slope = At("y = tanh(-5 * x)", 3.4, -1).slope;
  const double reference = -3.42781686308401722719e-14;
  // The slope is shown as the shortest decimal within 4 units of its last
  // digit, itself within a few units: 1 - tanh^2 was wrong from the third.
  EXPECT_LE(std::fabs(slope - reference), 8 * std::fabs(std::nextafter(reference, 0.0) - reference));
}

// A slope a few units below the largest number is written as it is; its
// shortening no longer reaches past the largest double.
TEST_F(TangentTest, ASlopeNearTheLargestNumber) {
  const TangentLine t = At("y = 1.7976931348623157E308 * x", 0.5, 8.988465674311579e307);
  ASSERT_TRUE(t.exists);
  EXPECT_LE(std::fabs(t.slope - 1.7976931348623157e308), 1e293);
}

TEST_F(TangentTest, AnXCurveHasAVerticalTangentWhereItTurns) {
  const TangentLine t = At("x = y ^ 2", 0, 0, kPickedXCurve);
  EXPECT_TRUE(t.exists);
  EXPECT_EQ(Text(t), "vertical tangent");
  EXPECT_EQ(At("x = y ^ 2", 4, 2, kPickedXCurve).slope, 0.25);
}

TEST(TangentSegmentTest, TheLineIsCutToTheAxisRanges) {
  const Axes axes;  // -10 .. 10 both
  struct Case {
    TangentLine tangent;
    bool inside;
    TangentSegment expected;
  } cases[] = {
      {{true, 0, 0, 1}, true, {-10, -10, 10, 10}},
      {{true, 3, 9, 6}, true, {3 - 19 / 6.0, -10, 3 + 1 / 6.0, 10}},
      {{true, 1, 5, 0}, true, {-10, 5, 10, 5}},
      {{true, 1, 11, 0}, false, {}},  // a flat line above the range
      {{true, 4, 0, HUGE_VAL}, true, {4, -10, 4, 10}},
      {{true, 12, 0, HUGE_VAL}, false, {}},
      {{false, 0, 0, 1}, false, {}},
  };
  for (const Case& c : cases) {
    TangentSegment s;
    ASSERT_EQ(TangentInsideAxes(c.tangent, axes, s), c.inside) << c.tangent.x << " " << c.tangent.slope;
    if (!c.inside) continue;
    EXPECT_DOUBLE_EQ(s.x1, c.expected.x1);
    EXPECT_DOUBLE_EQ(s.y1, c.expected.y1);
    EXPECT_DOUBLE_EQ(s.x2, c.expected.x2);
    EXPECT_DOUBLE_EQ(s.y2, c.expected.y2);
  }
}

}  // namespace
}  // namespace plotvane::testing
