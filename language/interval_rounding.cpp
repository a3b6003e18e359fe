// Outward rounding without switching the processor's rounding mode: each
// operation is done to nearest, and its exact error (from the sum's two
// parts, or an fma) says on which side of the true value the result lies.
#include <cmath>
#include <limits>

#include "language/interval_arithmetic.h"

namespace plotvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Below this a product's error is no longer exact in an fma.
constexpr double kSmallestExactProduct = 0x1p-968;

double Down(double v) { return std::nextafter(v, -kInf); }
double Up(double v) { return std::nextafter(v, kInf); }

// The bound of an operation on two finite doubles whose rounded result is
// r and whose true result is r + error (error's sign alone counts); a NaN
// error (an overflow) leaves only the sign of r to go by.
double BoundDown(double r, double error) {
  if (std::isnan(r)) return -kInf;
  if (std::isinf(r)) return r > 0 ? std::numeric_limits<double>::max() : r;
  return error < 0 || std::isnan(error) ? Down(r) : r;
}
double BoundUp(double r, double error) {
  if (std::isnan(r)) return kInf;
  if (std::isinf(r)) return r < 0 ? std::numeric_limits<double>::lowest() : r;
  return error > 0 || std::isnan(error) ? Up(r) : r;
}

// The error of a + b, exactly (Knuth's two-sum).
double SumError(double a, double b, double s) {
  const double bb = s - a;
  return (a - (s - bb)) + (b - bb);
}

double ProductError(double a, double b, double p) {
  if (std::fabs(p) < kSmallestExactProduct && p != 0) return std::numeric_limits<double>::quiet_NaN();
  return std::fma(a, b, -p);
}

// The sign of a / b - q, from the exact remainder a - q * b.
double QuotientError(double a, double b, double q) {
  if (std::fabs(q) < kSmallestExactProduct && q != 0) return std::numeric_limits<double>::quiet_NaN();
  const double remainder = std::fma(-q, b, a);
  return b < 0 ? -remainder : remainder;
}

// An infinite operand: the result is exact or a limit (0 * inf of two
// intervals is 0: the finite values times 0).
bool Infinite(double a, double b) { return std::isinf(a) || std::isinf(b); }

}  // namespace

double AddDown(double a, double b) {
  const double s = a + b;
  if (Infinite(a, b)) return std::isnan(s) ? -kInf : s;
  return BoundDown(s, SumError(a, b, s));
}

double AddUp(double a, double b) {
  const double s = a + b;
  if (Infinite(a, b)) return std::isnan(s) ? kInf : s;
  return BoundUp(s, SumError(a, b, s));
}

double MultiplyDown(double a, double b) {
  if (a == 0 || b == 0) return 0;
  const double p = a * b;
  return Infinite(a, b) ? p : BoundDown(p, ProductError(a, b, p));
}

double MultiplyUp(double a, double b) {
  if (a == 0 || b == 0) return 0;
  const double p = a * b;
  return Infinite(a, b) ? p : BoundUp(p, ProductError(a, b, p));
}

// The divisor is never 0 here; inf / inf stands for any positive quotient.
double DivideDown(double a, double b) {
  const double q = a / b;
  if (Infinite(a, b)) return std::isnan(q) ? (std::signbit(a) != std::signbit(b) ? -kInf : 0.0) : q;
  return BoundDown(q, QuotientError(a, b, q));
}

double DivideUp(double a, double b) {
  const double q = a / b;
  if (Infinite(a, b)) return std::isnan(q) ? (std::signbit(a) != std::signbit(b) ? 0.0 : kInf) : q;
  return BoundUp(q, QuotientError(a, b, q));
}

Interval AroundExtended(long double v, bool exact) {
  if (std::isnan(v)) return Interval::Between(-kInf, kInf);
  const double d = static_cast<double>(v);
  if (exact && d == v) return Interval::Point(d);
  return Interval::Between(Down(d), Up(d));
}

}  // namespace plotvane
