// The integral and the enclosed area: the adaptive Gauss-Kronrod rule on
// its own, then through a curve entry. The expected values were computed
// with mpmath at 30 digits (quad, split at the roots for the areas) or are
// closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "equations/area.h"
#include "equations/gauss_kronrod.h"
#include "graph/plot_colors.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

TEST(GaussKronrodTest, SmoothIntegrandsToTheLastDigitAndPolesAsNotFinite) {
  const Quadrature polynomial = Integrate([](double x) { return static_cast<long double>(std::pow(x, 20)); }, -1, 1);
  EXPECT_EQ(polynomial.outcome, QuadratureOutcome::Converged);
  EXPECT_NEAR(static_cast<double>(polynomial.value), 2.0 / 21, 1e-17);
  const Quadrature exponential = Integrate([](double x) { return std::exp(static_cast<long double>(x)); }, 0, 1);
  EXPECT_NEAR(static_cast<double>(exponential.value), 1.71828182845904523536, 4e-16);
  // The estimate is small and bounds the true error.
  EXPECT_LE(exponential.error, 1e-13);
  EXPECT_LE(std::fabs(exponential.value - 1.71828182845904523536L), exponential.error);
  // An endpoint where the slope is infinite: more pieces, the same digits.
  const Quadrature root = Integrate([](double x) { return std::sqrt(static_cast<long double>(x)); }, 0, 4);
  EXPECT_EQ(root.outcome, QuadratureOutcome::Converged);
  EXPECT_NEAR(static_cast<double>(root.value), 16.0 / 3, 1e-14);
  // A node on the pole; a pole between nodes, where halving closes in on it.
  EXPECT_EQ(Integrate([](double x) { return 1 / static_cast<long double>(x); }, -1, 1).outcome,
            QuadratureOutcome::NotFinite);
  const Quadrature pole = Integrate([](double x) { return 1 / static_cast<long double>(x); }, -1, 2);
  EXPECT_NE(pole.outcome, QuadratureOutcome::Converged);
}

class AreaTest : public SessionTest {
 protected:
  AreaResult Measure(const char* equation, double from, double to) {
    Enter(equation);
    EXPECT_EQ(Error(), 0) << equation;
    const std::optional<AreaCurves> curves = AreaCurvesOfSelectedEntry(session);
    EXPECT_TRUE(curves.has_value()) << equation;
    if (!curves) return {};
    return AreaOf(session, curves->curve, curves->second, from, to);
  }
};

TEST_F(AreaTest, IntegralsAndAreasAgreeWithTheReference) {
  const double pi = 3.14159265358979323846;
  const struct {
    const char* equation;
    double from, to, integral, area;
  } cases[] = {
      {"y = x ^ 2 - 2", -1, 2, -3, 4.10456949966158679680},
      {"y = sin(x)", 0, 2 * pi, 0, 4},
      {"y = exp(x)", 0, 1, 1.71828182845904523536, 1.71828182845904523536},
      {"y = 1 / (1 + x ^ 2)", -1, 1, 1.57079632679489661923, 1.57079632679489661923},
      {"y = x * exp(-x)", -1, 5, -0.0404276819945128025798, 1.95957231800548719742},
      {"y = sqrt(x)", 0, 4, 16.0 / 3, 16.0 / 3},
      {"y = x / (x ^ 2 + 1)", 0, 3, 1.15129254649702284201, 1.15129254649702284201},
      {"y = 1 / (x - 5)", 0, 3, -0.916290731874155065184, 0.916290731874155065184},  // the pole outside
      {"y = x ^ 2, y = x", -1, 2, 1.5, 1.83333333333333333333},                        // between the two curves
      {"x = y ^ 2 - 1", -1, 1, -4.0 / 3, 4.0 / 3},                                      // by y
  };
  for (const auto& c : cases) {
    const AreaResult r = Measure(c.equation, c.from, c.to);
    ASSERT_EQ(r.outcome, AreaOutcome::Found) << c.equation;
    // At least 13 digits: more than the 5 shown by default, and than the
    // 10 or so a wider number format shows.
    EXPECT_NEAR(r.integral, c.integral, 1e-13 * std::max(1.0, std::fabs(c.integral))) << c.equation;
    EXPECT_NEAR(r.area, c.area, 1e-13 * std::max(1.0, c.area)) << c.equation;
  }
  // Shortened within the error estimate: the exact values read exactly.
  EXPECT_EQ(Measure("y = x ^ 2 - 2", -1, 2).integral, -3);
  EXPECT_EQ(Measure("y = sin(x)", 0, 2 * pi).integral, 0);
  EXPECT_EQ(AreaText(Measure("y = x ^ 2 - 2", -1, 2), session.settings), "integral = -3\r\narea = 4,1046");
}

