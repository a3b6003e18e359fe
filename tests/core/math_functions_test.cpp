/*
 * Checks the numeric core of the language at its edges: powers, the one-argument functions chosen
 * by opcode, rounding to 16 bits and sorting values against an axis range. Most function tests
 * build a table of results already computed and hand it to ExpectCases, which compares exactly and
 * treats NaN and signed zeros specially. Tests with rounded references set their own tolerance
 * instead. Arguments and results stay long double where extended precision matters, and are cut to
 * double only to compare with double references.
 */
#include "language/math_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "language/expression_code.h"

namespace plotvane {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
// 2^53 = 9007199254740992. From this size on, in either direction, the trigonometric functions are
// expected to give NaN.
constexpr long double kTwo53 = 0x1p53L;

// The function call stands in the initializer, so actual is computed while the table is built,
// before ExpectCases compares its first row.
struct Case {
  const char* what;
  long double actual;
  long double expected;  // NaN: the result must be NaN; a zero also checks its sign
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // NaN is unequal even to itself, so EXPECT_EQ could never pass for it.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(c.actual)) << static_cast<double>(c.actual);
    } else {
      EXPECT_EQ(c.actual, c.expected);
      // 0 and -0 compare equal, so the sign bit needs its own check. It matters because 1/0 and
      // 1/-0 give infinities of opposite sign.
      if (c.expected == 0) {
        EXPECT_EQ(std::signbit(c.actual), std::signbit(c.expected));
      }
    }
  }
}

// Takes every argument as long double. A plain literal such as 0.49999999999999994 is still
// rounded to a double first and then widened without change.
long double Apply(Opcode op, long double x) { return ApplyFunction(op, x); }

// Whole exponents in the 16-bit range go by multiplication: 3^5 is 3^4 * 3 = 81 * 3 = 243. Such
// powers may have a negative base; outside that path a negative base gives NaN, which is why
// (-1)^32767 is -1 but (-1)^40000 is NaN. For (-2)^-32768 the positive power overflows to
// infinity, and 1/inf is +0.
TEST(PowerTest, EdgesOfBothPaths) {
  ExpectCases({
      {"(-2)^3", Power(-2, 3), -8},
      {"3^5 (bits 101)", Power(3, 5), 243},
      {"2^-2", Power(2, -2), 0.25},
      {"(-1)^32767 is still the integer path", Power(-1, 32767), -1},
      {"(-2)^-32768 underflows through 1/inf", Power(-2, -32768), 0},
      {"0^0", Power(0, 0), kNaN},
      {"0^-1", Power(0, -1), kInf},
      {"0^-0.5", Power(0, -0.5), kInf},
      {"0^0.5", Power(0, 0.5), 0},
      {"0^-40000 (beyond the 16-bit range)", Power(0, -40000), kInf},
      {"(-2)^0.5", Power(-2, 0.5), kNaN},
      {"(-8)^(1/3)", Power(-8, 1.0L / 3), kNaN},
      {"(-1)^40000 (beyond the 16-bit range)", Power(-1, 40000), kNaN},
      {"NaN^0.5", Power(kNaN, 0.5), kNaN},
      {"2^1e6 overflows", Power(2, 1e6), kInf},
      {"2^-1e6 underflows", Power(2, -1e6), 0},
  });
}

TEST(PowerTest, WorksInExtendedPrecision) {
  EXPECT_EQ(static_cast<double>(Power(2, 0.5)), 1.4142135623730951);
  // 3^40 needs all 64 bits of the extended mantissa; a double would round it.
  EXPECT_EQ(Power(3, 40), 12157665459056928801.0L);
  // Doubles between 2 and 4 lie about 4.4e-16 apart, so this allows two steps either way.
  EXPECT_NEAR(static_cast<double>(Power(10, 0.5)), 3.1622776601683795, 1e-15);
}

