#include "equations/root_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "language/evaluator.h"
#include "language/letters.h"

namespace plotvane {
namespace {

constexpr int kEdgeBisections = 12;     // to find where a defined stretch begins or ends
constexpr int kBracketIterations = 100;
constexpr int kBracketBisections = 7;   // per bracket iteration
constexpr int kTouchIterations = 40;
constexpr int kRoundedExponentIterations = 4;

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

// The scan of one FindRoots call. g(x) = f(x) - c; the left point of the
// current interval is (xPrev, gPrev), the right one (xCur, gCur), and x is
// the scan position.
class RootScan {
 public:
  RootScan(double lo, double hi, double c, double step, double tol, double* out, int maxN,
           RootFunction f)
      : lo_(lo), hi_(hi), c_(c), step_(step), tol_(tol), out_(out), maxN_(maxN), f_(f),
        xTol_(step * 1e-7), fTol_(tol * 100), hiExt_(hi + step) {}

  RootResult Run();

 private:
  long double G(double x) const { return f_(x) - c_; }
  // Moves the scan position one step on; false when it no longer moves
  // (a step too small for the magnitude of the position).
  bool Advance();
  // 12 bisections between a defined and an undefined point; returns the
  // defined end.
  double DefinedEdge(double good, double bad) const;
  // The left point is undefined: walks on by steps until the function is
  // defined again and makes the edge found there the new left point.
  bool ResumeAfterGap();
  void RefineBracket(double a, long double ga, double b, long double gb);
  void Refine();
  void Bisect(double& same, long double& gSame, double& other, long double& gOther);
  void TouchingSearch();
  void Candidate(double x, long double gx);
  void MovePastRoot();
  void Finish(RootResult result) {
    done_ = true;
    result_ = result;
  }

  double lo_, hi_, c_, step_, tol_;
  double* out_;
  int maxN_;
  RootFunction f_;
  const double xTol_, fTol_, hiExt_;

