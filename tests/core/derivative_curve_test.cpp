// The derivative curve: the exact derivative at a point, its dashed drawing
// (broken where the derivative does not exist or jumps), and the
// Derivative box's flag through Enter, Freeze and Regret.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "equations/curve_derivative.h"
#include "graph/colors_operations.h"
#include "graph/plot_colors.h"
#include "tests/core/graph_fixture.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

constexpr int kRed = 2;

class DerivativeAtTest : public SessionTest {
 protected:
  std::optional<long double> At(const char* equation, double argument, CurveKind kind = CurveKind::FunctionOfX) {
    Enter(equation);
    EXPECT_EQ(Error(), 0) << equation;
    return DerivativeAt(session, Curve{kind, 0, 0}, argument);
  }
};

TEST_F(DerivativeAtTest, ExactWhereItExistsAndNothingWhereNot) {
  // Closed forms: d/dx x^3 / 3 - x = x^2 - 1; d/dx x e^-x = (1 - x) e^-x;
  // d/dx sin x + x/2 = cos x + 1/2; d/dy y^2 = 2y.
  EXPECT_EQ(At("y = x ^ 3 / 3 - x", 2).value_or(-1), 3);
  EXPECT_NEAR(static_cast<double>(At("y = x * exp(-x)", 0.5).value_or(-1)), 0.5 * std::exp(-0.5), 1e-16);
  EXPECT_NEAR(static_cast<double>(At("y = sin(x) + x / 2", 1).value_or(-1)), std::cos(1.0) + 0.5, 1e-16);
  EXPECT_EQ(At("x = y ^ 2", 3, CurveKind::FunctionOfY).value_or(-1), 6);
  const struct {
    const char* equation;
    double x;
  } none[] = {{"y = abs(x)", 0}, {"y = sqrt(x)", -1}, {"y = sqrt(x)", 0}, {"y = ln(x)", 0}, {"y = 1 / x", 0}};
  for (const auto& c : none) EXPECT_FALSE(At(c.equation, c.x).has_value()) << c.equation << " at " << c.x;
}

class DerivativeDrawingTest : public GraphTest {
 protected:
  // Draws `equation` in red with its derivative: the red pieces of the
  // derivative, drawn after those of the curve itself.
  std::vector<Points> DerivativePieces(const char* equation) {
    session.settings.currentColor = kRed;
    Enter(equation);
    EXPECT_EQ(Error(), 0) << equation;
    DrawDerivative(session, ui, false);
    DrawScreen();
    const std::size_t curvePieces = PolylinesIn(CurvePalette[kRed]).size();
    DrawDerivative(session, ui, true);
    DrawScreen();
    std::vector<Points> pieces = PolylinesIn(CurvePalette[kRed]);
    EXPECT_GE(pieces.size(), curvePieces);
    pieces.erase(pieces.begin(), pieces.begin() + std::min(curvePieces, pieces.size()));
    return pieces;
  }
  double XOf(SurfacePoint p) const { return XAtColumn(frame(), session.settings.axes, p.x); }
  double YOf(SurfacePoint p) const { return YAtRow(frame(), session.settings.axes, p.y); }
  // A point at most `pixels` from where f(x) is drawn (rows).
  bool OnGraphOf(SurfacePoint p, double (*f)(double), double pixels = 1.5) const {
    return std::fabs(YOf(p) - f(XOf(p))) * frame().yScale <= pixels;
  }
};

TEST_F(DerivativeDrawingTest, TheParabolasDerivativeIsADashedLine) {
  const std::vector<Points> dashes = DerivativePieces("y = x ^ 2 - 4");
  const auto slope = [](double x) { return 2 * x; };
  double lowest = 1e9, highest = -1e9;
  for (const Points& dash : dashes) {
    for (SurfacePoint p : dash) {
      EXPECT_TRUE(OnGraphOf(p, slope)) << XOf(p) << ", " << YOf(p);
      lowest = std::min(lowest, XOf(p));
      highest = std::max(highest, XOf(p));
    }
    // A dash is short: the pattern leaves gaps.
    const double length = std::hypot(dash.back().x - dash.front().x, dash.back().y - dash.front().y);
    EXPECT_LT(length, (frame().frameRight - frame().frameLeft) / 20.0);
  }
  EXPECT_GT(dashes.size(), 20u);
  // 2x runs through the whole y range -10 .. 10 for x from -5 to 5.
  EXPECT_NEAR(lowest, -5, 0.1);
  EXPECT_NEAR(highest, 5, 0.1);
}