// round takes ties away from zero: 2.5 gives 3 and -2.5 gives -3. 0.49999999999999994 is the
// largest double below 0.5; adding 0.5 in double arithmetic would give 1, but the result must be
// 0. line is 1 from 0 to 1, both ends included, and NaN elsewhere. The argument 1e400L fits a long
// double but not a double, and exp must still answer infinity.
TEST(ApplyFunctionTest, EdgeValues) {
  ExpectCases({
      {"negate", Apply(kOpNegate, 2), -2},
      {"square", Apply(kOpSquare, -3), 9},
      {"sqrt(-4)", Apply(kOpSqrt, -4), kNaN},
      {"sqrt(-0) keeps the sign", Apply(kOpSquareRoot, -0.0L), -0.0L},
      {"sqrt(inf)", Apply(kOpSqrt, kInf), kInf},
      {"round(2.5)", Apply(kOpRound, 2.5), 3},
      {"round(-2.5)", Apply(kOpRound2, -2.5), -3},
      {"round(0.49999999999999994)", Apply(kOpRound, 0.49999999999999994), 0},
      {"round(-1.4)", Apply(kOpRound, -1.4), -1},
      {"round(inf)", Apply(kOpRound, -kInf), -kInf},
      {"round(NaN)", Apply(kOpRound, kNaN), kNaN},
      {"abs(-3)", Apply(kOpAbs, -3), 3},
      {"ln(0)", Apply(kOpLn, 0), -kInf},
      {"ln(-0)", Apply(kOpLn, -0.0L), -kInf},
      {"ln(-1)", Apply(kOpLn, -1), kNaN},
      {"ln(inf)", Apply(kOpLn, kInf), kInf},
      {"lg(1000)", Apply(kOpLg, 1000), 3},
      {"log(0)", Apply(kOpLog, 0), -kInf},
      {"exp(1000)", Apply(kOpExp, 1000), kInf},
      {"exp(-1000)", Apply(kOpExp, -1000), 0},
      {"exp of a value beyond the double range", Apply(kOpExp, 1e400L), kInf},
      {"antilog(2)", Apply(kOpAntilog, 2), 100},
      {"antilog(-1) = 1/10 in extended precision", Apply(kOpAntilog, -1), 1.0L / 10},
      {"sin(2^53)", Apply(kOpSin, kTwo53), kNaN},
      {"cos(-2^53)", Apply(kOpCos, -kTwo53), kNaN},
      {"tan(inf)", Apply(kOpTan, kInf), kNaN},
      {"arcsin(2)", Apply(kOpArcsin, 2), kNaN},
      {"arccos(-1.5)", Apply(kOpArccos, -1.5), kNaN},
      {"arctan(inf)", Apply(kOpArctan, kInf), std::atan(HUGE_VAL)},
      {"sinh(1000)", Apply(kOpSinh, 1000), kInf},
      {"sinh(-1000)", Apply(kOpSinh, -1000), -kInf},
      {"cosh(-1000)", Apply(kOpCosh, -1000), kInf},
      {"tanh(1000)", Apply(kOpTanh, 1000), 1},
      {"line(0)", Apply(kOpLine, 0), 1},
      {"line(1)", Apply(kOpLine, 1), 1},
      {"line(0.5)", Apply(kOpLine, 0.5), 1},
      {"line(-0.001)", Apply(kOpLine, -0.001), kNaN},
      {"line(1.001)", Apply(kOpLine, 1.001), kNaN},
      {"line(NaN)", Apply(kOpLine, kNaN), kNaN},
      {"an opcode that is no function", ApplyFunction(kOpAdd, 1), kNaN},
  });
}

TEST(ApplyFunctionTest, SquareRootUsesExtendedPrecision) {
  const long double root = Apply(kOpSqrt, 2);
  EXPECT_NE(root, static_cast<long double>(std::sqrt(2.0)));
  // A root rounded to double misses 2 by about 2.7e-16 when squared, far over this bound; one
  // rounded to the 64-bit mantissa stays below it.
  EXPECT_LT(std::fabs(root * root - 2), 1e-18L);
}

TEST(ApplyFunctionTest, TrigonometryNearItsLimits) {
  // The limit itself is excluded, so the whole number just below it still has a sine.
  EXPECT_FALSE(std::isnan(Apply(kOpSin, kTwo53 - 1)));
  EXPECT_TRUE(std::isnan(Apply(kOpCot, -kTwo53)));
  EXPECT_TRUE(std::isnan(Apply(kOpCot, kTwo53)));
  // The argument is the double nearest pi/4. cot has slope -2 there, so the argument's own
  // rounding shifts the result by less than 1e-16.
  EXPECT_NEAR(static_cast<double>(Apply(kOpCot, 0.7853981633974483)), 1.0, 1e-15);
}

