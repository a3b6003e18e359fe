// The one-operand functions on intervals. Monotone functions take their
// bounds at the ends; the periodic ones add the extremes and poles that
// fall inside; each keeps to its domain, saying so where the box leaves it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "language/interval_arithmetic.h"
#include "language/math_functions.h"

namespace plotvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Where the language's sine, cosine and tangent stop having a value.
constexpr double kTrigLimit = 0x1p53;

using Extended = long double (*)(long double);

// f at a point. At 0 every function here whose value is a double has it
// exactly (0 for the odd ones, 1 for exp, cos and cosh).
Interval At(Extended f, double x) { return AroundExtended(f(x), x == 0); }

Interval WithFlags(Interval r, const Interval& a) {
  r.maybeUndefined = r.maybeUndefined || a.maybeUndefined;
  r.continuous = r.continuous && a.continuous;
  return r;
}

Interval Increasing(Extended f, const Interval& a) {
  return WithFlags(Interval::Between(At(f, a.lo).lo, At(f, a.hi).hi), a);
}

Interval Decreasing(Extended f, const Interval& a) {
  return WithFlags(Interval::Between(At(f, a.hi).lo, At(f, a.lo).hi), a);
}

// a cut to [lo, hi], the domain of a function: points outside it have no
// value.
Interval InDomain(const Interval& a, double lo, double hi) {
  Interval r = a;
  if (a.lo < lo || a.hi > hi) r.maybeUndefined = true;
  r.lo = std::max(a.lo, lo);
  r.hi = std::min(a.hi, hi);
  if (r.Empty()) return Interval::Nowhere();
  return r;
}

long double Exp10(long double x) { return std::pow(10.0L, x); }
long double Lg(long double x) { return std::log10(x); }
long double Ln(long double x) { return std::log(x); }
long double Cot(long double x) { return 1 / std::tan(x); }

// A logarithm: no value at 0 and below (the language's -inf at 0 is no
// number to draw), exact at 1.
Interval Logarithm(Extended f, const Interval& a) {
  Interval r = InDomain(a, 0, kInf);
  if (r.Empty() || r.hi == 0) return Interval::Nowhere();
  if (r.lo == 0) r.maybeUndefined = true;
  const double lo = r.lo == 0 ? -kInf : AroundExtended(f(r.lo), r.lo == 1).lo;
  return WithFlags(Interval::Between(lo, AroundExtended(f(r.hi), r.hi == 1).hi), r);
}

// Whether a point offset + k * pi, for a whole k, may lie in [lo, hi]: the
// smallest and largest such k (first > last: none). Reckoned in extended
// precision with a margin, so that a point on an end is never missed.
struct Multiples {
  long double first, last;
};
Multiples MultiplesOfPiIn(double lo, double hi, long double offset) {
  const long double a = (lo - offset) / kPi, b = (hi - offset) / kPi;
  const long double margin = 1e-9L + std::max(std::fabs(a), std::fabs(b)) * 0x1p-50L;
  return {std::ceil(a - margin), std::floor(b + margin)};
}

bool IsEven(long double k) { return std::fmod(k, 2.0L) == 0; }

// sin (offset pi/2: its extremes at pi/2 + k pi, a maximum for even k) and
// cos (offset 0).
Interval SineLike(Extended f, const Interval& box, long double offset) {
  const Interval a = InDomain(box, -kTrigLimit, kTrigLimit);
  if (a.Empty()) return a;
  const Interval atLo = At(f, a.lo), atHi = At(f, a.hi);
  double lo = std::min(atLo.lo, atHi.lo), hi = std::max(atLo.hi, atHi.hi);
  const Multiples k = MultiplesOfPiIn(a.lo, a.hi, offset);
  if (k.last >= k.first + 1) {
    lo = -1;
    hi = 1;
  } else if (k.last == k.first && IsEven(k.first)) {
    hi = 1;
  } else if (k.last == k.first) {
    lo = -1;
  }
  return WithFlags(Interval::Between(std::max(lo, -1.0), std::min(hi, 1.0)), a);
}

// tan (poles at pi/2 + k pi, rising between) and cot (poles at k pi,
// falling between).
Interval TangentLike(Extended f, const Interval& box, long double poles, bool rising) {
  const Interval a = InDomain(box, -kTrigLimit, kTrigLimit);
  if (a.Empty()) return a;
  const Multiples k = MultiplesOfPiIn(a.lo, a.hi, poles);
  if (k.last >= k.first) {
    Interval r = WithFlags(Interval::Between(-kInf, kInf), a);
    r.maybeUndefined = true;
    r.continuous = false;
    return r;
  }
  return rising ? Increasing(f, a) : Decreasing(f, a);
}

