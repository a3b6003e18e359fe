// The interval evaluator: on random boxes every true value lies inside the
// interval it computes. The four rules, square roots and whole powers are
// checked against Boost.Interval (which rounds by switching the processor's
// rounding mode), the functions against their values in extended precision
// at points all over the box; then the edges of the domains, the poles and
// the jumps, and the walk over an input's statements.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "equations/analysis.h"
#include "language/interval_arithmetic.h"
#include "language/interval_evaluator.h"
#include "language/math_functions.h"
#include "session_fixture.h"

// Boost.Interval comes with the native build's packages; the WebAssembly
// build of these tests has no Boost and checks the rest.
#if __has_include(<boost/numeric/interval.hpp>)
#include <boost/numeric/interval.hpp>
#define PLOTVANE_HAVE_BOOST_INTERVAL 1
#endif

namespace plotvane::testing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

#ifdef PLOTVANE_HAVE_BOOST_INTERVAL
using Boost = boost::numeric::interval<double>;

// A random double of any size from 1e-6 to 1e6, of either sign, now and
// then 0 or a small whole number, so that exact cases come up too.
double RandomValue(std::mt19937_64& random) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_real_distribution<double> exponent(-6, 6), unit(-1, 1);
  const int k = kind(random);
  if (k == 0) return 0;
  if (k == 1) return std::round(unit(random) * 8);
  return std::copysign(std::pow(10.0, exponent(random)), unit(random));
}

Interval RandomInterval(std::mt19937_64& random) {
  double a = RandomValue(random), b = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? a : RandomValue(random);
  if (a > b) std::swap(a, b);
  return Interval::Between(a, b);
}

// Mine holds Boost's interval and is at most one unit of a double wider
// on either side.
void ExpectAsTightAsBoost(const Interval& mine, const Boost& boost) {
  EXPECT_LE(mine.lo, boost.lower());
  EXPECT_GE(mine.hi, boost.upper());
  EXPECT_GE(mine.lo, std::nextafter(boost.lower(), -kInf));
  EXPECT_LE(mine.hi, std::nextafter(boost.upper(), kInf));
}

TEST(IntervalEvaluatorTest, TheFourRulesAndSquareRootsAreAsTightAsBoostsAndHoldThem) {
  std::mt19937_64 random(31);
  for (int i = 0; i < 20000; ++i) {
    const Interval a = RandomInterval(random), b = RandomInterval(random);
    const Boost ba(a.lo, a.hi), bb(b.lo, b.hi);
    SCOPED_TRACE(::testing::Message() << "[" << a.lo << ", " << a.hi << "] and [" << b.lo << ", " << b.hi << "]");
    ExpectAsTightAsBoost(IntervalAdd(a, b), ba + bb);
    ExpectAsTightAsBoost(IntervalSubtract(a, b), ba - bb);
    ExpectAsTightAsBoost(IntervalMultiply(a, b), ba * bb);
    if (!b.Contains(0)) ExpectAsTightAsBoost(IntervalDivide(a, b), ba / bb);
    if (a.lo >= 0) ExpectAsTightAsBoost(IntervalFunction(kOpSqrt, a), boost::numeric::sqrt(ba));
    ExpectAsTightAsBoost(IntervalFunction(kOpSquare, a), boost::numeric::square(ba));
  }
}

TEST(IntervalEvaluatorTest, WholePowersHoldBoostsInterval) {
  std::mt19937_64 random(32);
  for (int i = 0; i < 5000; ++i) {
    const Interval a = RandomInterval(random);
    const int n = std::uniform_int_distribution<int>(-6, 9)(random);
    if (n <= 0 && a.Contains(0)) continue;  // a pole or 0 ^ 0: the edge cases below
    const Interval mine = IntervalPower(a, Interval::Point(n));
    const Boost boost = boost::numeric::pow(Boost(a.lo, a.hi), n);
    SCOPED_TRACE(::testing::Message() << "[" << a.lo << ", " << a.hi << "] ^ " << n);
    EXPECT_LE(mine.lo, boost.lower());
    EXPECT_GE(mine.hi, boost.upper());
    EXPECT_FALSE(mine.maybeUndefined);
  }
}

