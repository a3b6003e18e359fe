#include "equations/trace_mark.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "equations/pick_point.h"
#include "equations/root_finder.h"
#include "language/evaluator.h"
#include "language/math_functions.h"

namespace plotvane {
namespace {

constexpr double kRootTolerance = 1e-8;   // of an axis range, as a click has it
constexpr double kPastTheStart = 1e-6;    // of an axis range: a crossing the mark stands on is behind it
constexpr int kCrossingSearchSteps = 200;  // of an axis range, for an x-curve's points at an x
constexpr double kNotDefined = std::numeric_limits<double>::quiet_NaN();

class Tracer {
 public:
  Tracer(Session& session, UserInterface& ui)
      : session_(session), lang_(session.language), eq_(session.equations), ui_(ui), axes_(session.settings.axes) {}

  // A picked point on a curve that still exists, no error pending.
  bool Ready();
  bool OnYCurve() const { return eq_.pickedKind == kPickedYCurve; }
  // The value of curve `curve` of the current kind at argument t.
  double ValueAt(double t, int curve, bool yCurve);
  double ValueAt(double t) { return ValueAt(t, eq_.currentCurve, OnYCurve()); }
  bool Defined(double v) const { return std::isfinite(v); }
  // The argument of the mark and the range it may move in.
  double Argument() const { return OnYCurve() ? eq_.mark.x : eq_.mark.y; }
  double From() const { return OnYCurve() ? axes_.xFrom : axes_.yFrom; }
  double To() const { return OnYCurve() ? axes_.xTo : axes_.yTo; }
  // The first crossing after t0 up to t1 (either direction): with the
  // other curves of either kind (kind 3), the axis across the sweep and
  // the axis along it (kind 2). False when there is none.
  bool Crossing(double t0, double t1, double& at, int& kind);
  // Marks the current curve's point at t with `kind` and shows it.
  void Mark(double t, int kind);
  int CurveCount(bool yCurve);
  const Axes& axes() const { return axes_; }

 private:
  double Root(CurveFunctionKind kind, const CurveRun& run, double lo, double hi, double target);
  // The whole table's run for the current curve.
  CurveRun Current() const { return WholeTableRun(eq_.curves, eq_.currentCurve); }