Interval Square(const Interval& a) {
  const double small = a.lo > 0 ? a.lo : (a.hi < 0 ? -a.hi : 0.0);
  const double large = std::max(std::fabs(a.lo), std::fabs(a.hi));
  return WithFlags(Interval::Between(MultiplyDown(small, small), MultiplyUp(large, large)), a);
}

Interval Magnitude(const Interval& a) {
  const double small = a.lo > 0 ? a.lo : (a.hi < 0 ? -a.hi : 0.0);
  return WithFlags(Interval::Between(small, std::max(std::fabs(a.lo), std::fabs(a.hi))), a);
}

// The square root's own rounding is exact to the half unit, its error's
// sign read off the square of the result.
Interval SquareRoot(const Interval& box) {
  const Interval a = InDomain(box, 0, kInf);
  if (a.Empty()) return a;
  const double lo = std::sqrt(a.lo), hi = std::sqrt(a.hi);
  const double loDown = std::isinf(lo) || std::fma(lo, lo, -a.lo) <= 0 ? lo : std::nextafter(lo, 0.0);
  const double hiUp = std::isinf(hi) || std::fma(hi, hi, -a.hi) >= 0 ? hi : std::nextafter(hi, kInf);
  return WithFlags(Interval::Between(loDown, hiUp), a);
}

// round's steps: one value, or a jump inside.
Interval Rounded(const Interval& a) {
  Interval r = WithFlags(Interval::Between(static_cast<double>(ApplyFunction(kOpRound, a.lo)),
                                           static_cast<double>(ApplyFunction(kOpRound, a.hi))),
                         a);
  if (r.lo != r.hi) r.continuous = false;
  return r;
}

// line: 1 on [0, 1], no value elsewhere.
Interval Line(const Interval& box) {
  const Interval a = InDomain(box, 0, 1);
  if (a.Empty()) return a;
  return WithFlags(Interval::Between(1, 1), a);
}

Interval HyperbolicCosine(const Interval& a) {
  if (a.lo >= 0) return Increasing(coshl, a);
  if (a.hi <= 0) return Decreasing(coshl, a);
  const double hi = std::max(At(coshl, a.lo).hi, At(coshl, a.hi).hi);
  return WithFlags(Interval::Between(1, hi), a);
}

Interval Bounded(Extended f, const Interval& box, double lo, double hi, bool rising) {
  const Interval a = InDomain(box, lo, hi);
  if (a.Empty()) return a;
  return rising ? Increasing(f, a) : Decreasing(f, a);
}

}  // namespace

Interval IntervalFunction(std::uint8_t opcode, const Interval& a) {
  if (a.Empty()) return Interval::Nowhere();
  switch (opcode) {
    case kOpNegate: return WithFlags(Interval::Between(-a.hi, -a.lo), a);
    case kOpSquare: return Square(a);
    case kOpSqrt:
    case kOpSquareRoot: return SquareRoot(a);
    case kOpRound:
    case kOpRound2: return Rounded(a);
    case kOpMagnitude:
    case kOpAbs: return Magnitude(a);
    case kOpLn: return Logarithm(Ln, a);
    case kOpLg:
    case kOpLog: return Logarithm(Lg, a);
    case kOpExp: return Increasing(expl, a);
    case kOpAntilog: return Increasing(Exp10, a);
    case kOpSin: return SineLike(sinl, a, kPi / 2);
    case kOpCos: return SineLike(cosl, a, 0);
    case kOpTan: return TangentLike(tanl, a, kPi / 2, true);
    case kOpCot: return TangentLike(Cot, a, 0, false);
    case kOpArcsin: return Bounded(asinl, a, -1, 1, true);
    case kOpArccos: return Bounded(acosl, a, -1, 1, false);
    case kOpArctan: return Increasing(atanl, a);
    case kOpSinh: return Increasing(sinhl, a);
    case kOpCosh: return HyperbolicCosine(a);
    case kOpTanh: return Increasing(tanhl, a);
    case kOpLine: return Line(a);
    default: return Interval::Nowhere();  // the compiler never writes another opcode
  }
}

}  // namespace plotvane