// An argument that is a multiple of pi/2 to the precision it holds gives
// the value there: 0 where the function is 0, infinity (as 1/0) at a pole.
TEST(ApplyFunctionTest, MultiplesOfHalfPiGiveTheirExactValues) {
  // Even rounded to a long double, pi is off by about 5e-20, and its true sine would be of that
  // size. The zeros below therefore need the function to recognize the multiple. ExpectCases also
  // demands +0 for them, even at -3 pi.
  const long double pi = 3.141592653589793238462643383279502884L;
  ExpectCases({
      {"sin(pi)", Apply(kOpSin, pi), 0},
      {"sin(-3 pi)", Apply(kOpSin, -3 * pi), 0},
      {"cos(pi / 2)", Apply(kOpCos, pi / 2), 0},
      {"cos(7 pi / 2)", Apply(kOpCos, 7 * pi / 2), 0},
      {"tan(pi)", Apply(kOpTan, pi), 0},
      {"tan(pi / 2)", Apply(kOpTan, pi / 2), kInf},
      {"tan(-pi / 2)", Apply(kOpTan, -pi / 2), -kInf},
      {"cot(0)", Apply(kOpCot, 0), kInf},
      {"cot(-0)", Apply(kOpCot, -0.0L), -kInf},
      {"cot(pi / 2)", Apply(kOpCot, pi / 2), 0},
      {"sin(-0) keeps its sign", Apply(kOpSin, -0.0L), -0.0L},
  });
  // Checks only that the value is infinite and leaves the sign open.
  EXPECT_TRUE(std::isinf(Apply(kOpCot, pi)));
  // The doubles next to those multiples are ordinary arguments.
  EXPECT_EQ(Apply(kOpSin, std::nextafter(0.0, 1.0)), std::nextafter(0.0, 1.0));
  EXPECT_NE(Apply(kOpSin, std::nextafter(static_cast<double>(pi), 4.0)), 0);
  // One double below pi/2 the tangent is huge, about 3.5e15, but finite: a neighbor of the pole
  // must not be taken for the pole.
  EXPECT_TRUE(std::isfinite(Apply(kOpTan, std::nextafter(static_cast<double>(pi / 2), 0.0))));
}

// cot keeps its digits near its poles. References: the series
// 1/t - t/3 - t^3/45 - 2t^5/945 - ... at t = x - k pi, x the double, in
// 50-digit decimal arithmetic (python3 decimal).
TEST(ApplyFunctionTest, CotangentToTheLastDigitNearItsPoles) {
  // The references belong to the double nearest each x, not to the decimal as written. Near a pole
  // that difference would show in the last digits.
  const struct {
    double x;
    double cot;
  } cases[] = {
      {0.001, 999.99966666664442362563939},
      {3.14159, -376847.99756974103165237611},
      {1e-10, 9999999999.9999996356446935},
  };
  for (const auto& c : cases) {
    const double got = static_cast<double>(Apply(kOpCot, c.x));
    // Allows two steps between neighboring doubles at the reference's size. For -376847.99 a step
    // is about 5.8e-11, so the bound is about 1.2e-10.
    EXPECT_LE(std::fabs(got - c.cot), 2 * std::fabs(std::nextafter(c.cot, 0.0) - c.cot)) << c.x;
  }
}

// Unlike the language's round, which gives 3 for 2.5, ties go to the even number here: 2.5 gives 2
// and 3.5 gives 4. The tie 32767.5 would go to 32768, which does not fit, so it stays at 32767.
// NaN goes to the limit that its sign bit selects.
TEST(RoundToInt16Test, RoundsTiesToEvenAndSaturatesBySign) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float f;
    int expected;
  } cases[] = {
      {2.5f, 2},         {3.5f, 4},         {-2.5f, -2},        {1.4f, 1},
      {-0.6f, -1},       {32767.0f, 32767}, {-32768.0f, -32768}, {32767.5f, 32767},
      {40000.0f, 32767}, {-1e9f, -32768},   {inf, 32767},       {-inf, -32768},
      {nan, 32767},      {-nan, -32768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(RoundToInt16(c.f), c.expected);
  }
}

// Both ends of the range count as inside. NaN and the infinities have classes of their own and are
// not reported as above or below.
TEST(ClassifyTest, SpecialValuesAndRangeLimits) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ClassifyValue(std::nan(""), -1, 1), ValueClass::Undefined);
  EXPECT_EQ(ClassifyValue(inf, -1, 1), ValueClass::PlusInfinity);
  EXPECT_EQ(ClassifyValue(-inf, -1, 1), ValueClass::MinusInfinity);
  EXPECT_EQ(ClassifyValue(-1, -1, 1), ValueClass::Inside);
  EXPECT_EQ(ClassifyValue(1, -1, 1), ValueClass::Inside);
  EXPECT_EQ(ClassifyValue(-1.0000001, -1, 1), ValueClass::Below);
  EXPECT_EQ(ClassifyValue(1.0000001, -1, 1), ValueClass::Above);

  // Only the x range is narrowed. The same -5 is then below in x but inside in y, which shows that
  // each function uses its own axis.
  Axes axes;
  axes.xFrom = 0;
  axes.xTo = 2;
  EXPECT_EQ(ClassifyX(-5, axes), ValueClass::Below);
  EXPECT_EQ(ClassifyY(-5, axes), ValueClass::Inside);
  EXPECT_TRUE(IsSpecial(ClassifyY(inf, axes)));
  // A finite value far outside the axes is still an ordinary one; special means NaN or infinite.
  EXPECT_FALSE(IsSpecial(ClassifyY(1e30, axes)));
}

}  // namespace
}  // namespace plotvane
