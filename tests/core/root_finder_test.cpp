// FindRoots on plain functions and on the curves of the curve table.
#include "equations/root_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// Checks FindRoots between -10 and 10, first on lambdas of known shape, then on CurveFunction
// objects made from typed equations. The rows of two tables hold the expected result and roots,
// and the parameterized bodies compare them with what FindRoots returns and writes to out. The
// curve tests call Enter first, because a CurveRun is made from the curve table that Enter fills.
// The last two tests settle how curve numbers count within a run and what an evaluation leaves in
// the letter x.
struct RootCase {
  const char* what;
  std::function<double(double)> f;
  double c;
  int maxN;
  // Not simply the number of values in out: sin(x) has seven zeros here, and with room for 3 the
  // result is 4, meaning more than fit. kInfiniteRoots means a stretch, with its two ends in out.
  RootResult result;
  std::vector<double> roots;  // the first min(result, maxN) of out, or the stretch
  // Largest distance allowed from a root; 0 demands the exact double.
  double within;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// RootCase. A failure then shows the description instead of raw bytes.
void PrintTo(const RootCase& c, std::ostream* os) { *os << c.what; }

class PlainRootTest : public ::testing::TestWithParam<RootCase> {};

// [-10, 10] with the step and tolerance that solving from the y field uses.
TEST_P(PlainRootTest, FindsEveryRootOfTheInterval) {
  const RootCase& t = GetParam();
  int evaluations = 0;
  auto f = [&](double x) {
    ++evaluations;
    return t.f(x);
  };
  double out[12];
  const RootResult result = FindRoots(-10, 10, t.c, 0.1, 1e-9 * 20, out, static_cast<std::int16_t>(t.maxN), f);
  // A mismatch ends the test here, because out would not hold the roots the loop reads.
  ASSERT_EQ(result, t.result);
  for (std::size_t i = 0; i < t.roots.size(); ++i) {
    EXPECT_NEAR(out[i], t.roots[i], t.within) << "root " << i;
  }
  // The scan alone takes about 20 / 0.1 = 200 steps. The bound leaves ample room for refining and
  // catches a search that hardly converges.
  EXPECT_LT(evaluations, 20000);
}

// Gives NaN for a negative argument, which is how several rows get their gaps.
double Sqrt(double v) { return std::sqrt(v); }

// The rows aim at places where a plain sign test fails. (x - 0.045)^2 - 1e-4 is positive at the
// scan points 0 and 0.1, yet has roots at 0.035 and 0.055 between them. 1/x changes sign without a
// root. In the row with the gap from 0.45 to 0.58, the scan point 0.5 is undefined, and the values
// go from -1 at 0.4 to 1.5 at 0.6. The root 0.585 lies between the gap's end and 0.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainRootTest,
    ::testing::Values(
        RootCase{"x^2 - 4", [](double x) { return x * x - 4; }, 0, 10, 2, {-2, 2}, 0},
        RootCase{"x^2 touches 0", [](double x) { return x * x; }, 0, 10, 1, {0}, 0},
        RootCase{"(x - 1)^2 touches 0 away from a scan point", [](double x) { return (x - 1.03) * (x - 1.03); }, 0,
                 10, 1, {1.03}, 1e-9},
        RootCase{"through the target and back within one step",
                 [](double x) { return (x - 0.045) * (x - 0.045) - 1e-4; }, 0, 10, 2, {0.035, 0.055}, 1e-12},
        RootCase{"a touch of order 4", [](double x) { return std::pow(x - 2.5, 4); }, 0, 10, 1, {2.5}, 1e-9},
        RootCase{"a stretch between two jumps", [](double x) { return std::round(x); }, 2, 10, kInfiniteRoots,
                 {1.5, 2.5}, 0},
        RootCase{"a stretch from a gap to the end", [](double x) { return x / std::fabs(x); }, 1, 10,
                 kInfiniteRoots, {0, 10}, 0},
        RootCase{"y = 5 with c = 5 is a stretch", [](double) { return 5.0; }, 5, 10, kInfiniteRoots, {-10, 10}, 0},
        RootCase{"1/x has a pole, no root", [](double x) { return 1 / x; }, 0, 10, 0, {}, 0},
        RootCase{"sqrt(x) = 1: the start moves to 0", [](double x) { return Sqrt(x); }, 1, 10, 1, {1}, 1e-8},
        RootCase{"sqrt(x^2 - 1) = 3 on both sides of the gap", [](double x) { return Sqrt(x * x - 1); }, 3, 10, 2,
                 {-std::sqrt(10.0), std::sqrt(10.0)}, 1e-8},
        RootCase{"sqrt(1 - x^2) = 0.5, undefined at both ends", [](double x) { return Sqrt(1 - x * x); }, 0.5, 10, 2,
                 {-std::sqrt(0.75), std::sqrt(0.75)}, 1e-8},
        RootCase{"four defined stretches", [](double x) { return Sqrt(std::sin(x)); }, std::sqrt(0.5), 10, 7,
                 {-19 * M_PI / 6, -11 * M_PI / 6, -7 * M_PI / 6, M_PI / 6, 5 * M_PI / 6, 13 * M_PI / 6,
                  17 * M_PI / 6},
                 1e-8},
        RootCase{"a root just behind a gap that holds one scan point",
                 [](double x) { return x < 0.45 ? -1 : x > 0.58 ? 100 * (x - 0.585) : std::nan(""); }, 0, 10, 1,
                 {0.585}, 1e-8},
        RootCase{"sin(x) = 0 with room for 3", [](double x) { return std::sin(x); }, 0, 3, 4,
                 {-3 * M_PI, -2 * M_PI, -M_PI}, 1e-8},
        RootCase{"nowhere defined", [](double x) { return Sqrt(-1 - x * x); }, 0, 10, 0, {}, 0}),
    [](const ::testing::TestParamInfo<RootCase>& info) { return "Case" + std::to_string(info.index); });

