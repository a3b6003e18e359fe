#include "equations/trace_mark.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "equations/curve_kind.h"
#include "equations/pick_point.h"
#include "equations/root_finder.h"
#include "language/evaluator.h"
#include "language/math_functions.h"

namespace plotvane {
namespace {

constexpr double kRootTolerance = 1e-8;   // of an axis range, as a click has it
constexpr double kPastTheStart = 1e-6;    // of an axis range: a crossing the mark stands on is behind it
constexpr int kCrossingSearchSteps = 200;  // of an axis range, for an x-curve's points at an x
// Scan steps of the stretch one move passes, so that two crossings within
// one move are told apart.
constexpr int kMoveScanSteps = 32;

// The tracing of one curve, handed over as a value: nothing here writes the
// session's current curve but TraceToCurve once it has found the next one.
class Tracer {
 public:
  Tracer(Session& session, UserInterface& ui)
      : session_(session), eq_(session.equations), ui_(ui), axes_(session.settings.axes) {}

  // The curve of a picked point that still exists, no error pending. When
  // the x or y field marked the point it is the newest y-curve, else the
  // newest x-curve, which now becomes current as by a click.
  std::optional<Curve> Ready();
  // The value of `curve` at argument t.
  double ValueAt(const Curve& curve, double t) { return CurveValueAt(session_, curve, t); }
  bool Defined(double v) const { return std::isfinite(v); }
  // The argument of the mark on `curve` and the range it may move in.
  double Argument(const Curve& curve) const { return RulesOf(curve).ArgumentOf({eq_.mark.x, eq_.mark.y}); }
  double From(const Curve& curve) const { return OnX(curve) ? axes_.xFrom : axes_.yFrom; }
  double To(const Curve& curve) const { return OnX(curve) ? axes_.xTo : axes_.yTo; }
  // The first crossing of `curve` after t0 up to t1 (either direction):
  // with the other curves of either kind (kind 3), the axis across the
  // sweep and the axis along it (kind 2). False when there is none.
  bool Crossing(const Curve& curve, double t0, double t1, double& at, int& kind);
  // Marks the curve's point at t with `kind` and shows it.
  void Mark(const Curve& curve, double t, int kind);
  // The curves of a run of the whole table, y-curves first.
  std::vector<Curve> Curves();
  // Where `curve` ends between `good` and `bad`, when it ends on a point
  // of its own (sqrt(x) at 0, not 1/x at its pole); else `good`.
  double ClosedEnd(const Curve& curve, double good, double bad) {
    CurveFunction f(session_, RulesOf(curve).ValueFunction(), RunOf(eq_.curves, curve));
    bool closed = false;
    const double end = plotvane::DefinedEnd(f, good, bad, closed);
    // A value run off to the largest numbers is a pole's, however defined.
    const bool bounded = std::fabs(ValueAt(curve, end)) < std::numeric_limits<double>::max() / 2;
    return closed && bounded ? end : good;
  }
  // The argument of the point of `curve` at the mark's x nearest the mark.
  std::optional<double> AtTheMarksX(const Curve& curve);

 private:
  static bool OnX(const Curve& curve) { return RulesOf(curve).ArgumentLetter() == kLetterX; }
  double Root(const Curve& curve, CurveFunctionKind kind, const CurveRun& run, double lo, double hi, double target);
  int Count(CurveKind kind) { return CurveCount(session_, kind, kWholeTable); }