  Session& session_;
  LanguageState& lang_;
  EquationState& eq_;
  UserInterface& ui_;
  const Axes& axes_;
};

bool Tracer::Ready() {
  if (Recompute(session_, ui_)) return false;
  if (eq_.mark.kind == kMarkNone || eq_.curves.count == 0) return false;
  if (eq_.pickedKind == kPickedNothing) {
    // The x or y field marked the point: on the newest y-curve, else the
    // newest x-curve, which now becomes current as by a click.
    const int yCount = CurveCount(true), xCount = CurveCount(false);
    eq_.pickedKind = yCount > 0 ? kPickedYCurve : xCount > 0 ? kPickedXCurve : kPickedNothing;
    eq_.currentCurve = (yCount > 0 ? yCount : xCount) - 1;
  }
  if (eq_.pickedKind != kPickedYCurve && eq_.pickedKind != kPickedXCurve) return false;
  return eq_.currentCurve >= 0 && eq_.currentCurve < CurveCount(OnYCurve());
}

int Tracer::CurveCount(bool yCurve) {
  RunStatements(lang_, Current().statements);
  return yCurve ? lang_.results.yCount : lang_.results.xCount;
}

double Tracer::ValueAt(double t, int curve, bool yCurve) {
  lang_.letters.values[yCurve ? kLetterX : kLetterY] = t;
  RunStatements(lang_, Current().statements);
  const StatementResults& r = lang_.results;
  if (yCurve) return curve < r.yCount ? r.y[curve] : kNotDefined;
  return curve < r.xCount ? r.x[curve] : kNotDefined;
}

double Tracer::Root(CurveFunctionKind kind, const CurveRun& run, double lo, double hi, double target) {
  double out[4] = {kNotDefined, kNotDefined, kNotDefined, kNotDefined};
  const double range = To() - From();
  CurveFunction f(session_, kind, run);
  const double left = std::min(lo, hi), right = std::max(lo, hi);
  const RootResult found = FindRoots(left, right, target, right - left, range * kRootTolerance, out, 3, f);
  if (found == 0) return kNotDefined;
  if (found == kInfiniteRoots) return lo;
  // The one nearest the start; the scan also looks a step before the
  // interval, so roots outside it are left out.
  const int n = std::min<int>(found, 3);
  double nearest = kNotDefined;
  for (int i = 0; i < n; ++i) {
    if (out[i] < left || out[i] > right) continue;
    if (!std::isfinite(nearest) || std::fabs(out[i] - lo) < std::fabs(nearest - lo)) nearest = out[i];
  }
  return nearest;
}

bool Tracer::Crossing(double t0, double t1, double& at, int& kind) {
  const bool yCurve = OnYCurve();
  const int current = eq_.currentCurve;
  const double start = t0 + (t1 > t0 ? 1 : -1) * (To() - From()) * kPastTheStart;
  bool found = false;
  auto offer = [&](double t, int k) {
    if (!std::isfinite(t)) return;
    if ((t1 > t0 && !(t > t0 && t <= t1)) || (t1 < t0 && !(t < t0 && t >= t1))) return;
    if (found && std::fabs(t - t0) >= std::fabs(at - t0)) return;
    found = true;
    at = t;
    kind = k;
  };
  // The axis along the sweep: the curve's value passes 0.
  const double v0 = ValueAt(start), v1 = ValueAt(t1);
  if (Defined(v0) && Defined(v1) && (v0 > 0) != (v1 > 0)) {
    offer(Root(yCurve ? CurveFunctionKind::YOfX : CurveFunctionKind::XOfY, Current(), start, t1, 0), kMarkAxisPoint);
  } else if (Defined(v1) && v1 == 0) {
    offer(t1, kMarkAxisPoint);
  }
  // The axis across the sweep: the argument passes 0.
  if ((start < 0 && t1 >= 0) || (start > 0 && t1 <= 0)) offer(0.0, kMarkAxisPoint);
  // The other curves of the same kind.
  const int count = CurveCount(yCurve);
  for (int i = 0; i < count; ++i) {
    if (i == current) continue;
    const double d0 = ValueAt(start) - ValueAt(start, i, yCurve);
    const double d1 = ValueAt(t1) - ValueAt(t1, i, yCurve);
    if (!Defined(d0) || !Defined(d1) || ((d0 > 0) == (d1 > 0) && d1 != 0)) continue;
    CurveRun pair = Current();
    (yCurve ? pair.secondYCurve : pair.secondXCurve) = i;
    offer(Root(yCurve ? CurveFunctionKind::YDifference : CurveFunctionKind::XDifference, pair, start, t1, 0),
          kMarkIntersection);
  }
  // The curves of the other kind, as a click snaps to them: a crossing is
  // where the other curve, at the current curve's value, gives back the
  // argument.
  CurveRun cross = Current();
  (yCurve ? cross.secondYCurve : cross.secondXCurve) = current;
  const CurveFunctionKind crossKind = yCurve ? CurveFunctionKind::YCrossX : CurveFunctionKind::XCrossY;
  const int others = CurveCount(!yCurve);
  for (int j = 0; j < others; ++j) {
    (yCurve ? cross.secondXCurve : cross.secondYCurve) = j;
    CurveFunction f(session_, crossKind, cross);
    const double g0 = static_cast<double>(f(start)), g1 = static_cast<double>(f(t1));
    if (!Defined(g0) || !Defined(g1) || ((g0 > 0) == (g1 > 0) && g1 != 0)) continue;
    offer(Root(crossKind, cross, start, t1, 0), kMarkIntersection);
  }
  return found;
}

void Tracer::Mark(double t, int kind) {
  const double v = ValueAt(t);
  eq_.mark = OnYCurve() ? PointMark{kind, t, v} : PointMark{kind, v, t};
  // On an axis the coordinate across it is 0 exactly.
  if (kind == kMarkAxisPoint) {
    if (t == 0) (OnYCurve() ? eq_.mark.x : eq_.mark.y) = 0.0;
    else (OnYCurve() ? eq_.mark.y : eq_.mark.x) = 0.0;
  }
  ShowPointMark(session_, ui_);
  ui_.InvalidateGraph();
}

}  // namespace

bool MarkCurveAt(Session& session, UserInterface& ui, double argument) {
  EquationState& eq = session.equations;
  if (eq.curves.count == 0 || (eq.pickedKind != kPickedYCurve && eq.pickedKind != kPickedXCurve)) return false;
  Tracer tracer(session, ui);
  if (eq.currentCurve >= tracer.CurveCount(tracer.OnYCurve())) return false;
  if (!std::isfinite(tracer.ValueAt(argument))) return false;
  tracer.Mark(argument, kMarkCurvePoint);
  return true;
}

void TraceAlongCurve(Session& session, UserInterface& ui, const PlotFrame& frame, int steps) {
  Tracer tracer(session, ui);
  if (steps == 0 || !tracer.Ready()) return;
  const double scale = tracer.OnYCurve() ? frame.xScale : frame.yScale;
  if (!(scale > 0)) return;
  ui.SetBusy(true);
  const double t0 = tracer.Argument();
  const double pixel = 1 / scale;
  const int direction = steps > 0 ? 1 : -1;
  // The first column on the way where the curve is defined; undefined
  // stretches are passed over, the frame's edge is the end.
  double t1 = t0;
  bool moved = false;
  for (int k = std::abs(steps); !moved; ++k) {
    t1 = std::clamp(t0 + direction * k * pixel, tracer.From(), tracer.To());
    if (std::isfinite(tracer.ValueAt(t1))) moved = t1 != t0;
    if (t1 == tracer.From() || t1 == tracer.To()) break;
  }
  if (moved) {
    double at = 0;
    int kind = kMarkCurvePoint;
    if (tracer.Crossing(t0, t1, at, kind) && std::isfinite(tracer.ValueAt(at))) t1 = at;
    else kind = kMarkCurvePoint;
    tracer.Mark(t1, kind);
  }
  ui.SetBusy(false);
}

void TraceToCurve(Session& session, UserInterface& ui, int direction) {
  Tracer tracer(session, ui);
  if (!tracer.Ready()) return;
  EquationState& eq = session.equations;
  const Axes& axes = tracer.axes();
  const double x = eq.mark.x, y = eq.mark.y;
  const int yCount = tracer.CurveCount(true), xCount = tracer.CurveCount(false);
  const int total = yCount + xCount;
  const int here = tracer.OnYCurve() ? eq.currentCurve : yCount + eq.currentCurve;
  const int keptKind = eq.pickedKind, keptCurve = eq.currentCurve;
  bool found = false;
  ui.SetBusy(true);
  for (int k = 1; k < total && !found; ++k) {
    const int next = ((here + direction * k) % total + total) % total;
    if (next < yCount) {
      eq.pickedKind = kPickedYCurve;
      eq.currentCurve = next;
      found = std::isfinite(tracer.ValueAt(x));
      if (found) tracer.Mark(x, kMarkCurvePoint);
    } else {
      // An x-curve's points at this x: the one nearest the mark's y.
      eq.pickedKind = kPickedXCurve;
      eq.currentCurve = next - yCount;
      double out[4];
      CurveFunction f(session, CurveFunctionKind::XOfY, WholeTableRun(eq.curves, eq.currentCurve));
      const double range = axes.yTo - axes.yFrom;
      const RootResult roots = FindRoots(axes.yFrom, axes.yTo, x, range / kCrossingSearchSteps,
                                         (axes.xTo - axes.xFrom) * kRootTolerance, out, 3, f);
      const int n = roots == kInfiniteRoots ? 1 : std::min<int>(roots, 3);
      if (n == 0) continue;
      double best = out[0];
      for (int i = 1; i < n; ++i) {
        if (std::fabs(out[i] - y) < std::fabs(best - y)) best = out[i];
      }
      tracer.Mark(best, kMarkCurvePoint);
      found = true;
    }
  }
  if (!found) {
    // No other curve has a point at this x: the current one stays.
    eq.pickedKind = keptKind;
    eq.currentCurve = keptCurve;
  }
  SelectEntry(session);
  ui.SetBusy(false);
}

}  // namespace plotvane