TEST_F(AreaTest, WhereTheIntegralDoesNotExistItSaysSo) {
  const struct {
    const char* equation;
    double from, to;
    AreaOutcome outcome;
  } cases[] = {
      {"y = 1 / x", -1, 2, AreaOutcome::NotDefined},     // a pole inside
      {"y = 1 / x", 0, 1, AreaOutcome::NotDefined},      // a pole at an end
      {"y = 1 / x ^ 2", -1, 1, AreaOutcome::NotDefined},
      {"y = sqrt(x)", -1, 1, AreaOutcome::NotDefined},   // no values on a stretch
      {"y = sin(1000000 * x)", 0, 10, AreaOutcome::TooManyRoots},  // about 3 million crossings
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Measure(c.equation, c.from, c.to).outcome, c.outcome) << c.equation << " from " << c.from;
  }
  EXPECT_EQ(AreaText(Measure("y = 1 / x", -1, 2), session.settings),
            "The integral does not exist: the curve has a pole or no value between From and To.");
}

TEST_F(AreaTest, TheLettersStayAsTheyWere) {
  Enter("y = x ^ 2");
  session.language.letters.values[kLetterX] = 7;
  session.language.letters.values[kLetterY] = 49;
  const std::optional<AreaCurves> curves = AreaCurvesOfSelectedEntry(session);
  ASSERT_TRUE(curves.has_value());
  EXPECT_NEAR(AreaOf(session, curves->curve, std::nullopt, 0, 3).integral, 9, 1e-15);
  EXPECT_EQ(session.language.letters.values[kLetterX], 7);
  EXPECT_EQ(session.language.letters.values[kLetterY], 49);
}

class AreaShadingTest : public GraphTest {};

// Hatch lines in the entry's color from the curve to the axis, only from
// From to To, and nothing of it once the window is closed.
TEST_F(AreaShadingTest, TheRegionIsHatchedBetweenTheCurveAndTheAxis) {
  session.settings.currentColor = 2;  // red
  Enter("y = x ^ 2 - 2");
  view.area = {true, -1, 2};
  DrawScreen();
  const Axes& a = session.settings.axes;
  int hatches = 0;
  for (const Points& line : PolylinesIn(CurvePalette[2])) {
    if (line.size() != 2 || line[0].x != line[1].x) continue;  // the curve's own pieces
    const double x = XAtColumn(frame(), a, line[0].x);
    EXPECT_GE(x, -1 - 1 / frame().xScale);
    EXPECT_LE(x, 2 + 1 / frame().xScale);
    const double ends[2] = {YAtRow(frame(), a, line[0].y), YAtRow(frame(), a, line[1].y)};
    EXPECT_NEAR(std::min(ends[0], ends[1]), std::min(0.0, x * x - 2), 1.5 / frame().yScale) << x;
    EXPECT_NEAR(std::max(ends[0], ends[1]), std::max(0.0, x * x - 2), 1.5 / frame().yScale) << x;
    ++hatches;
  }
  EXPECT_GT(hatches, 10);
  view.area = {};
  DrawScreen();
  for (const Points& line : PolylinesIn(CurvePalette[2])) EXPECT_FALSE(line.size() == 2 && line[0].x == line[1].x);
}

}  // namespace
}  // namespace plotvane::testing
