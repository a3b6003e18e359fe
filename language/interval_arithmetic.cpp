// The four rules and the power operator on intervals. Products and
// quotients take the extremes over the corners (each is monotone in either
// operand); a divisor that reaches 0 gives a pole.
#include <algorithm>
#include <cmath>
#include <limits>

#include "language/interval_arithmetic.h"
#include "language/math_functions.h"

namespace plotvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// What both operands carry over to a result.
Interval Joined(const Interval& a, const Interval& b, double lo, double hi) {
  Interval r = Interval::Between(lo, hi);
  r.maybeUndefined = a.maybeUndefined || b.maybeUndefined;
  r.continuous = a.continuous && b.continuous;
  return r;
}

Interval NowhereFrom(const Interval& a, const Interval& b) {
  Interval r = Interval::Nowhere();
  r.continuous = a.continuous && b.continuous;
  return r;
}

// Over the corners of a x b.
template <typename Down, typename Up>
Interval Corners(const Interval& a, const Interval& b, Down down, Up up) {
  const double lo = std::min({down(a.lo, b.lo), down(a.lo, b.hi), down(a.hi, b.lo), down(a.hi, b.hi)});
  const double hi = std::max({up(a.lo, b.lo), up(a.lo, b.hi), up(a.hi, b.lo), up(a.hi, b.hi)});
  return Joined(a, b, lo, hi);
}

// a / b for a divisor with 0 at one end (at its lower end when
// `zeroBelow`): the quotients run out to an infinity on one side.
Interval DivideByTouchingZero(const Interval& a, const Interval& b, bool zeroBelow) {
  const double end = zeroBelow ? b.hi : b.lo;
  double lo = -kInf, hi = kInf;
  const bool positiveQuotients = (a.lo >= 0) == zeroBelow;
  if (a.lo >= 0 || a.hi <= 0) {
    const double near = a.lo >= 0 ? a.lo : a.hi;  // the dividend nearest 0
    if (positiveQuotients) lo = DivideDown(near, end);
    else hi = DivideUp(near, end);
  }
  Interval r = Joined(a, b, lo, hi);
  r.maybeUndefined = true;
  return r;
}

// |b| ^ n for bounds of |b| (0 <= m), multiplied out by squaring with
// every step rounded the same way.
double WholePowerBound(double m, int n, bool up) {
  double result = 1, square = m;
  for (unsigned bits = static_cast<unsigned>(n);;) {
    if (bits & 1u) result = up ? MultiplyUp(result, square) : MultiplyDown(result, square);
    bits >>= 1;
    if (bits == 0) return result;
    square = up ? MultiplyUp(square, square) : MultiplyDown(square, square);
  }
}

// b ^ n for a whole n > 0: odd powers keep the order, even ones the
// order of |b|.
Interval PositiveWholePower(const Interval& b, int n) {
  if (n % 2 == 1) {
    const double lo = b.lo >= 0 ? WholePowerBound(b.lo, n, false) : -WholePowerBound(-b.lo, n, true);
    const double hi = b.hi >= 0 ? WholePowerBound(b.hi, n, true) : -WholePowerBound(-b.hi, n, false);
    return Joined(b, b, lo, hi);
  }
  const double small = b.lo > 0 ? b.lo : (b.hi < 0 ? -b.hi : 0.0);
  const double large = std::max(std::fabs(b.lo), std::fabs(b.hi));
  return Joined(b, b, WholePowerBound(small, n, false), WholePowerBound(large, n, true));
}

Interval WholePower(const Interval& b, int n) {
  if (n > 0) return PositiveWholePower(b, n);
  if (n < 0) return IntervalDivide(Interval::Point(1), PositiveWholePower(b, -n));
  // b ^ 0 is 1 but at b = 0, where it is not defined.
  if (b.lo == 0 && b.hi == 0) return NowhereFrom(b, b);
  Interval one = Joined(b, b, 1, 1);
  one.maybeUndefined = one.maybeUndefined || b.Contains(0);
  return one;
}