#endif

// A function of the language, its value in extended precision where it
// has one, and the range its random boxes are drawn from.
struct FunctionCase {
  const char* name;
  std::uint8_t opcode;
  long double (*value)(long double);  // NaN where the function has no value
  double from, to;
};

long double Sqrt(long double x) { return x >= 0 ? std::sqrt(x) : NAN; }
long double Ln(long double x) { return x > 0 ? std::log(x) : NAN; }
long double Lg(long double x) { return x > 0 ? std::log10(x) : NAN; }
long double Arcsin(long double x) { return std::fabs(x) <= 1 ? std::asin(x) : NAN; }
long double Arccos(long double x) { return std::fabs(x) <= 1 ? std::acos(x) : NAN; }
long double Antilog(long double x) { return std::pow(10.0L, x); }
long double Cot(long double x) { return std::cos(x) / std::sin(x); }
long double Line(long double x) { return x >= 0 && x <= 1 ? 1.0L : NAN; }
long double Round(long double x) { return x >= 0 ? std::floor(x + 0.5L) : -std::floor(-x + 0.5L); }
long double Abs(long double x) { return std::fabs(x); }
long double Negate(long double x) { return -x; }

const FunctionCase kFunctions[] = {
    {"negate", kOpNegate, Negate, -50, 50},  {"sqrt", kOpSqrt, Sqrt, -5, 50},
    {"round", kOpRound, Round, -5, 5},        {"abs", kOpAbs, Abs, -50, 50},
    {"ln", kOpLn, Ln, -2, 30},                {"lg", kOpLg, Lg, -2, 300},
    {"exp", kOpExp, expl, -30, 30},           {"antilog", kOpAntilog, Antilog, -5, 5},
    {"sin", kOpSin, sinl, -20, 20},           {"cos", kOpCos, cosl, -20, 20},
    {"tan", kOpTan, tanl, -6, 6},             {"cot", kOpCot, Cot, -6, 6},
    {"arcsin", kOpArcsin, Arcsin, -1.5, 1.5}, {"arccos", kOpArccos, Arccos, -1.5, 1.5},
    {"arctan", kOpArctan, atanl, -50, 50},    {"sinh", kOpSinh, sinhl, -20, 20},
    {"cosh", kOpCosh, coshl, -20, 20},        {"tanh", kOpTanh, tanhl, -5, 5},
    {"line", kOpLine, Line, -1, 2},
};

// The points a box is probed at: its ends, random points and the extremes
// and poles of the periodic functions (multiples of pi / 2) that fall in it.
std::vector<double> Probes(double lo, double hi, std::mt19937_64& random) {
  std::vector<double> points{lo, hi};
  std::uniform_real_distribution<double> inside(lo, hi);
  for (int i = 0; i < 40; ++i) points.push_back(inside(random));
  for (long double k = std::ceil(lo / (kPi / 2)); k * (kPi / 2) <= hi; ++k) {
    const double p = static_cast<double>(k * (kPi / 2));
    for (const double q : {std::nextafter(p, -kInf), p, std::nextafter(p, kInf)}) {
      if (q >= lo && q <= hi) points.push_back(q);
    }
  }
  return points;
}

TEST(IntervalEvaluatorTest, EveryFunctionHoldsItsValuesAllOverARandomBox) {
  std::mt19937_64 random(33);
  for (const FunctionCase& f : kFunctions) {
    SCOPED_TRACE(f.name);
    std::uniform_real_distribution<double> end(f.from, f.to);
    for (int i = 0; i < 300; ++i) {
      double lo = end(random), hi = i % 5 == 0 ? lo : end(random);
      if (lo > hi) std::swap(lo, hi);
      const Interval r = IntervalFunction(f.opcode, Interval::Between(lo, hi));
      bool someUndefined = false;
      for (const double p : Probes(lo, hi, random)) {
        const long double v = f.value(p);
        if (std::isnan(v)) {
          someUndefined = true;
          continue;
        }
        // A pole probed a hair from its point: any value is held.
        if (std::isinf(r.lo) && std::isinf(r.hi)) continue;
        EXPECT_TRUE(r.lo <= v && v <= r.hi) << "at " << p << ": " << static_cast<double>(v) << " outside ["
                                            << r.lo << ", " << r.hi << "] of [" << lo << ", " << hi << "]";
      }
      if (someUndefined) {
        EXPECT_TRUE(r.maybeUndefined) << "[" << lo << ", " << hi << "]";
      }
    }
  }
}

