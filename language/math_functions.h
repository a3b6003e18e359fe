// What every operation of the language yields, including at the edges of
// its domain. Nothing here traps or reports: results are IEEE values.
#pragma once

#include <cstdint>
#include <limits>

#include "language/shared_types.h"

namespace plotvane {

// The value of whatever is not defined where it is asked: a quiet NaN,
// shown as no value.
constexpr double kNotDefined = std::numeric_limits<double>::quiet_NaN();
// pi to the precision of the extended intermediates.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// b ^ e: integer exponents in the 16-bit range by repeated squaring,
// others as 2^(e * log2 b) in extended precision.
long double Power(long double b, long double e);

// b ^ n for an exponent n of the 16-bit range: the bits of |n| from the
// lowest, the running square multiplied in where a bit is 1; 0 ^ 0 is not
// defined.
inline long double IntegerPower(long double b, int n) {
  if (n == 0) return b != 0 ? 1.0L : __builtin_nanl("");
  unsigned bits = static_cast<unsigned>(n < 0 ? -n : n);
  long double result = 1.0L;
  long double square = b;
  for (;;) {
    if (bits & 1u) result *= square;
    bits >>= 1;
    if (bits == 0) break;
    square *= square;
  }
  return n < 0 ? 1.0L / result : result;
}

// Whether a power with this exponent is multiplied out by IntegerPower.
inline bool WholeExponent(double e) {
  return e >= -32768 && e <= 32767 && static_cast<double>(static_cast<int>(e)) == e;
}

// The power operator of the language: a whole exponent of the 16-bit range
// is multiplied out, every other power goes to Power.
inline long double PowerOperator(long double b, long double e) {
  const double ed = static_cast<double>(e);
  if (ed == e && WholeExponent(ed)) return IntegerPower(b, static_cast<int>(ed));
  return Power(b, e);
}

// The one-operand operations, opcodes 12..35 (negation, square and the
// function keywords).
long double ApplyFunction(std::uint8_t opcode, long double operand);

// The functions computed by the double library functions (ln, lg, log, exp,
// sin, cos, tan, the inverse and the hyperbolic functions): their operand
// goes in as a double.
inline bool TakesDoubleArgument(std::uint8_t opcode) {
  return (opcode >= 20 && opcode <= 23) || (opcode >= 25 && opcode <= 27) || (opcode >= 29 && opcode <= 34);
}
double ApplyDoubleFunction(std::uint8_t opcode, double operand);
// The function of one such opcode, for callers that choose it once and call
// it many times; it computes what ApplyDoubleFunction does.
using DoubleFunction = double (*)(double);
DoubleFunction DoubleFunctionOf(std::uint8_t opcode);

// Round to nearest, ties to even; outside the 16-bit range or NaN gives
// 32767 or -32768 by the sign bit of f.
std::int16_t RoundToInt16(float f);

enum class ValueClass : int {
  Inside = 0,
  Below = 1,
  Above = 2,
  MinusInfinity = 5,
  PlusInfinity = 6,
  Undefined = 7,
};

ValueClass ClassifyValue(double v, double from, double to);
inline ValueClass ClassifyX(double v, const Axes& axes) { return ClassifyValue(v, axes.xFrom, axes.xTo); }
inline ValueClass ClassifyY(double v, const Axes& axes) { return ClassifyValue(v, axes.yFrom, axes.yTo); }
// Infinite or not defined: the classes callers treat as special values.
inline bool IsSpecial(ValueClass c) { return static_cast<int>(c) > 3; }

}  // namespace plotvane
