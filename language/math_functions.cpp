#include "language/math_functions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "language/expression_code.h"

namespace plotvane {
namespace {


// From 2^53 on neighbouring doubles lie two or more apart, so the argument
// no longer fixes a place within the period: sine, cosine and tangent
// answer "not defined" there.
constexpr double kTrigLimit = 0x1p53;

double AsDouble(long double operand) { return static_cast<double>(operand); }

bool TrigArgumentTooLarge(double x) { return std::fabs(x) >= kTrigLimit; }

// Half the distance from x to the next double away from zero: how far the
// number x stands for may lie from it.
double Rounding(double x) {
  const double a = std::fabs(x);
  return (std::nextafter(a, HUGE_VAL) - a) * 0.5;
}

// A sine, cosine or tangent smaller than the rounding of its argument: the
// argument is a multiple of pi/2 where the function is 0, to the precision
// that it holds (sin(pi) is 0, not the sine of the double next to pi).
bool NoiseOfZero(double value, double x) { return std::fabs(value) < Rounding(x); }

// Half away from zero with the extended-precision sum truncated, so that
// 0.49999999999999994 + 0.5 stays below 1.
long double RoundHalfAway(long double x) {
  if (!std::isfinite(x)) return x;
  return x >= 0 ? std::trunc(x + 0.5L) : std::trunc(x - 0.5L);
}

}  // namespace

long double Power(long double b, long double e) {
  // Exactly an integer of the 16-bit range? Tested through double, whose
  // conversion to int is cheap, unlike that of the extended format.
  const double ed = static_cast<double>(e);
  if (ed == e && ed >= -32768 && ed <= 32767 && static_cast<double>(static_cast<int>(ed)) == ed)
    return IntegerPower(b, static_cast<int>(ed));
  if (b > 0) return std::exp2(e * std::log2(b));
  if (b == 0) return std::signbit(e) ? std::numeric_limits<long double>::infinity() : 0.0L;
  return kNotDefined;  // negative base with a fractional or huge exponent, or NaN
}

namespace {

double Ln(double x) { return std::log(x); }
double Lg(double x) { return std::log10(x); }
double Exp(double x) { return std::exp(x); }
double Sin(double x) {
  if (TrigArgumentTooLarge(x)) return kNotDefined;
  const double v = std::sin(x);
  return v != 0 && NoiseOfZero(v, x) ? 0.0 : v;
}
double Cos(double x) {
  if (TrigArgumentTooLarge(x)) return kNotDefined;
  const double v = std::cos(x);
  return NoiseOfZero(v, x) ? 0.0 : v;
}
// At a pole (the cosine is noise) the tangent is infinite as 1/0 is, with
// the sign of the library's result.
double Tan(double x) {
  if (TrigArgumentTooLarge(x)) return kNotDefined;
  const double v = std::tan(x);
  if (v != 0 && NoiseOfZero(v, x)) return 0.0;
  if (NoiseOfZero(1 / v, x)) return std::copysign(HUGE_VAL, v);
  return v;
}
// 1 / tan: infinite at the multiples of pi (1 / 0 at 0 itself), 0 at the
// poles of the tangent, and to the last digit close to its own poles.
long double Cot(double x) {
  if (TrigArgumentTooLarge(x)) return kNotDefined;
  if (x == 0) return 1 / static_cast<long double>(x);
  const double t = std::tan(x);
  if (NoiseOfZero(t, x)) return std::copysign(HUGE_VALL, t);
  if (NoiseOfZero(1 / t, x)) return 0;
  return 1 / static_cast<long double>(t);
}
double Arcsin(double x) { return std::asin(x); }
double Arccos(double x) { return std::acos(x); }
double Arctan(double x) { return std::atan(x); }
double Sinh(double x) { return std::sinh(x); }
double Cosh(double x) { return std::cosh(x); }
double Tanh(double x) { return std::tanh(x); }
double NotDefined(double) { return kNotDefined; }

}  // namespace

DoubleFunction DoubleFunctionOf(std::uint8_t opcode) {
  switch (opcode) {
    case kOpLn: return Ln;
    case kOpLg:
    case kOpLog: return Lg;
    case kOpExp: return Exp;
    case kOpSin: return Sin;
    case kOpCos: return Cos;
    case kOpTan: return Tan;
    case kOpArcsin: return Arcsin;
    case kOpArccos: return Arccos;
    case kOpArctan: return Arctan;
    case kOpSinh: return Sinh;
    case kOpCosh: return Cosh;
    case kOpTanh: return Tanh;
    default: return NotDefined;
  }
}

double ApplyDoubleFunction(std::uint8_t opcode, double x) { return DoubleFunctionOf(opcode)(x); }

long double ApplyFunction(std::uint8_t opcode, long double operand) {
  if (TakesDoubleArgument(opcode)) return ApplyDoubleFunction(opcode, AsDouble(operand));
  switch (opcode) {
    case kOpNegate: return -operand;
    case kOpSquare: return operand * operand;
    case kOpSqrt:
    case kOpSquareRoot: return std::sqrt(operand);  // NaN below 0, -0 stays -0
    case kOpRound:
    case kOpRound2: return RoundHalfAway(operand);
    case kOpMagnitude:
    case kOpAbs: return std::fabs(operand);
    case kOpAntilog: return Power(10.0L, operand);
    case kOpCot: return Cot(AsDouble(operand));
    case kOpLine: return operand >= 0 && operand <= 1 ? 1.0L : kNotDefined;
    default: return kNotDefined;  // not a one-operand opcode; the compiler never writes it
  }
}

std::int16_t RoundToInt16(float f) {
  const float rounded = std::nearbyint(f);
  if (rounded >= -32768.0f && rounded <= 32767.0f) return static_cast<std::int16_t>(rounded);
  return std::signbit(f) ? std::numeric_limits<std::int16_t>::min()
                         : std::numeric_limits<std::int16_t>::max();
}

ValueClass ClassifyValue(double v, double from, double to) {
  if (std::isnan(v)) return ValueClass::Undefined;
  if (std::isinf(v)) return v < 0 ? ValueClass::MinusInfinity : ValueClass::PlusInfinity;
  if (v < from) return ValueClass::Below;
  if (v > to) return ValueClass::Above;
  return ValueClass::Inside;
}

}  // namespace plotvane