  Session& session_;
  EquationState& eq_;
  UserInterface& ui_;
  const Axes& axes_;
};

std::optional<Curve> Tracer::Ready() {
  if (Recompute(session_, ui_)) return std::nullopt;
  if (eq_.mark.kind == kMarkNone || eq_.curves.count == 0) return std::nullopt;
  if (!CurrentCurve(eq_)) {
    RunStatements(session_.language, WholeTableRun(eq_.curves).statements);
    SetCurrentCurve(eq_, NewestCurve(session_.language.results, kWholeTable, CurveKind::FunctionOfX,
                                     CurveKind::FunctionOfY));
  }
  const std::optional<Curve> curve = CurrentCurve(eq_);
  if (!curve || curve->index < 0 || curve->index >= Count(curve->kind)) return std::nullopt;
  return curve;
}

std::vector<Curve> Tracer::Curves() {
  std::vector<Curve> curves;
  for (const CurveKind kind : kCurveKinds) {
    const int count = Count(kind);
    for (int i = 0; i < count; ++i) curves.push_back({kind, kWholeTable, i});
  }
  return curves;
}

double Tracer::Root(const Curve& curve, CurveFunctionKind kind, const CurveRun& run, double lo, double hi,
                    double target) {
  double out[4] = {kNotDefined, kNotDefined, kNotDefined, kNotDefined};
  const double range = To(curve) - From(curve);
  CurveFunction f(session_, kind, run);
  const double left = std::min(lo, hi), right = std::max(lo, hi);
  const RootResult found =
      FindRoots(left, right, target, (right - left) / kMoveScanSteps, range * kRootTolerance, out, 3, f);
  if (found == 0) return kNotDefined;
  if (found == kInfiniteRoots) {
    // Along a stretch on the target the mark stops where the stretch
    // begins, and moves freely once on it.
    const double begin = lo < hi ? out[0] : out[1];
    return begin == lo ? kNotDefined : begin;
  }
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

bool Tracer::Crossing(const Curve& curve, double t0, double t1, double& at, int& kind) {
  const CurveKindRules& rules = RulesOf(curve);
  const CurveRun current = RunOf(eq_.curves, curve);
  const double start = t0 + (t1 > t0 ? 1 : -1) * (To(curve) - From(curve)) * kPastTheStart;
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
  offer(Root(curve, rules.ValueFunction(), current, start, t1, 0), kMarkAxisPoint);
  // The axis across the sweep: the argument passes 0.
  if ((start < 0 && t1 >= 0) || (start > 0 && t1 <= 0)) offer(0.0, kMarkAxisPoint);
  // The other curves of the same kind.
  const bool ofX = curve.kind == CurveKind::FunctionOfX;
  const int count = Count(curve.kind);
  for (int i = 0; i < count; ++i) {
    if (i == curve.index) continue;
    CurveRun pair = current;
    (ofX ? pair.secondYCurve : pair.secondXCurve) = i;
    offer(Root(curve, rules.DifferenceFunction(), pair, start, t1, 0), kMarkIntersection);
  }
  // The curves of the other kind, as a click snaps to them: a crossing is
  // where the other curve, at the current curve's value, gives back the
  // argument.
  CurveRun cross = current;
  (ofX ? cross.secondYCurve : cross.secondXCurve) = curve.index;
  const int others = Count(OtherFunctionKind(curve.kind));
  for (int j = 0; j < others; ++j) {
    (ofX ? cross.secondXCurve : cross.secondYCurve) = j;
    offer(Root(curve, rules.CrossingFunction(), cross, start, t1, 0), kMarkIntersection);
  }
  return found;
}

void Tracer::Mark(const Curve& curve, double t, int kind) {
  const CurvePoint p = RulesOf(curve).PointAt(t, ValueAt(curve, t));
  eq_.mark = PointMark{kind, p.x, p.y};
  // On an axis the coordinate across it is 0 exactly.
  if (kind == kMarkAxisPoint) {
    if (t == 0) (OnX(curve) ? eq_.mark.x : eq_.mark.y) = 0.0;
    else (OnX(curve) ? eq_.mark.y : eq_.mark.x) = 0.0;
  }
  ShowPointMark(session_, ui_);
  ui_.InvalidateGraph();
}

std::optional<double> Tracer::AtTheMarksX(const Curve& curve) {
  const double x = eq_.mark.x, y = eq_.mark.y;
  if (OnX(curve)) {
    if (!std::isfinite(ValueAt(curve, x))) return std::nullopt;
    return x;
  }
  // A curve of y: its points at this x, the one nearest the mark's y.
  double out[4];
  CurveFunction f(session_, RulesOf(curve).ValueFunction(), RunOf(eq_.curves, curve));
  const double range = axes_.yTo - axes_.yFrom;
  const RootResult roots = FindRoots(axes_.yFrom, axes_.yTo, x, range / kCrossingSearchSteps,
                                     (axes_.xTo - axes_.xFrom) * kRootTolerance, out, 3, f);
  const int n = roots == kInfiniteRoots ? 1 : std::min<int>(roots, 3);
  if (n == 0) return std::nullopt;
  double best = out[0];
  for (int i = 1; i < n; ++i) {
    if (std::fabs(out[i] - y) < std::fabs(best - y)) best = out[i];
  }
  return best;
}

}  // namespace

bool MarkCurveAt(Session& session, UserInterface& ui, double argument) {
  EquationState& eq = session.equations;
  const std::optional<Curve> curve = CurrentCurve(eq);
  if (eq.curves.count == 0 || !curve) return false;
  Tracer tracer(session, ui);
  if (curve->index >= CurveCount(session, curve->kind, kWholeTable)) return false;
  if (!std::isfinite(tracer.ValueAt(*curve, argument))) return false;
  tracer.Mark(*curve, argument, kMarkCurvePoint);
  return true;
}

void TraceAlongCurve(Session& session, UserInterface& ui, const PlotFrame& frame, int steps) {
  Tracer tracer(session, ui);
  if (steps == 0) return;
  const std::optional<Curve> ready = tracer.Ready();
  if (!ready) return;
  const Curve curve = *ready;
  const double scale = RulesOf(curve).ArgumentLetter() == kLetterX ? frame.xScale : frame.yScale;
  if (!(scale > 0)) return;
  ui.SetBusy(true);
  const double t0 = tracer.Argument(curve);
  const double pixel = 1 / scale;
  const int direction = steps > 0 ? 1 : -1;
  // The column the steps reach; where the curve ends before it on a point
  // of its own, that end (sqrt(x) traced left stops at 0). Otherwise, and
  // from an end, the first column on the way where the curve is defined
  // again: poles and undefined stretches are passed over, the frame's edge
  // is the end.
  double t1 = std::clamp(t0 + direction * std::abs(steps) * pixel, tracer.From(curve), tracer.To(curve));
  bool moved = t1 != t0 && std::isfinite(tracer.ValueAt(curve, t1));
  if (!moved && t1 != t0) {
    t1 = tracer.ClosedEnd(curve, t0, t1);
    moved = t1 != t0;
  }
  for (int k = std::abs(steps) + 1; !moved; ++k) {
    t1 = std::clamp(t0 + direction * k * pixel, tracer.From(curve), tracer.To(curve));
    if (std::isfinite(tracer.ValueAt(curve, t1))) moved = t1 != t0;
    if (t1 == tracer.From(curve) || t1 == tracer.To(curve)) break;
  }
  if (moved) {
    double at = 0;
    int kind = kMarkCurvePoint;
    if (tracer.Crossing(curve, t0, t1, at, kind) && std::isfinite(tracer.ValueAt(curve, at))) t1 = at;
    else kind = kMarkCurvePoint;
    tracer.Mark(curve, t1, kind);
  }
  ui.SetBusy(false);
}

void TraceToCurve(Session& session, UserInterface& ui, int direction) {
  Tracer tracer(session, ui);
  const std::optional<Curve> current = tracer.Ready();
  if (!current) return;
  const std::vector<Curve> curves = tracer.Curves();
  const int total = static_cast<int>(curves.size());
  const int here = static_cast<int>(std::find(curves.begin(), curves.end(), *current) - curves.begin());
  ui.SetBusy(true);
  for (int k = 1; k < total; ++k) {
    const Curve& next = curves[((here + direction * k) % total + total) % total];
    const std::optional<double> at = tracer.AtTheMarksX(next);
    if (!at) continue;
    SetCurrentCurve(session.equations, next);
    tracer.Mark(next, *at, kMarkCurvePoint);
    break;
  }
  // When no other curve has a point at this x, the current one stays.
  SelectEntry(session);
  ui.SetBusy(false);
}

}  // namespace plotvane