// b ^ e of a positive base, from extended precision; 0 ^ e its limit
// (0 for e > 0, infinite for e < 0, where it is not defined).
Interval CornerPower(double b, double e) {
  if (b == 0) return Interval::Point(e > 0 ? 0.0 : kInf);
  return AroundExtended(std::pow(static_cast<long double>(b), static_cast<long double>(e)));
}

// b ^ e over the positive bases of the box; a negative base has a value
// only at whole exponents, which an exponent interval may hold.
Interval RealPower(const Interval& b, const Interval& e) {
  const double bLo = std::max(b.lo, 0.0);
  double lo = kInf, hi = -kInf;
  if (b.hi >= 0) {
    for (const double bb : {bLo, b.hi}) {
      for (const double ee : {e.lo, e.hi}) {
        const Interval c = CornerPower(bb, ee);
        lo = std::min(lo, c.lo);
        hi = std::max(hi, c.hi);
      }
    }
  }
  Interval r = Joined(b, e, lo, hi);
  const bool wholeExponentInside = std::floor(e.hi) >= e.lo;
  if (b.lo < 0 && wholeExponentInside) {
    double m = 0;
    for (const double bb : {-b.lo, b.hi < 0 ? -b.hi : 0.0}) {
      for (const double ee : {e.lo, e.hi}) m = std::max(m, CornerPower(bb, ee).hi);
    }
    r = Joined(b, e, std::min(lo, -m), std::max(hi, m));  // with the positive bases' values
    r.continuous = false;
  }
  r.maybeUndefined = r.maybeUndefined || b.lo < 0 || (bLo == 0 && e.lo <= 0);
  if (b.hi < 0 && !wholeExponentInside) return NowhereFrom(b, e);
  return r;
}

}  // namespace

Interval Interval::Point(double v) { return std::isnan(v) ? Nowhere() : Between(v, v); }

Interval Interval::Between(double lo, double hi) {
  Interval r;
  r.lo = lo;
  r.hi = hi;
  return r;
}

Interval Interval::Nowhere() {
  Interval r;
  r.maybeUndefined = true;
  return r;
}

Interval IntervalAdd(const Interval& a, const Interval& b) {
  if (a.Empty() || b.Empty()) return NowhereFrom(a, b);
  return Joined(a, b, AddDown(a.lo, b.lo), AddUp(a.hi, b.hi));
}

Interval IntervalSubtract(const Interval& a, const Interval& b) {
  if (a.Empty() || b.Empty()) return NowhereFrom(a, b);
  return Joined(a, b, AddDown(a.lo, -b.hi), AddUp(a.hi, -b.lo));
}

Interval IntervalMultiply(const Interval& a, const Interval& b) {
  if (a.Empty() || b.Empty()) return NowhereFrom(a, b);
  return Corners(a, b, MultiplyDown, MultiplyUp);
}

// A divisor of only 0 has no quotient; one with 0 inside it, a pole.
Interval IntervalDivide(const Interval& a, const Interval& b) {
  if (a.Empty() || b.Empty() || (b.lo == 0 && b.hi == 0)) return NowhereFrom(a, b);
  if (b.lo > 0 || b.hi < 0) return Corners(a, b, DivideDown, DivideUp);
  if (a.lo == 0 && a.hi == 0) {
    Interval zero = Joined(a, b, 0, 0);
    zero.maybeUndefined = true;
    return zero;
  }
  if (b.lo == 0) return DivideByTouchingZero(a, b, true);
  if (b.hi == 0) return DivideByTouchingZero(a, b, false);
  Interval r = Joined(a, b, -kInf, kInf);
  r.maybeUndefined = true;
  r.continuous = false;
  return r;
}

Interval IntervalPower(const Interval& base, const Interval& exponent) {
  if (base.Empty() || exponent.Empty()) return NowhereFrom(base, exponent);
  if (exponent.lo == exponent.hi && WholeExponent(exponent.lo)) {
    Interval r = WholePower(base, static_cast<int>(exponent.lo));
    r.maybeUndefined = r.maybeUndefined || exponent.maybeUndefined;
    r.continuous = r.continuous && exponent.continuous;
    return r;
  }
  return RealPower(base, exponent);
}

}  // namespace plotvane
