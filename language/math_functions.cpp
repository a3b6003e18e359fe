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

// The cotangent is the tangent of the distance from this double value of pi/2.
constexpr double kHalfPi = 1.5707963267948966;

double AsDouble(long double operand) { return static_cast<double>(operand); }

bool TrigArgumentTooLarge(double x) { return std::fabs(x) >= kTrigLimit; }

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
double Sin(double x) { return TrigArgumentTooLarge(x) ? kNotDefined : std::sin(x); }
double Cos(double x) { return TrigArgumentTooLarge(x) ? kNotDefined : std::cos(x); }
double Tan(double x) { return TrigArgumentTooLarge(x) ? kNotDefined : std::tan(x); }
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
    case kOpCot: {
      // The distance from pi/2 is taken in extended precision.
      const double x = AsDouble(kHalfPi - operand);
      return TrigArgumentTooLarge(x) ? kNotDefined : std::tan(x);
    }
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