TEST_F(DerivativeDrawingTest, AnXCurvesDerivativeIsDrawnByY) {
  const std::vector<Points> dashes = DerivativePieces("x = y ^ 2 / 4");
  EXPECT_GT(dashes.size(), 20u);
  for (const Points& dash : dashes) {
    for (SurfacePoint p : dash) EXPECT_LE(std::fabs(XOf(p) - YOf(p) / 2) * frame().xScale, 1.5);  // dx/dy = y / 2
  }
}

// A derivative that jumps, has a pole or ends at a domain edge, and the
// derivative of a curve that jumps, are never joined across that place.
// Where the derivative is constant on either side, every point and every
// segment's middle lies on it: no dash climbs from one side's to the other's.
TEST_F(DerivativeDrawingTest, TheDashesBreakWhereTheDerivativeDoesNotExist) {
  const struct {
    const char* equation;
    std::vector<double> breaks;
    double (*slope)(double);  // when piecewise constant
  } cases[] = {
      {"y = abs(x - 0,3)", {0.3}, [](double x) { return x < 0.3 ? -1.0 : 1.0; }},
      {"y = 3 * round(x / 3 + 0,1)", {-7.8, -4.8, -1.8, 1.2, 4.2, 7.2}, [](double) { return 0.0; }},
      {"y = tan(x)", {-1.5707963267948966, 1.5707963267948966}, nullptr},
      {"y = 1 / x", {0}, nullptr},
      {"y = sqrt(x - 1)", {1}, nullptr},
  };
  for (const auto& c : cases) {
    const std::vector<Points> dashes = DerivativePieces(c.equation);
    EXPECT_GT(dashes.size(), 10u) << c.equation;
    const double halfPixel = 0.5 / frame().xScale;
    for (const Points& dash : dashes) {
      for (std::size_t i = 1; i < dash.size(); ++i) {
        const double from = XOf(dash[i - 1]), to = XOf(dash[i]);
        for (const double at : c.breaks) {
          EXPECT_FALSE(from < at - halfPixel && to > at + halfPixel) << c.equation << ": joined across x = " << at;
        }
        if (c.slope == nullptr) continue;
        const double x = (from + to) / 2, y = (YOf(dash[i - 1]) + YOf(dash[i])) / 2;
        EXPECT_LE(std::fabs(y - c.slope(x)) * frame().yScale, 1.5) << c.equation << " at x = " << x;
      }
    }
  }
}

class DerivativeFlagTest : public ProgramTest {};

TEST_F(DerivativeFlagTest, TheBoxFollowsEnterStaysWhenFrozenAndRegretTakesItBack) {
  Enter("y = x");
  Open(kColorsWindow);
  EXPECT_FALSE(DerivativeFlagShown(session()));
  DrawDerivative(session(), ui, true);
  EXPECT_TRUE(DerivativeFlagShown(session()));
  Enter("y = 2 * x");
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(Curves().derivative[0], 1);  // the fields' new entry keeps it
  FreezeCurve(session(), true);
  Enter("y = 3 * x");
  ASSERT_EQ(Curves().count, 2);
  EXPECT_EQ(Curves().derivative[1], 1);
  DrawDerivative(session(), ui, false);
  Enter("y = 4 * x");
  ASSERT_EQ(Curves().count, 2);
  EXPECT_EQ(Curves().derivative[0], 1);  // frozen with its derivative
  EXPECT_EQ(Curves().derivative[1], 0);
  // Deleting the frozen entry moves the fields' entry, with its flag, down.
  session().equations.selectedEntry = 0;
  TakeColorsSnapshot(session(), state.tools.colors);
  DeleteCurve(session(), ui);
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(Curves().derivative[0], 0);
  RegretColors(state.tools.colors, session(), ui);
  ASSERT_EQ(Curves().count, 2);
  EXPECT_EQ(Curves().derivative[0], 1);
  EXPECT_EQ(Curves().derivative[1], 0);
}

}  // namespace
}  // namespace plotvane::testing