struct EdgeCase {
  const char* what;
  Interval value;
  double lo, hi;
  bool maybeUndefined, continuous;
};

Interval Of(std::uint8_t opcode, double lo, double hi) { return IntervalFunction(opcode, Interval::Between(lo, hi)); }
Interval Over(double lo, double hi) { return Interval::Between(lo, hi); }

TEST(IntervalEvaluatorTest, DomainsPolesAndJumpsAreTracked) {
  const double nowhere = kInf;  // lo of an interval with no value
  const EdgeCase cases[] = {
      {"sqrt above 0 is exact", Of(kOpSqrt, 4, 9), 2, 3, false, true},
      {"sqrt across 0", Of(kOpSqrt, -1, 4), 0, 2, true, true},
      {"sqrt below 0", Of(kOpSqrt, -4, -1), nowhere, -kInf, true, true},
      {"ln from 0", Of(kOpLn, 0, 1), -kInf, 0, true, true},
      {"1 / x across 0: a pole", IntervalDivide(Interval::Point(1), Over(-1, 1)), -kInf, kInf, true, false},
      {"1 / x from 0: one side", IntervalDivide(Interval::Point(1), Over(0, 2)), 0.5, kInf, true, true},
      {"1 / x up to 0: the other", IntervalDivide(Interval::Point(1), Over(-2, 0)), -kInf, -0.5, true, true},
      {"1 / 0", IntervalDivide(Interval::Point(1), Interval::Point(0)), nowhere, -kInf, true, true},
      {"round over a half: a jump", Of(kOpRound, 0.4, 0.6), 0, 1, false, false},
      {"round between halves", Of(kOpRound, 0.6, 1.4), 1, 1, false, true},
      {"round half away from 0", Of(kOpRound, -2.5, -2.5), -3, -3, false, true},
      {"tan over pi / 2: a pole", Of(kOpTan, 1, 2), -kInf, kInf, true, false},
      {"cot over 0: a pole", Of(kOpCot, -0.5, 0.5), -kInf, kInf, true, false},
      {"sin over a period", Of(kOpSin, 0, 7), -1, 1, false, true},
      {"cos at 0 is exact", Of(kOpCos, 0, 0), 1, 1, false, true},
      {"sin past 2^53 has no value", Of(kOpSin, 1e300, 1e300), nowhere, -kInf, true, true},
      {"arcsin past 1", Of(kOpArcsin, 0, 2), 0, std::nextafter(static_cast<double>(kPi / 2), kInf), true, true},
      {"line", Of(kOpLine, 0.5, 2), 1, 1, true, true},
      {"x ^ -1 across 0", IntervalPower(Over(-1, 1), Interval::Point(-1)), -kInf, kInf, true, false},
      {"x ^ -2 across 0", IntervalPower(Over(-1, 2), Interval::Point(-2)), 0.25, kInf, true, true},
      {"x ^ 0 at 0", IntervalPower(Interval::Point(0), Interval::Point(0)), nowhere, -kInf, true, true},
      {"x ^ 0.5 across 0", IntervalPower(Over(-1, 4), Interval::Point(0.5)), 0, std::nextafter(2.0, kInf), true, true},
      {"(-8) ^ 0.5", IntervalPower(Interval::Point(-8), Interval::Point(0.5)), nowhere, -kInf, true, true},
      {"(-2) ^ 3 is exact", IntervalPower(Interval::Point(-2), Interval::Point(3)), -8, -8, false, true},
      {"0 * 1 / x from 0", IntervalMultiply(Interval::Point(0), Over(0.5, kInf)), 0, 0, false, true},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.lo == nowhere) {
      EXPECT_TRUE(c.value.Empty());
    } else {
      EXPECT_EQ(c.value.lo, c.lo);
      EXPECT_EQ(c.value.hi, c.hi);
    }
    EXPECT_EQ(c.value.maybeUndefined, c.maybeUndefined);
    EXPECT_EQ(c.value.continuous, c.continuous);
  }
  // A power over bases of both signs and exponents that hold whole ones:
  // the negative bases' values join the positive ones' (8 = 2 ^ 3).
  const Interval bothSigns = IntervalPower(Over(-1, 2), Over(1, 3));
  EXPECT_LE(bothSigns.lo, -1);
  EXPECT_GE(bothSigns.hi, 8);
  EXPECT_FALSE(bothSigns.continuous);
  // sin over a box that holds pi / 2 reaches 1, not only its ends' values.
  const Interval top = Of(kOpSin, 1, 2);
  EXPECT_EQ(top.hi, 1);
  EXPECT_LE(top.lo, std::sin(1.0));
  // A sum that rounds is widened around its true value, 0.1 + 0.2 of the
  // two doubles, which extended precision holds exactly.
  const Interval sum = IntervalAdd(Interval::Point(0.1), Interval::Point(0.2));
  const long double exact = static_cast<long double>(0.1) + static_cast<long double>(0.2);
  EXPECT_LT(sum.lo, exact);
  EXPECT_GT(sum.hi, exact);
}