  double xPrev_ = 0, xCur_ = 0, x_ = 0;
  long double gPrev_ = 0, gCur_ = 0;
  int n_ = 0;
  bool decreasing_ = false;  // |g| fell over the last interval
  bool rootBefore_ = false;  // the last interval ended with a root
  bool done_ = false;
  RootResult result_ = 0;
};

bool RootScan::Advance() {
  const double next = x_ + step_;
  if (!(next > x_)) return false;
  x_ = next;
  return true;
}

double RootScan::DefinedEdge(double good, double bad) const {
  for (int i = 0; i < kEdgeBisections; ++i) {
    const double mid = (bad + good) * 0.5;
    if (IsUndefined(G(mid))) {
      bad = mid;
    } else {
      good = mid;
    }
  }
  return good;
}

bool RootScan::ResumeAfterGap() {
  double bad = xPrev_;
  while (x_ <= hiExt_) {
    if (!IsUndefined(G(x_))) {
      xPrev_ = DefinedEdge(x_, bad);
      gPrev_ = G(xPrev_);
      x_ = xPrev_ + step_;
      decreasing_ = false;
      rootBefore_ = false;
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
    gCur_ = G(xCur_);
    // An undefined scan point: search the stretch up to the edge in front of
    // it, then walk over the gap (no interval spans a gap).
    bool gapAhead = false;
    const double gapX = xCur_;
    const long double gapG = gCur_;
    if (IsUndefined(gCur_)) {
      const double good = DefinedEdge(xPrev_, xCur_);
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
    if (gPrev_ * gCur_ <= 0) {
      Refine();
    } else if (decreasing_ && std::fabs(gCur_) > std::fabs(gPrev_)) {
      TouchingSearch();
    } else {
      decreasing_ = std::fabs(gCur_) < std::fabs(gPrev_);
      rootBefore_ = false;
    }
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

void RootScan::RefineBracket(double a, long double ga, double b, long double gb) {
  xPrev_ = a;
  gPrev_ = ga;
  xCur_ = b;
  gCur_ = gb;
  Refine();
}

// Regula falsi on the sign change between xPrev and xCur, each iteration
// followed by up to 7 bisection steps from the side that did not move.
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

void RootScan::Refine() {
  decreasing_ = false;
  for (int i = 0; i < kBracketIterations; ++i) {
    const double xNew =
        gPrev_ != gCur_ ? static_cast<double>(xPrev_ + (xCur_ - xPrev_) * gPrev_ / (gPrev_ - gCur_)) : xCur_;
    const long double gNew = G(xNew);
    if (gNew == 0) {
      Candidate(xNew, gNew);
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
    if (std::fabs(xCur_ - xPrev_) <= xTol_ && std::fabs(gCur_) < fTol_) {
      Candidate(xCur_, gCur_);
      return;
    }
  }
  // Abandoned: this is also how a pole with a sign change is passed over.
  rootBefore_ = false;
}

// |g| fell over the previous interval and rises over this one without a
// sign change: the curve may touch the target, or dip through it twice
// within one step. Near a touching root of order r, |g|^(1/r) behaves like
// a straight line through zero, which gives the next estimate.
void RootScan::TouchingSearch() {
  const long double s = gCur_ > 0 ? 1.0L : -1.0L;
  double b = xCur_;
  long double fb = s * gCur_;
  double a = xPrev_ - step_;
  long double fa = s * G(a);
  if (fa <= 0) {
    RefineBracket(a, s * fa, b, s * fb);
    return;
  }
  for (int k = 0; k < kTouchIterations; ++k) {
    const bool nearA = fa < fb;
    double p;
    long double fp, r;
    if (nearA) {
      p = b - (b - a) * 0.125;
      fp = s * G(p);
      if (fp <= 0) {
        RefineBracket(p, s * fp, b, s * fb);
        return;
      }
      if (fp >= fb) break;
      r = std::log(fb / fp) / std::log(static_cast<long double>(b - a) / (p - a));
    } else {
      p = a + (b - a) * 0.125;
      fp = s * G(p);
      if (fp <= 0) {
        RefineBracket(a, s * fa, p, s * fp);
        return;
      }
      if (fp >= fa) break;
      r = std::log(fa / fp) / std::log(static_cast<long double>(b - a) / (b - p));
    }
    if (!(r > 0)) break;
    if (k < kRoundedExponentIterations && r > 0.8L) r = std::round(r);
    const long double q = 1 / r;
    const long double fpq = std::pow(fp, q);
    double xN;
    if (nearA) {
      const long double faq = std::pow(fa, q);
      xN = static_cast<double>(a + (p - a) * faq / (faq + fpq));
    } else {
      const long double fbq = std::pow(fb, q);
      xN = static_cast<double>(b + (p - b) * fbq / (fbq + fpq));
    }
    if (!(xN > a && xN < b)) break;
    const long double fn = s * G(xN);
    if (!(fn < (nearA ? fa : fb))) break;
    if (fn == 0) {
      Candidate(xN, 0);
      return;
    }
    if (fn < 0) {
      if (nearA) {
        RefineBracket(a, s * fa, xN, s * fn);
      } else {
        RefineBracket(xN, s * fn, b, s * fb);
      }
      return;
    }
    if (k > 3 && b - a < xTol_ && fn < tol_) {
      Candidate(xN, s * fn);
      return;
    }
    if (nearA) {  // reflect a at xN
      const double b2 = 2 * xN - a;
      const long double fb2 = s * G(b2);
      if (fb2 <= 0) {
        RefineBracket(a, s * fa, b2, s * fb2);
        return;
      }
      if (fb2 < fa) {  // the minimum lies between xN and b2
        a = xN;
        fa = fn;
        b = b2;
        fb = fb2;
      } else {
        b = xN;
        fb = fn;
      }
    } else {  // reflect b at xN
      const double a2 = 2 * xN - b;
      const long double fa2 = s * G(a2);
      if (fa2 <= 0) {
        RefineBracket(a2, s * fa2, b, s * fb);
        return;
      }
      if (fb < fa2) {
        a = xN;
        fa = fn;
      } else {
        a = a2;
        fa = fa2;
        b = xN;
        fb = fn;
      }
    }
  }
  xCur_ = b;
  gCur_ = s * fb;
  decreasing_ = false;
  rootBefore_ = false;
}

void RootScan::Candidate(double x, long double gx) {
  if (IsUndefined(gx) || std::fabs(gx) > fTol_) {
    decreasing_ = false;
    return;
  }
  if (rootBefore_ && std::fabs(G((out_[n_ - 1] + x) * 0.5)) <= fTol_) {
    // The function stays at the target between the previous root and this one.
    double z = x;
    while (z < hiExt_ && G(z) == 0) {
      const double next = z + step_;
      if (!(next > z)) break;
      z = next;
    }
    z -= step_;
    if (z - x > 3 * step_) {
      out_[0] = std::max(out_[n_ - 1], lo_);
      out_[1] = std::min(z, hi_);
      Finish(kInfiniteRoots);
      return;
    }
    out_[n_ - 1] = (out_[n_ - 1] + x) * 0.5;  // the two roots are one
    x_ = z + step_;
    rootBefore_ = false;
    MovePastRoot();
    return;
  }
  rootBefore_ = true;
  if (n_ >= maxN_) {
    Finish(maxN_ + 1);
    return;
  }
  if (std::fabs(x) < step_ * 0.1 && std::fabs(G(0)) <= std::fabs(gx)) x = 0;  // reported as exactly zero
  out_[n_++] = x;
  MovePastRoot();
}

// The next interval starts a tenth of a step to the right of the scan
// position, so a root on a scan point is not found twice.
void RootScan::MovePastRoot() {
  x_ += step_ * 0.1;
  xCur_ = x_;
  gCur_ = G(xCur_);
  decreasing_ = false;
}

constexpr double kNotDefined = std::numeric_limits<double>::quiet_NaN();

double CurveValue(const double* list, int count, int curve) {
  return curve >= 0 && curve < count ? list[curve] : kNotDefined;
}

double YCurve(const Session& session, int curve) {
  const StatementResults& r = session.language.results;
  return CurveValue(r.y.data(), r.yCount, curve);
}

double XCurve(const Session& session, int curve) {
  const StatementResults& r = session.language.results;
  return CurveValue(r.x.data(), r.xCount, curve);
}

void RunWith(Session& session, int letter, double value) {
  session.language.letters.values[letter] = value;
  const StatementRange& range = session.equations.runRange;
  RunStatements(session.language.code, range.start, range.end, session.language.letters,
                session.language.results);
}

}  // namespace

RootResult FindRoots(double lo, double hi, double c, double step, double tol, double* out,
                     std::int16_t maxN, RootFunction f) {
  return RootScan(lo, hi, c, step, tol, out, maxN, f).Run();
}

long double YOfX(Session& session, double x) {
  RunWith(session, kLetterX, x);
  return YCurve(session, session.equations.currentCurve);
}

long double XOfY(Session& session, double y) {
  RunWith(session, kLetterY, y);
  return XCurve(session, session.equations.currentCurve);
}

long double XDifference(Session& session, double y) {
  RunWith(session, kLetterY, y);
  return static_cast<long double>(XCurve(session, session.equations.currentCurve)) -
         XCurve(session, session.equations.secondXCurve);
}

long double YDifference(Session& session, double x) {
  RunWith(session, kLetterX, x);
  return static_cast<long double>(YCurve(session, session.equations.currentCurve)) -
         YCurve(session, session.equations.secondYCurve);
}

long double YCrossX(Session& session, double x) {
  RunWith(session, kLetterX, x);
  RunWith(session, kLetterY, YCurve(session, session.equations.secondYCurve));
  return static_cast<long double>(XCurve(session, session.equations.secondXCurve)) - x;
}

long double XCrossY(Session& session, double y) {
  RunWith(session, kLetterY, y);
  RunWith(session, kLetterX, XCurve(session, session.equations.secondXCurve));
  return static_cast<long double>(YCurve(session, session.equations.secondYCurve)) - y;
}

long double CurveFunction::operator()(double argument) {
  switch (kind_) {
    case CurveFunctionKind::YOfX: return YOfX(session_, argument);
    case CurveFunctionKind::XOfY: return XOfY(session_, argument);
    case CurveFunctionKind::XDifference: return XDifference(session_, argument);
    case CurveFunctionKind::YDifference: return YDifference(session_, argument);
    case CurveFunctionKind::YCrossX: return YCrossX(session_, argument);
    case CurveFunctionKind::XCrossY: return XCrossY(session_, argument);
  }
  return kNotDefined;
}

}  // namespace plotvane