struct CurveRootCase {
  const char* field1;
  const char* field2;
  CurveFunctionKind kind;
  // Numbers within the run. A difference takes its other curve from secondYCurve or secondXCurve,
  // depending on the axis of its values.
  int curve, secondXCurve, secondYCurve;
  // Its size is also the expected result, so a row cannot describe a stretch or an overfull out.
  std::vector<double> roots;
};

void PrintTo(const CurveRootCase& c, std::ostream* os) { *os << c.field1 << " | " << c.field2; }

// SessionTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class CurveRootTest : public SessionTest, public ::testing::WithParamInterface<CurveRootCase> {};

// The curves of the whole table, as picking and solving search them.
TEST_P(CurveRootTest, RunsTheStatementsOfTheRun) {
  const CurveRootCase& t = GetParam();
  Enter(t.field1, t.field2);
  ASSERT_EQ(Error(), 0) << ui.shownCode;
  CurveRun run = WholeTableRun(Curves(), t.curve);
  run.secondXCurve = t.secondXCurve;
  run.secondYCurve = t.secondYCurve;
  CurveFunction f(session, t.kind, run);
  double out[10];
  const RootResult result = FindRoots(-10, 10, 0, 0.1, 2e-8, out, 10, f);
  ASSERT_EQ(result, static_cast<int>(t.roots.size()));
  for (int i = 0; i < result; ++i) EXPECT_NEAR(out[i], t.roots[i], 1e-7) << "root " << i;
}

// The cross kinds differ in the variable searched. For y = x ^ 2 and x = y - 2, YCrossX solves x =
// x ^ 2 - 2 and finds the x values -1 and 2, while XCrossY solves y = (y - 2) ^ 2 and finds the y
// values 1 and 4.
INSTANTIATE_TEST_SUITE_P(
    SixFunctions, CurveRootTest,
    ::testing::Values(CurveRootCase{"y = x ^ 2 - 4", "", CurveFunctionKind::YOfX, 0, 0, 0, {-2, 2}},
                      CurveRootCase{"x = y ^ 3 - 1", "", CurveFunctionKind::XOfY, 0, 0, 0, {1}},
                      CurveRootCase{"y = x ^ 2 - 1", "y = 3 - x", CurveFunctionKind::YDifference, 0, 0, 1, {-2.5615528128088303, 1.5615528128088303}},
                      CurveRootCase{"x = y ^ 2", "x = y + 2", CurveFunctionKind::XDifference, 0, 1, 0, {-1, 2}},
                      CurveRootCase{"y = x ^ 2", "x = y - 2", CurveFunctionKind::YCrossX, 0, 0, 0, {-1, 2}},
                      CurveRootCase{"y = x ^ 2", "x = y - 2", CurveFunctionKind::XCrossY, 0, 0, 0, {1, 4}}));

// Curve numbers count within the run: curve 0 of the second entry's run is
// the second entry's curve, whatever the first entry holds.
TEST_F(SessionTest, ARunOfOneEntryRunsThatEntryAlone) {
  Enter("y = x ^ 2 - 4");
  // Freezing keeps this entry through the next Enter, which otherwise would replace it, and so the
  // table gets two entries.
  session.equations.curves.frozen[0] = 1;
  Enter("y = x - 3");
  ASSERT_EQ(Curves().count, 2);
  double out[4];
  CurveFunction second(session, CurveFunctionKind::YOfX, EntryRun(Curves(), 1));
  ASSERT_EQ(FindRoots(-10, 10, 0, 0.1, 2e-8, out, 4, second), 1);
  EXPECT_NEAR(out[0], 3, 1e-7);
  CurveFunction first(session, CurveFunctionKind::YOfX, WholeTableRun(Curves(), 0));
  ASSERT_EQ(FindRoots(-10, 10, 0, 0.1, 2e-8, out, 4, first), 2);
  EXPECT_NEAR(out[0], -2, 1e-7);
}

// With one curve made, number 1 gives NaN instead of a stale value or an error.
TEST_F(SessionTest, ACurveNumberTheRunDidNotMakeIsNotDefined) {
  Enter("y = x + 1");
  EXPECT_TRUE(std::isnan(static_cast<double>(YOfX(session, WholeTableRun(Curves(), 1), 0))));
  EXPECT_EQ(YOfX(session, WholeTableRun(Curves(), 0), 2), 3);
  // The evaluation stores its argument in x and does not put the old value back.
  EXPECT_EQ(session.language.letters.values[kLetterX], 2);
}

}  // namespace
}  // namespace plotvane::testing