class IntervalStatementsTest : public SessionTest {};

// The run of an input's statements: a letter set by one statement is an
// interval for the next, and the curves' intervals hold the evaluator's
// values at points of the box (to its rounding).
TEST_F(IntervalStatementsTest, TheWalkHoldsTheEvaluatorsValuesAcrossTheBox) {
  Enter("y = a * sqrt(x) - b / (x + 1), y = round(x) * c, a = 2, b = 3, c = -1");
  ASSERT_EQ(Error(), 0);
  const CurveTable& curves = Curves();
  IntervalLetters letters = PointLetters(session.language.letters);
  letters[LetterIndex('x')] = Interval::Between(0.25, 4);
  IntervalResults box;
  RunStatementsInterval(session.language.code, curves.start[0], curves.End(), letters, box);
  ASSERT_EQ(box.yCount, 2);
  for (double x = 0.25; x <= 4; x += 0.0625) {
    session.language.letters.values[LetterIndex('x')] = x;
    RunStatements(session.language.code, curves.start[0], curves.End(), session.language.letters,
                  session.language.results);
    ASSERT_EQ(session.language.results.yCount, 2);
    for (int k = 0; k < 2; ++k) {
      const double v = session.language.results.y[k];
      EXPECT_GE(v, std::nextafter(box.y[k].lo, -kInf)) << x;
      EXPECT_LE(v, std::nextafter(box.y[k].hi, kInf)) << x;
    }
  }
  EXPECT_FALSE(box.y[0].continuous && box.y[1].continuous);  // round jumps in [0.25, 4]
  // At a point the interval is the point where every step is exact (round
  // and the product), and narrow around it where one rounds (3 / 5).
  letters[LetterIndex('x')] = Interval::Point(4);
  RunStatementsInterval(session.language.code, curves.start[0], curves.End(), letters, box);
  const int rounded = box.y[0].lo == box.y[0].hi ? 0 : 1;
  EXPECT_EQ(box.y[rounded].lo, -4);
  EXPECT_EQ(box.y[rounded].hi, -4);
  const Interval& other = box.y[1 - rounded];
  EXPECT_LT(other.lo, other.hi);
  EXPECT_TRUE(other.Contains(3.4));
  EXPECT_LE(other.hi - other.lo, 4 * (std::nextafter(3.4, kInf) - 3.4));
}

}  // namespace
}  // namespace plotvane::testing
