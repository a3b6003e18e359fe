#include "equations/root_finder.h"

#include <algorithm>
#include <optional>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "equations/curve_kind.h"
#include "equations/shortest_decimal.h"
#include "language/dual_evaluator.h"
#include "language/evaluator.h"
#include "language/letters.h"

namespace plotvane {
namespace {

constexpr int kBracketIterations = 100;
constexpr int kBracketBisections = 7;   // per bracket iteration
// Halvings that take any bracket down to neighbouring doubles (counted in
// doubles, there are fewer than 2^64 between any two).
constexpr int kFullBisections = 65;
constexpr int kMinimumIterations = 100;  // golden sections of a touching-root bracket
constexpr long double kGoldenSection = 0.381966011250105151795L;  // (3 - sqrt(5)) / 2
constexpr long double kRoundingAllowance = 2;
// A value misses the target by rounding alone when it is off by no more
// than this many units of the last place of a double.
constexpr long double kMeetUlps = 2;
// A sign change between neighbouring doubles is a root when |g| there has
// fallen this far below its value at the scan points; at a pole it grows.
constexpr long double kCrossingShrink = 1e-6L;
// A touching curve meets the target when its lowest |g| is within this many
// units of the last place of the size of its values.
constexpr long double kTouchUlps = 4;
// Past a root the scan goes on this many steps to the right of it.
constexpr double kPastRoot = 1e-6;

// Infinite, not a number, or so small that it has lost its precision.
bool IsUndefined(long double v) {
  switch (std::fpclassify(v)) {
    case FP_NAN:
    case FP_INFINITE:
    case FP_SUBNORMAL:
      return true;
    default:
      return false;
  }
}

// The doubles in their order as integers: neighbouring doubles have
// neighbouring keys, -0 and +0 the same.
std::int64_t OrderKey(double x) {
  std::int64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
}

double FromOrderKey(std::int64_t key) {
  const std::int64_t bits = key < 0 ? (-key) | std::numeric_limits<std::int64_t>::min() : key;
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The double halfway in count between a and b: a bracket halved this way
// reaches neighbouring doubles within 64 halvings even where it spans zero
// or many powers of two.
double CountMidpoint(double a, double b) {
  const std::int64_t ka = OrderKey(a), kb = OrderKey(b);
  return FromOrderKey(ka / 2 + kb / 2 + (ka % 2 + kb % 2) / 2);
}

// Halves the bracket [in, out] until its ends are neighbouring doubles:
// `inside` holds at `in` and not at `out`.
template <typename Inside>
void Narrow(double& in, double& out, Inside inside) {
  for (int i = 0; i < kFullBisections; ++i) {
    const double mid = CountMidpoint(in, out);
    if (mid == in || mid == out) return;
    if (inside(mid)) {
      in = mid;
    } else {
      out = mid;
    }
  }
}

// The scan of one FindRoots call. g(x) = f(x) - c; the left point of the
// current interval is (xPrev, gPrev), the right one (xCur, gCur), and x is
// the scan position.
class RootScan {
 public:
  RootScan(double lo, double hi, double c, double step, double tol, double* out, int maxN,
           RootFunction f)
      : from_(lo), lo_(lo), hi_(hi), c_(c), step_(step), tol_(tol), out_(out), maxN_(maxN), f_(f),
        xTol_(step * 1e-7), fTol_(tol * 100), hiExt_(hi + step) {}

  RootResult Run();
  // Values computed ahead leave the letters of the batch's last run: one
  // more run gives them those of the last value the scan used.
  void SettleLetters() {
    if (!settled_) G(aheadLast_);
  }

 private:
  long double G(double x) const {
    settled_ = true;
    return f_(x) - c_;
  }
  // g at a scan position: the scan positions that follow are computed ahead
  // in one batch where the function allows it, and served from there.
  long double ScanG(double x);
  bool Defined(double x) const { return !IsUndefined(G(x)); }
  bool OnTarget(double x) const { return G(x) == 0; }
  // g is the target missed by no more than the rounding of the curve's value.
  bool MeetsTarget(long double g) const {
    if (IsUndefined(g)) return false;
    return g == 0 || std::fabs(g) <= kMeetUlps * std::numeric_limits<double>::epsilon() *
                                          std::max(std::fabs(static_cast<long double>(c_)), std::fabs(g + c_));
  }
  // Where |g| is lowest at x without a sign change: whether the curve meets
  // the target there, within the rounding of its value or of x itself.
  // `scale` is the size of the values the curve is made of.
  bool Touches(double x, long double gx, long double scale) const;
  // The size of the curve's values over [a, b], and at 0, where a
  // polynomial shows its constant term: the rounding of the numbers the
  // curve is made of is relative to it.
  long double ValueScale(double a, double b) const;
  // Of a, b and the shortest decimal between them, the one with the lowest
  // |g| (the decimal when no higher).
  double Lowest(double a, double b, long double& gLowest) const;
  // A root where g is exactly 0 on a short stretch around x: a hole or an
  // open end inside the stretch makes it a limit the curve never reaches.
  bool LimitAtHole(double x) const;
  // Moves the scan position one step on; false when it no longer moves
  // (a step too small for the magnitude of the position).
  bool Advance();
  // Where the defined region ends between a defined and an undefined
  // point, to full precision; returns a defined point. `closed`: the curve
  // is defined at the shortest decimal there, so the edge is a point of the
  // curve and not a limit at an open end.
  double DefinedEdge(double good, double bad, bool& closed) const;
  // The left point is undefined: walks on by steps until the function is
  // defined again and makes the edge found there the new left point.
  bool ResumeAfterGap();
  void RefineBracket(double a, long double ga, double b, long double gb);
  void Refine();
  void RefineBracket();
  void Bisect(double& same, long double& gSame, double& other, long double& gOther);
  void Converged(long double scanLowest);
  void TouchingSearch();
  void SearchInterval(bool closedEdgeAhead);
  // By the exact derivative, where there is one: g moves towards 0 at x.
  bool HeadsForTarget(double x, long double gx) const {
    const long double slope = f_.Slope(x);
    return gx != 0 && (gx > 0 ? slope < 0 : slope > 0);
  }
  // The touching-root search by the exact derivative; false when the
  // function has none there.
  bool SlopeSearch(double a, double m, double b, long double s);
  // s * g heads for the target from `from` towards `across` and jumps back
  // on the way (a pole, where the curve runs off to infinity): the last
  // stretch before the jump, where it may have crossed the target.
  bool PoleSearch(double from, double across, long double s);
  void SplitAt(double a, double p, double b, long double s);
  void Offer(double x, long double gx) { Offer(x, gx, x - xTol_, x + xTol_, fTol_); }
  void Offer(double x, long double gx, double lo, double hi, long double allowed);
  void Candidate(double x, long double gx, long double allowed);
  double StretchEnd(double inside, double direction, double limit) const;
  void MovePastRoot(double root);
  void Finish(RootResult result) {
    done_ = true;
    result_ = result;
  }

  const double from_;  // lo as given; lo_ moves to where f is first defined
  double lo_, hi_, c_, step_, tol_;
  double* out_;
  int maxN_;
  RootFunction f_;
  const double xTol_, fTol_, hiExt_;

  // The scan values computed ahead, and whether the letters are still the
  // batch's rather than those of the last value asked for, aheadLast_.
  std::array<double, kMostAhead> aheadX_{};
  std::array<long double, kMostAhead> aheadG_{};
  int aheadNext_ = 0, aheadCount_ = 0, aheadSize_ = 8;
  double aheadLast_ = 0;
  mutable bool settled_ = true;

  double xPrev_ = 0, xCur_ = 0, x_ = 0;
  long double gPrev_ = 0, gCur_ = 0;
  int n_ = 0;
  bool decreasing_ = false;  // |g| fell over the last interval
  bool rootBefore_ = false;  // the last interval ended with a root
  bool edgeBehind_ = false;  // xPrev is where the defined region begins
  bool edgeClosed_ = false;  // and the curve is defined there
  double intervalEnd_ = 0;   // the scan position of the current interval
  int moves_ = 0;            // how often the scan moved past a root
  bool done_ = false;
  RootResult result_ = 0;
};

long double RootScan::ScanG(double x) {
  // Compared bit for bit: -0 and +0 are different arguments.
  if (aheadNext_ < aheadCount_ && std::memcmp(&aheadX_[aheadNext_], &x, sizeof x) == 0) {
    settled_ = false;
    aheadLast_ = x;
    return aheadG_[aheadNext_++];
  }
  aheadNext_ = aheadCount_ = 0;
  if (!f_.RunsAhead()) return G(x);
  // The positions Advance would reach, up to the end of the scan. The batch
  // grows while the scan goes on undisturbed.
  double p = x;
  for (;;) {
    aheadX_[aheadCount_++] = p;
    const double next = p + step_;
    if (aheadCount_ == aheadSize_ || !(next > p) || next > hiExt_) break;
    p = next;
  }
  aheadSize_ = std::min(2 * aheadSize_, kMostAhead);
  f_.RunAhead(aheadX_.data(), aheadCount_, aheadG_.data());
  for (int i = 0; i < aheadCount_; ++i) aheadG_[i] -= c_;
  return ScanG(x);
}

bool RootScan::Advance() {
  const double next = x_ + step_;
  if (!(next > x_)) return false;
  x_ = next;
  return true;
}

// The shortest decimal of the last bracket is taken when it is defined, so
// that sqrt(9 - x ^ 2) ends at 3 exactly.
double RootScan::DefinedEdge(double good, double bad, bool& closed) const {
  const auto g = [this](double x) { return G(x); };
  return DefinedEnd(g, good, bad, closed);
}

bool RootScan::ResumeAfterGap() {
  double bad = xPrev_;
  while (x_ <= hiExt_) {
    if (!IsUndefined(ScanG(x_))) {
      xPrev_ = DefinedEdge(x_, bad, edgeClosed_);
      gPrev_ = G(xPrev_);
      x_ = xPrev_ + step_;
      decreasing_ = false;
      rootBefore_ = false;
      edgeBehind_ = true;
      return true;
    }
    bad = x_;
    if (!Advance()) return false;
  }
  return false;
}

RootResult RootScan::Run() {
  if (!(step_ > 0) || !std::isfinite(step_) || !std::isfinite(lo_) || !std::isfinite(hi_)) return 0;
  xPrev_ = lo_ - step_;
  gPrev_ = G(xPrev_);
  x_ = lo_;
  bool atStart = true;
  while (!done_ && x_ <= hiExt_) {
    if (IsUndefined(gPrev_)) {
      if (!ResumeAfterGap()) break;
      if (atStart) lo_ = xPrev_ + step_;  // the interval now starts where f is defined
      atStart = false;
      continue;
    }
    atStart = false;
    xCur_ = x_;
    intervalEnd_ = x_;
    gCur_ = ScanG(xCur_);
    // An undefined scan point: search the stretch up to the edge in front of
    // it, then walk over the gap (no interval spans a gap).
    bool gapAhead = false;
    const double gapX = xCur_;
    const long double gapG = gCur_;
    bool gapClosed = false;
    if (IsUndefined(gCur_)) {
      const double good = DefinedEdge(xPrev_, xCur_, gapClosed);
      if (good == xPrev_) {  // the gap begins right behind xPrev
        xPrev_ = xCur_;
        gPrev_ = gCur_;
        if (!Advance()) break;
        continue;
      }
      gapAhead = true;
      xCur_ = good;
      gCur_ = G(xCur_);
    }
    SearchInterval(gapAhead && gapClosed);
    edgeBehind_ = false;
    if (done_) break;
    xPrev_ = xCur_;
    gPrev_ = gCur_;
    if (gapAhead && gapX > xPrev_) {
      xPrev_ = gapX;
      gPrev_ = gapG;
    }
    if (!Advance()) break;
  }
  return done_ ? result_ : n_;
}

// What the interval from xPrev to xCur holds: a sign change, a curve that
// begins or (`closedEdgeAhead`) ends on the target, a touching root, or a
// turn or pole the slope points to.
void RootScan::SearchInterval(bool closedEdgeAhead) {
  if (gPrev_ * gCur_ <= 0) {
    Refine();
  } else if (edgeBehind_ && edgeClosed_ && MeetsTarget(gPrev_)) {
    Offer(xPrev_, gPrev_);  // the curve begins on the target
  } else if (closedEdgeAhead && MeetsTarget(gCur_)) {
    Offer(xCur_, gCur_);  // the curve ends on the target
  } else if (decreasing_ && std::fabs(gCur_) > std::fabs(gPrev_)) {
    TouchingSearch();
  } else if (std::fabs(gCur_) > std::fabs(gPrev_) && HeadsForTarget(xPrev_, gPrev_)) {
    // Away from the target at the end though heading for it at the start:
    // a turn or a pole within the interval, as in cot(x ^ 2).
    const long double s = gCur_ > 0 ? 1.0L : -1.0L;
    decreasing_ = false;
    if (!SlopeSearch(xPrev_, xPrev_, xCur_, s)) rootBefore_ = false;
  } else {
    decreasing_ = std::fabs(gCur_) < std::fabs(gPrev_);
    rootBefore_ = false;
  }
}

void RootScan::RefineBracket(double a, long double ga, double b, long double gb) {
  xPrev_ = a;
  gPrev_ = ga;
  xCur_ = b;
  gCur_ = gb;
  Refine();
}

// Up to seven bisection steps of the bracket: the end `same` moves to the
// midpoint while g there has its sign; the first midpoint without that sign
// becomes the end `other`, and the steps stop.
void RootScan::Bisect(double& same, long double& gSame, double& other, long double& gOther) {
  for (int k = 0; k < kBracketBisections; ++k) {
    const double mid = (xPrev_ + xCur_) * 0.5;
    const long double gMid = G(mid);
    if (gSame * gMid > 0) {
      same = mid;
      gSame = gMid;
    } else {
      other = mid;
      gOther = gMid;
      return;
    }
  }
}

// Regula falsi on the sign change between xPrev and xCur, each iteration
// followed by up to 7 bisection steps from the side that did not move.
void RootScan::Refine() {
  const double end = xCur_;
  const long double gEnd = gCur_;
  const int moves = moves_;
  RefineBracket();
  // No root (a pole, a jump): the scan goes on from the end of the bracket
  // it had, not from where the refinement left it, so that the next
  // interval is the next one of the scan.
  if (!done_ && moves_ == moves) {
    xCur_ = end;
    gCur_ = gEnd;
  }
}

void RootScan::RefineBracket() {
  decreasing_ = false;
  const long double scanLowest = std::min(std::fabs(gPrev_), std::fabs(gCur_));
  for (int i = 0; i < kBracketIterations; ++i) {
    const double xNew =
        gPrev_ != gCur_ ? static_cast<double>(xPrev_ + (xCur_ - xPrev_) * gPrev_ / (gPrev_ - gCur_)) : xCur_;
    const long double gNew = G(xNew);
    if (gNew == 0) {
      Offer(xNew, gNew);
      return;
    }
    if (gPrev_ * gNew <= 0) {  // the root lies left of xNew
      xCur_ = xNew;
      gCur_ = gNew;
      Bisect(xPrev_, gPrev_, xCur_, gCur_);
    } else {  // the root lies right of xNew
      xPrev_ = xNew;
      gPrev_ = gNew;
      Bisect(xCur_, gCur_, xPrev_, gPrev_);
    }
    if (std::fabs(xCur_ - xPrev_) <= xTol_) {
      Converged(scanLowest);
      return;
    }
  }
  // Abandoned: this is also how a pole with a sign change is passed over.
  rootBefore_ = false;
}

// The bracket is narrow: halving it down to neighbouring doubles gives the
// sign change to full precision. It is a root where the curve is defined on
// both sides and |g| has fallen there (however steep the curve); a change
// across an undefined point (a hole) or where |g| grows (a pole) or stays
// (a jump) is none.
void RootScan::Converged(long double scanLowest) {
  if (gPrev_ == 0 || gCur_ == 0) {
    Offer(gPrev_ == 0 ? xPrev_ : xCur_, 0);
    return;
  }
  double in = xPrev_, out = xCur_;
  const long double gIn = gPrev_;
  Narrow(in, out, [&](double x) { return G(x) * gIn > 0; });
  const long double gLeft = G(in), gRight = G(out);
  if (IsUndefined(gLeft) || IsUndefined(gRight)) {
    // Only a value exactly on the target beside the undefined point counts.
    const double x = IsUndefined(gLeft) ? out : in;
    if (G(x) == 0) {
      Offer(x, 0);
    } else {
      decreasing_ = false;
    }
    return;
  }
  const bool left = std::fabs(gLeft) < std::fabs(gRight);
  const long double allowed = std::max(static_cast<long double>(fTol_), scanLowest * kCrossingShrink);
  Offer(left ? in : out, left ? gLeft : gRight, (left ? in : out) - xTol_, (left ? in : out) + xTol_, allowed);
}

// |g| fell over the previous interval and rises over this one without a
// sign change: the curve may touch the target, or dip through it twice
// within one step. xPrev lies lower than its neighbours. Where the exact
// derivative is known, the lowest |g| is where it changes sign; otherwise
// golden sections close in on it. Either way, a value across the target on
// the way splits the bracket into two sign changes.
void RootScan::TouchingSearch() {
  const long double s = gCur_ > 0 ? 1.0L : -1.0L;
  const auto h = [&](double x) { return s * G(x); };
  double a = xPrev_ - step_, m = xPrev_, b = xCur_;
  long double fa = h(a), fm = s * gPrev_, fb = s * gCur_;
  const double scanX = xCur_;
  const long double scanG = gCur_;
  decreasing_ = false;
  if (fa <= 0) {
    RefineBracket(a, s * fa, b, s * fb);
    return;
  }
  if (SlopeSearch(a, m, b, s)) return;
  for (int k = 0; k < kMinimumIterations; ++k) {
    const bool right = b - m > m - a;  // probe the wider side
    const double p = right ? static_cast<double>(m + kGoldenSection * (b - m))
                           : static_cast<double>(m - kGoldenSection * (m - a));
    if (p == m || p == a || p == b) break;
    const long double fp = h(p);
    if (IsUndefined(fp)) break;
    if (fp == 0) {
      Offer(p, 0);
      return;
    }
    if (fp < 0) {  // through the target and back within one step
      SplitAt(a, p, b, s);
      return;
    }
    if (fp < fm) {
      (right ? a : b) = m;
      (right ? fa : fb) = fm;
      m = p;
      fm = fp;
    } else {
      (right ? b : a) = p;
      (right ? fb : fa) = fp;
    }
  }
  long double gm = s * fm;
  const double lowest = Lowest(a, b, gm);
  if (std::fabs(gm) <= s * fm) m = lowest;
  if (Touches(m, gm, ValueScale(xPrev_ - step_, scanX))) {
    Offer(m, gm);
    return;
  }
  xCur_ = scanX;  // no touch: the scan goes on from where it was
  gCur_ = scanG;
  rootBefore_ = false;
}

// s * g(p) is at or below 0 between a and b, where it is above: a sign
// change on each side of p.
void RootScan::SplitAt(double a, double p, double b, long double s) {
  const long double gp = G(p);
  RefineBracket(a, G(a), p, gp);
  if (!done_) RefineBracket(p, gp, b, G(b));
}

// Halves [a, b] by the sign of the derivative of s * g down to neighbouring
// doubles; a value on or across the target on the way is a root or splits
// the bracket. At the lowest point the curve touches the target, passes
// through it twice, or misses it.
bool RootScan::SlopeSearch(double a, double m, double b, long double s) {
  const auto slope = [&](double x) { return s * f_.Slope(x); };
  const long double slopeA = slope(a), slopeB = slope(b);
  // Falling all the way, or rising all the way: the rise at one end is a
  // jump back from a pole.
  if (slopeA < 0 && slopeB < 0) return PoleSearch(m, b, s);
  if (slopeA > 0 && slopeB > 0) return PoleSearch(m, a, s);
  if (!(slopeA < 0) || !(slopeB > 0)) return false;
  const double scanX = xCur_, a0 = a;
  const long double scanG = gCur_;
  for (int i = 0; i < kFullBisections; ++i) {
    const double mid = CountMidpoint(a, b);
    if (mid == a || mid == b) break;
    const long double gMid = G(mid);
    if (IsUndefined(gMid)) return false;
    if (s * gMid < 0) {
      SplitAt(a, mid, b, s);
      return true;
    }
    const long double d = slope(mid);
    if (std::isnan(d)) return false;
    if (d == 0) {
      a = b = mid;
      break;
    }
    (d < 0 ? a : b) = mid;
  }
  long double gm;
  const double lowest = Lowest(a, b, gm);
  if (Touches(lowest, gm, ValueScale(a0, scanX))) {
    Offer(lowest, gm, a, b, fTol_);
    return true;
  }
  xCur_ = scanX;  // no touch: the scan goes on from where it was
  gCur_ = scanG;
  rootBefore_ = false;
  return true;
}

double RootScan::Lowest(double a, double b, long double& gLowest) const {
  const long double ga = G(a), gb = G(b);
  double m = std::fabs(ga) <= std::fabs(gb) ? a : b;
  gLowest = m == a ? ga : gb;
  const double decimal = ShortestDecimalWithin(a, b);
  const long double gd = G(decimal);
  if (!IsUndefined(gd) && std::fabs(gd) <= std::fabs(gLowest)) {
    m = decimal;
    gLowest = gd;
  }
  return m;
}

long double RootScan::ValueScale(double a, double b) const {
  long double scale = std::fabs(static_cast<long double>(c_));
  for (const double x : {a, b, 0.0}) {
    const long double g = G(x);
    if (!IsUndefined(g)) scale = std::max(scale, std::fabs(g + c_));
  }
  return scale;
}

bool RootScan::PoleSearch(double from, double across, long double s) {
  double near = from, far = across;
  long double hNear = s * G(near);
  for (int i = 0; i < kFullBisections; ++i) {
    const double mid = CountMidpoint(near, far);
    if (mid == near || mid == far) break;
    const long double hMid = s * G(mid);
    if (IsUndefined(hMid)) {
      far = mid;
    } else if (hMid <= 0) {
      if (near < mid) {
        RefineBracket(near, s * hNear, mid, s * hMid);
      } else {
        RefineBracket(mid, s * hMid, near, s * hNear);
      }
      return true;
    } else if (hMid < hNear) {
      near = mid;
      hNear = hMid;
    } else {
      far = mid;
    }
  }
  return false;
}

bool RootScan::Touches(double x, long double gx, long double scale) const {
  if (std::fpclassify(gx) == FP_SUBNORMAL) return true;  // below the smallest double
  if (IsUndefined(gx)) return false;
  if (MeetsTarget(gx) || std::fabs(gx) <= kTouchUlps * std::numeric_limits<double>::epsilon() * scale) return true;
  // The target lies within the resolution of x: the curve rises by more
  // than its distance from the target on either neighbouring double.
  const long double below = std::fabs(G(std::nextafter(x, -HUGE_VAL)));
  const long double above = std::fabs(G(std::nextafter(x, HUGE_VAL)));
  return 2 * std::fabs(gx) <= std::min(below, above);
}

bool RootScan::LimitAtHole(double x) const {
  const double left = x - step_, right = x + step_;
  if (OnTarget(left) || OnTarget(right)) return false;  // a stretch, judged by its walk
  double lo = x, offLeft = left, hi = x, offRight = right;
  Narrow(lo, offLeft, [this](double z) { return OnTarget(z); });
  Narrow(hi, offRight, [this](double z) { return OnTarget(z); });
  // One double wider, so that an open end right beside the stretch counts.
  return !Defined(ShortestDecimalWithin(std::nextafter(lo, -HUGE_VAL), std::nextafter(hi, HUGE_VAL)));
}

// A root found at x: the shortest decimal of its neighbourhood is taken
// instead when |g| there is not larger, allowing for the rounding of the
// evaluation (the lowest computed value of a touching root often lies a
// rounding step below the value at the decimal, a little way off). Near a
// simple root a decimal within a factor of two of |g| is as close as the
// root itself, a few units of the last place.
void RootScan::Offer(double x, long double gx, double lo, double hi, long double allowed) {
  const double decimal = ShortestDecimalWithin(lo, hi);
  if (decimal != x) {
    const long double gd = G(decimal);
    if (!IsUndefined(gd) && std::fabs(gd) <= kRoundingAllowance * std::fabs(gx)) {
      x = decimal;
      gx = gd;
    }
  }
  Candidate(x, gx, allowed);
}

void RootScan::Candidate(double x, long double gx, long double allowed) {
  if (IsUndefined(gx) || std::fabs(gx) > allowed || (gx == 0 && LimitAtHole(x))) {
    decreasing_ = false;
    return;
  }
  if (x < from_ - xTol_ || x > hi_ + xTol_) {
    // The scan also looks a step beyond either end: a root there lies
    // outside the interval asked for.
    rootBefore_ = false;
    MovePastRoot(x);
    return;
  }
  if (rootBefore_ && MeetsTarget(G((out_[n_ - 1] + x) * 0.5))) {
    // The function stays at the target between the previous root and this one.
    double z = x;
    while (z < hiExt_ && OnTarget(z)) {
      const double next = z + step_;
      if (!(next > z)) break;
      z = next;
    }
    z -= step_;
    if (z - x > 3 * step_) {
      out_[0] = StretchEnd(x, -1, from_);
      out_[1] = StretchEnd(x, 1, hi_);
      Finish(kInfiniteRoots);
      return;
    }
    out_[n_ - 1] = (out_[n_ - 1] + x) * 0.5;  // the two roots are one
    x_ = z + step_;
    intervalEnd_ = x_;
    rootBefore_ = false;
    MovePastRoot(x_ + step_);
    return;
  }
  rootBefore_ = true;
  if (n_ >= maxN_) {
    Finish(maxN_ + 1);
    return;
  }
  if (std::fabs(x) < step_ * 0.1 && std::fabs(G(0)) <= std::fabs(gx)) x = 0;  // reported as exactly zero
  out_[n_++] = x;
  MovePastRoot(x);
}

// One end of the stretch around `inside` where f equals the target: steps
// towards `limit` (in `direction`) while f stays on the target, then
// halving between the last point on it and the first one off it. The end
// is the shortest decimal of that last bracket, or the limit itself.
double RootScan::StretchEnd(double inside, double direction, double limit) const {
  double off;
  for (;;) {
    const double next = inside + direction * step_;
    if (direction * (next - limit) >= 0 || next == inside) {
      if (OnTarget(limit)) return limit;
      off = limit;
      break;
    }
    if (!OnTarget(next)) {
      off = next;
      break;
    }
    inside = next;
  }
  Narrow(inside, off, [this](double x) { return OnTarget(x); });
  return ShortestDecimalWithin(inside, off);
}

// The scan goes on a tenth of a step to the right of the scan position, so
// a root on a scan point is not found twice; the stretch from just right of
// the root up to there is an interval of its own, since it may hold the
// next root (two roots closer than a step, or a scan point next to a root).
void RootScan::MovePastRoot(double root) {
  ++moves_;
  const double next = intervalEnd_ + step_ * 0.1;
  const double afterRoot = root + step_ * kPastRoot;
  if (afterRoot < next) {
    xCur_ = afterRoot;
    x_ = next - step_;  // the scan points stay where they were
  } else {
    x_ = next;
    xCur_ = x_;
  }
  gCur_ = G(xCur_);
  decreasing_ = false;
}

double YCurve(const Session& session, int curve) {
  return ValueIn(session.language.results, {CurveKind::FunctionOfX, kWholeTable, curve});
}

double XCurve(const Session& session, int curve) {
  return ValueIn(session.language.results, {CurveKind::FunctionOfY, kWholeTable, curve});
}

void RunWith(Session& session, const StatementRange& statements, int letter, double value) {
  session.language.letters.values[letter] = value;
  RunStatements(session.language, statements);
}

// The six functions, over any way `runAt(letter, value)` of running the
// statements with a letter set.
template <typename RunAt>
long double CurveValueAt(CurveFunctionKind kind, Session& session, const CurveRun& run, double a, RunAt runAt) {
  switch (kind) {
    case CurveFunctionKind::YOfX:
      runAt(kLetterX, a);
      return YCurve(session, run.curve);
    case CurveFunctionKind::XOfY:
      runAt(kLetterY, a);
      return XCurve(session, run.curve);
    case CurveFunctionKind::XDifference:
      runAt(kLetterY, a);
      return static_cast<long double>(XCurve(session, run.curve)) - XCurve(session, run.secondXCurve);
    case CurveFunctionKind::YDifference:
      runAt(kLetterX, a);
      return static_cast<long double>(YCurve(session, run.curve)) - YCurve(session, run.secondYCurve);
    case CurveFunctionKind::YCrossX:
      runAt(kLetterX, a);
      runAt(kLetterY, YCurve(session, run.secondYCurve));
      return static_cast<long double>(XCurve(session, run.secondXCurve)) - a;
    case CurveFunctionKind::XCrossY:
      runAt(kLetterY, a);
      runAt(kLetterX, XCurve(session, run.secondXCurve));
      return static_cast<long double>(YCurve(session, run.secondYCurve)) - a;
  }
  return kNotDefined;
}

using Kind = CurveFunctionKind;

long double ByStatements(CurveFunctionKind kind, Session& session, const CurveRun& run, double a) {
  return CurveValueAt(kind, session, run, a,
                      [&](int letter, double v) { RunWith(session, run.statements, letter, v); });
}

// The kinds that run the statements once per value, and the letter they set.
bool OneRunPerValue(CurveFunctionKind kind) {
  return kind == CurveFunctionKind::YOfX || kind == CurveFunctionKind::XOfY ||
         kind == CurveFunctionKind::XDifference || kind == CurveFunctionKind::YDifference;
}
int ArgumentLetter(CurveFunctionKind kind) {
  return kind == CurveFunctionKind::YOfX || kind == CurveFunctionKind::YDifference ? kLetterX : kLetterY;
}

// The slope of a curve of `kind` in a dual run, not defined when the run did not give it.
long double SlopeIn(const DualResults& d, CurveKind kind, int curve) {
  const std::optional<Dual> value = RulesOf(kind).DualIn(d, curve);
  return value ? value->slope : kNotDefined;
}

}  // namespace

long double CurveSlope(const Session& session, CurveFunctionKind kind, const CurveRun& run, double argument) {
  if (!OneRunPerValue(kind)) return kNotDefined;
  const int letter = ArgumentLetter(kind);
  LetterTable letters = session.language.letters;
  letters.values[letter] = argument;
  DualResults d;
  RunStatementsDual(session.language.code, run.statements.start, run.statements.end, letters, letter, d);
  switch (kind) {
    case CurveFunctionKind::YOfX: return SlopeIn(d, CurveKind::FunctionOfX, run.curve);
    case CurveFunctionKind::XOfY: return SlopeIn(d, CurveKind::FunctionOfY, run.curve);
    case CurveFunctionKind::YDifference:
      return SlopeIn(d, CurveKind::FunctionOfX, run.curve) - SlopeIn(d, CurveKind::FunctionOfX, run.secondYCurve);
    default:
      return SlopeIn(d, CurveKind::FunctionOfY, run.curve) - SlopeIn(d, CurveKind::FunctionOfY, run.secondXCurve);
  }
}

double DefinedEnd(RootFunction f, double good, double bad, bool& closed) {
  const auto defined = [&f](double x) { return !IsUndefined(f(x)); };
  Narrow(good, bad, defined);
  const double decimal = ShortestDecimalWithin(good, bad);
  closed = defined(decimal);
  return closed ? decimal : good;
}

RootResult FindRoots(double lo, double hi, double c, double step, double tol, double* out,
                     std::int16_t maxN, RootFunction f) {
  RootScan scan(lo, hi, c, step, tol, out, maxN, f);
  const RootResult result = scan.Run();
  scan.SettleLetters();
  return result;
}

long double YOfX(Session& s, const CurveRun& r, double x) { return ByStatements(Kind::YOfX, s, r, x); }
long double XOfY(Session& s, const CurveRun& r, double y) { return ByStatements(Kind::XOfY, s, r, y); }
long double XDifference(Session& s, const CurveRun& r, double y) { return ByStatements(Kind::XDifference, s, r, y); }
long double YDifference(Session& s, const CurveRun& r, double x) { return ByStatements(Kind::YDifference, s, r, x); }
long double YCrossX(Session& s, const CurveRun& r, double x) { return ByStatements(Kind::YCrossX, s, r, x); }
long double XCrossY(Session& s, const CurveRun& r, double y) { return ByStatements(Kind::XCrossY, s, r, y); }

const StatementProgram& CurveFunction::Program(int letter) {
  std::shared_ptr<const StatementProgram>& program = letter == kLetterX ? overX_ : overY_;
  if (!program) {
    const int second = letter == kLetterX ? run_.secondYCurve : run_.secondXCurve;
    const int width = std::clamp(std::max(run_.curve, second) + 1, 1, kMaxYResults);
    program = session_.language.programs.FindAtLeast(session_.language.code, run_.statements.start,
                                                     run_.statements.end,
                                                     letter == kLetterX ? BatchArgument::X : BatchArgument::Y, width);
  }
  return *program;
}

long double CurveFunction::operator()(double argument) {
  return CurveValueAt(kind_, session_, run_, argument, [this](int letter, double v) {
    Program(letter).RunOnce(session_.language.letters, session_.language.results, v);
  });
}

bool CurveFunction::RunsAhead() {
  return OneRunPerValue(kind_) && Program(ArgumentLetter(kind_)).DependsOnArgumentOnly();
}

void CurveFunction::RunAhead(const double* arguments, int n, long double* values) {
  const StatementProgram& program = Program(ArgumentLetter(kind_));
  double rows[kMostAhead * kMaxYResults];
  program.Run(session_.language.letters, session_.language.results, arguments, n, rows);
  const int width = program.width();
  const int second = ArgumentLetter(kind_) == kLetterX ? run_.secondYCurve : run_.secondXCurve;
  const auto curve = [width](const double* row, int j) { return j >= 0 && j < width ? row[j] : kNotDefined; };
  for (int i = 0; i < n; ++i) {
    const double* row = rows + i * width;
    values[i] = curve(row, run_.curve);
    if (kind_ == CurveFunctionKind::XDifference || kind_ == CurveFunctionKind::YDifference) {
      values[i] = static_cast<long double>(curve(row, run_.curve)) - curve(row, second);
    }
  }
}

}  // namespace plotvane
