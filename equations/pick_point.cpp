#include "equations/pick_point.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "equations/curve_kind.h"
#include "equations/root_finder.h"
#include "equations/turning_points.h"
#include "language/evaluator.h"
#include "language/math_functions.h"
#include "language/number_format.h"

namespace plotvane {
namespace {

// The layout was designed for a frame of 320 pixels; the tolerances scale with it.
constexpr int kDesignFrame = 320;
constexpr int kNoCandidate = 30000;
constexpr int kScanSteps = 200;
constexpr double kNeighbourhood = 0.01;  // of an axis range, searched for intersections and axes
constexpr double kRootTolerance = 1e-8;  // of an axis range
constexpr int kRootSpace = 4;            // room for up to 3 roots (and the two ends of a stretch)
constexpr std::int16_t kMostRoots = 3;    // the roots of one search looked at

// What the nearest search found: a frame line (its number), the value of a
// curve at the clicked x or y, or a place where a curve passes the clicked
// y or x.
enum CandidateKind : int {
  kFrameLine = 0,
  kYCurveValue = 1,
  kXCurveValue = 2,
  kYCurveCrossing = 3,
  kXCurveCrossing = 4,
};

// The six lines of the frame, in the order they are compared.
enum FrameLine : int { kBottomEdge, kTopEdge, kXAxisLine, kLeftEdge, kRightEdge, kYAxisLine };

struct Candidate {
  int distance = kNoCandidate;  // pixels
  int kind = kFrameLine;
  int number = 0;  // the line, or the curve's number over the whole table
  double value = 0.0;

  void Offer(int d, int k, int n, double v) {
    if (d >= distance) return;
    distance = d;
    kind = k;
    number = n;
    value = v;
  }
};

// Pixel distance of a difference in units, as the 16-bit device arithmetic gives it.
int Pixels(double units, float scale) { return RoundToInt16(static_cast<float>(std::fabs(units) * scale)); }

// The two axes, for the steps of a click that are the same on either: the
// axis a curve gives values on (y for a y-curve) and the axis of its
// argument.
enum Axis : int { kAxisX = 0, kAxisY = 1 };
Axis Other(Axis a) { return a == kAxisX ? kAxisY : kAxisX; }

double& On(PointMark& mark, Axis a) { return a == kAxisX ? mark.x : mark.y; }
double On(const PointMark& mark, Axis a) { return a == kAxisX ? mark.x : mark.y; }
// The curves that give values on an axis: the x-curves on x.
CurveKind KindOn(Axis values) { return values == kAxisX ? CurveKind::FunctionOfY : CurveKind::FunctionOfX; }
const CurveKindRules& RulesOn(Axis values) { return RulesOf(KindOn(values)); }
int CurveCount(const StatementResults& r, Axis values) { return RulesOn(values).CountIn(r); }
double CurveValue(const StatementResults& r, Axis values, int curve) { return RulesOn(values).ValueIn(r, curve); }
ValueClass Classify(double v, Axis a, const Axes& axes) {
  return a == kAxisX ? ClassifyX(v, axes) : ClassifyY(v, axes);
}

// The curve functions by the axis their curves give values on.
CurveFunctionKind ValueFunction(Axis values) { return RulesOn(values).ValueFunction(); }
CurveFunctionKind DifferenceFunction(Axis values) { return RulesOn(values).DifferenceFunction(); }
CurveFunctionKind CrossingFunction(Axis values) { return RulesOn(values).CrossingFunction(); }

// What a click knows of one axis.
struct AxisScan {
  double from = 0, to = 0;
  double scanStep = 0;       // the root finder's scan step over the range
  double neighbourhood = 0;  // searched around the point for intersections and axes
  double tolerance = 0;      // of a root's value on this axis
  double clicked = 0;        // the click's coordinate
  float scale = 0;           // pixels per unit
};

// The values of all curves at the point's argument and a neighbourhood
// either side of it.
struct Samples {
  StatementResults at, below, above;
};

class Pick {
 public:
  Pick(Session& session, UserInterface& ui, const PlotFrame& frame, int column, int row)
      : session_(session),
        language_(session.language),
        equations_(session.equations),
        ui_(ui),
        frame_(frame),
        column_(column),
        row_(row) {}

  void Run();

 private:
  bool Outside() const;
  void Begin();
  // The clicked coordinate on `clicked` is kept; the current curve gives
  // the other one (near the bottom edge x is read, near the left edge y).
  void ReadAtClicked(Axis clicked);
  void NearestSearch();
  void FinerSearch(Candidate& best);
  void Take(const Candidate& best);
  void Snap();
  Samples SampleAround(Axis argument, double at);
  // The point snaps to a crossing of the current curve with another curve
  // that gives values on `values`, or onto the axis line where those values
  // are 0.
  bool SnapToCurves(Axis values, const Samples& s);
  bool SnapToAxisLine(Axis values, const Samples& s);
  void SnapToTurningPoint();
  void BecomeIntersection(double x, double y, const Curve& curve);
  void Show();

  // Runs the statements of the whole table with x (or y) set first.
  void RunAll();
  void RunAt(Axis argument, double v) {
    language_.letters.values[argument == kAxisX ? kLetterX : kLetterY] = v;
    RunAll();
  }
  // FindRoots on one of the curve functions of `run`; returns how many of
  // `out` to look at, the root nearest `nearest` first: a stretch counts as
  // one root (its point nearest `nearest`), more than 3 as one.
  int Roots(CurveFunctionKind kind, const CurveRun& run, double lo, double hi, double c, double step, double tol,
            int maxN, double nearest);
  // The whole table's run for the current curve.
  CurveRun Current() const { return {statements_, CurrentIndex()}; }
  // The same, compared with curve `second` of the kind that gives values on
  // `values` and curve `other` of the other kind.
  CurveRun Current(Axis values, int second, int other) const {
    CurveRun run = Current();
    (values == kAxisX ? run.secondXCurve : run.secondYCurve) = second;
    (values == kAxisX ? run.secondYCurve : run.secondXCurve) = other;
    return run;
  }
  // The current curve's number: there is one from Begin on.
  int CurrentIndex() const { return CurrentCurve(equations_).value_or(Curve{}).index; }
  // Whether the current curve gives values on that axis.
  bool CurrentGives(Axis values) const {
    const std::optional<Curve> current = CurrentCurve(equations_);
    return current && current->kind == KindOn(values);
  }
  const StatementResults& Results() const { return language_.results; }

  Session& session_;
  LanguageState& language_;
  EquationState& equations_;
  UserInterface& ui_;
  const PlotFrame& frame_;
  const int column_, row_;  // of the click
  StatementRange statements_;  // of the whole table

  int margin_ = 0;      // pixels outside the frame that still count
  int edgeMargin_ = 0;  // this near the bottom or left edge, x or y is read
  int nearPixels_ = 0;  // a curve this near needs no finer search
  AxisScan axis_[2];
  double savedY_ = 0;
  std::optional<Curve> saved_;  // the current curve before this click
  double out_[kRootSpace] = {};
};

void Pick::Run() {
  if (Recompute(session_, ui_)) return;
  const int width = frame_.frameRight - frame_.frameLeft;
  margin_ = 6 * width / kDesignFrame;
  edgeMargin_ = margin_ >> 1;
  nearPixels_ = width / 80;
  // No screen drawing has left a mapping yet.
  if (!(frame_.xScale > 0) || !(frame_.yScale > 0)) return;
  if (Outside() || equations_.curves.count == 0) return;

  ui_.SetBusy(true);
  Begin();
  if (!CurrentCurve(equations_)) {
    const std::optional<Curve> newest =
        NewestCurve(Results(), kWholeTable, CurveKind::FunctionOfX, CurveKind::FunctionOfY);
    if (!newest) {
      language_.letters.values[kLetterY] = savedY_;
      ui_.SetBusy(false);
      return;
    }
    SetCurrentCurve(equations_, newest);
  }
  saved_ = CurrentCurve(equations_);

  if (row_ > frame_.frameBottom - edgeMargin_) {
    ReadAtClicked(kAxisX);
  } else if (column_ < frame_.frameLeft + edgeMargin_) {
    ReadAtClicked(kAxisY);
  } else {
    NearestSearch();
  }
  if (equations_.mark.kind != kMarkNone) Snap();
  Show();
}

bool Pick::Outside() const {
  return column_ < frame_.frameLeft - margin_ || column_ > frame_.frameRight + margin_ ||
         row_ < frame_.frameTop - margin_ || row_ > frame_.frameBottom + margin_;
}

void Pick::Begin() {
  const Axes& a = session_.settings.axes;
  const float scales[2] = {frame_.xScale, frame_.yScale};
  const double froms[2] = {a.xFrom, a.yFrom}, tos[2] = {a.xTo, a.yTo};
  for (const Axis axis : {kAxisX, kAxisY}) {
    AxisScan& scan = axis_[axis];
    scan.from = froms[axis];
    scan.to = tos[axis];
    scan.scanStep = (scan.to - scan.from) / kScanSteps;
    scan.neighbourhood = (scan.to - scan.from) * kNeighbourhood;
    scan.tolerance = (scan.to - scan.from) * kRootTolerance;
    scan.scale = scales[axis];
  }

  equations_.mark.kind = kMarkNone;
  savedY_ = language_.letters.values[kLetterY];
  statements_ = WholeTableRun(equations_.curves).statements;
  axis_[kAxisX].clicked = XAtColumn(frame_, a, column_);
  axis_[kAxisY].clicked = YAtRow(frame_, a, row_);
  equations_.mark.x = axis_[kAxisX].clicked;
  equations_.mark.y = axis_[kAxisY].clicked;
  language_.letters.values[kLetterX] = axis_[kAxisX].clicked;
  language_.letters.values[kLetterY] = axis_[kAxisY].clicked;
  RunAll();
}

void Pick::RunAll() { RunStatements(language_, statements_); }

int Pick::Roots(CurveFunctionKind kind, const CurveRun& run, double lo, double hi, double c, double step, double tol,
                int maxN, double nearest) {
  std::fill(std::begin(out_), std::end(out_), kNotDefined);
  CurveFunction f(session_, kind, run);
  // The point itself, where the curve is on the value there.
  if (nearest >= lo && nearest <= hi && f(nearest) == c) {
    out_[0] = nearest;
    return 1;
  }
  const RootResult found = FindRoots(lo, hi, c, step, tol, out_, kMostRoots, f);
  if (found == kInfiniteRoots) {
    // Every point of the stretch qualifies: the one nearest stays.
    out_[0] = std::clamp(nearest, std::min(out_[0], out_[1]), std::max(out_[0], out_[1]));
    return 1;
  }
  // The roots of the interval (the scan also looks a step before it), the
  // nearest first: a click on one of two crossings is meant for that one.
  double roots[kRootSpace];
  int n = 0;
  for (int i = 0; i < std::min<int>(found, kMostRoots); ++i) {
    if (out_[i] >= lo && out_[i] <= hi) roots[n++] = out_[i];
  }
  std::sort(roots, roots + n, [nearest](double a, double b) { return std::fabs(a - nearest) < std::fabs(b - nearest); });
  std::copy(roots, roots + n, out_);
  if (found > kMostRoots) return std::min(n, 1);
  return std::min(n, maxN);
}

void Pick::ReadAtClicked(Axis clicked) {
  const Axis read = Other(clicked);
  const AxisScan& along = axis_[clicked];
  const AxisScan& across = axis_[read];
  PointMark& mark = equations_.mark;
  On(mark, clicked) = along.clicked;
  if (CurrentGives(read)) {
    On(mark, read) = CurveValue(Results(), read, CurrentIndex());
    if (!IsSpecial(Classify(On(mark, read), read, session_.settings.axes))) mark.kind = kMarkCurvePoint;
  } else if (Roots(ValueFunction(clicked), Current(), across.from, across.to, along.clicked, across.scanStep,
                   along.tolerance, 2, across.clicked) != 0) {
    On(mark, read) = out_[0];
    mark.kind = kMarkCurvePoint;
  }
}

void Pick::NearestSearch() {
  const Axes& axes = session_.settings.axes;
  const StatementResults& r = Results();
  Candidate best;
  for (const Axis values : {kAxisY, kAxisX}) {
    const int kind = values == kAxisY ? kYCurveValue : kXCurveValue;
    for (int i = 0; i < CurveCount(r, values); ++i) {
      const double v = CurveValue(r, values, i);
      if (IsSpecial(Classify(v, values, axes))) continue;
      best.Offer(Pixels(axis_[values].clicked - v, axis_[values].scale), kind, i, v);
    }
  }
  const PlotFrame& f = frame_;
  const int rows[3] = {f.frameBottom, f.frameTop, f.xAxisRow != 0 ? f.xAxisRow : f.frameTop};
  const int columns[3] = {f.frameLeft, f.frameRight, f.yAxisColumn != 0 ? f.yAxisColumn : f.frameRight};
  for (int k = 0; k < 3; ++k) best.Offer(std::abs(row_ - rows[k]), kFrameLine, kBottomEdge + k, 0.0);
  for (int k = 0; k < 3; ++k) best.Offer(std::abs(column_ - columns[k]), kFrameLine, kLeftEdge + k, 0.0);

  if (best.distance > nearPixels_) FinerSearch(best);
  Take(best);
}

// Nothing lies close by: where does each curve pass the clicked x (x-curves)
// or the clicked y (y-curves) within the best distance found so far?
void Pick::FinerSearch(Candidate& best) {
  const CurveTable& table = equations_.curves;
  int base[2] = {0, 0};  // the number of the entry's first x-curve and y-curve over the whole table
  for (int e = 0; e < table.count; ++e) {
    const StatementRange entry = EntryRun(table, e).statements;
    RunStatements(language_, entry);
    const int counts[2] = {CurveCount(Results(), kAxisX), CurveCount(Results(), kAxisY)};
    for (const Axis values : {kAxisX, kAxisY}) {
      const Axis argument = Other(values);
      const AxisScan& along = axis_[argument];
      const int kind = values == kAxisX ? kXCurveCrossing : kYCurveCrossing;
      const int most = RulesOn(values).Most();
      // Curves beyond what a run of the whole table keeps are not seen, here as elsewhere.
      for (int j = 0; j < counts[values] && base[values] + j < most; ++j) {
        const double reach = std::max(best.distance / static_cast<double>(along.scale), along.scanStep);
        const double lo = std::max(along.clicked - reach, along.from);
        const double hi = std::min(along.clicked + reach, along.to);
        if (lo > hi) continue;
        const int n = Roots(ValueFunction(values), {entry, j}, lo, hi, axis_[values].clicked, along.scanStep,
                            axis_[values].tolerance, 3, along.clicked);
        for (int k = 0; k < n; ++k) {
          best.Offer(Pixels(along.clicked - out_[k], along.scale), kind, base[values] + j, out_[k]);
        }
      }
    }
    base[kAxisX] += counts[kAxisX];
    base[kAxisY] += counts[kAxisY];
  }
}

void Pick::Take(const Candidate& best) {
  PointMark& mark = equations_.mark;
  switch (best.kind) {
    case kFrameLine: {
      const Axis clicked = best.number >= kLeftEdge ? kAxisY : kAxisX;
      RunAt(clicked, axis_[clicked].clicked);
      ReadAtClicked(clicked);
      return;
    }
    case kYCurveValue:
    case kXCurveCrossing:
      mark.y = best.value;
      break;
    case kXCurveValue:
    case kYCurveCrossing:
      mark.x = best.value;
      break;
  }
  const bool yCurve = best.kind == kYCurveValue || best.kind == kYCurveCrossing;
  SetCurrentCurve(equations_, Curve{KindOn(yCurve ? kAxisY : kAxisX), kWholeTable, best.number});
  mark.kind = kMarkCurvePoint;
  SelectEntry(session_);
}

// The y-curves first (at the point's x), then the x-curves (at its y).
void Pick::Snap() {
  const PointMark point = equations_.mark;
  for (const Axis values : {kAxisY, kAxisX}) {
    const Axis argument = Other(values);
    const Samples s = SampleAround(argument, On(point, argument));
    if (SnapToCurves(values, s) || SnapToAxisLine(values, s)) return;
  }
  SnapToTurningPoint();
}

// Nothing else near: a local maximum or minimum of the current curve
// within the neighbourhood, whose value lies as near, takes the point.
void Pick::SnapToTurningPoint() {
  const std::optional<Curve> current = CurrentCurve(equations_);
  if (!current) return;
  const Axis values = CurrentGives(kAxisY) ? kAxisY : kAxisX;
  const Axis argument = Other(values);
  const PointMark point = equations_.mark;
  const double t = On(point, argument), wt = axis_[argument].neighbourhood;
  TurningPointList list;
  AddTurningPoints(session_, *current, t - wt, t + wt, list);
  const TurningPoint* nearest = nullptr;
  for (const TurningPoint& p : list.points) {
    const double away = std::fabs((argument == kAxisX ? p.x : p.y) - t);
    if (!nearest || away < std::fabs((argument == kAxisX ? nearest->x : nearest->y) - t)) nearest = &p;
  }
  if (!nearest) return;
  const double v = values == kAxisY ? nearest->y : nearest->x;
  if (std::fabs(v - On(point, values)) < 2 * axis_[values].neighbourhood) {
    equations_.mark = {kMarkTurningPoint, nearest->x, nearest->y};
  }
}

Samples Pick::SampleAround(Axis argument, double at) {
  const double w = axis_[argument].neighbourhood;
  Samples s;
  RunAt(argument, at);
  s.at = Results();
  RunAt(argument, at - w);
  s.below = Results();
  RunAt(argument, at + w);
  s.above = Results();
  return s;
}

// The point becomes an intersection with `curve`; when that curve was the
// current one before this click, it stays current.
void Pick::BecomeIntersection(double x, double y, const Curve& curve) {
  equations_.mark = {kMarkIntersection, x, y};
  if (saved_ == curve) SetCurrentCurve(equations_, saved_);
}

bool Pick::SnapToCurves(Axis values, const Samples& s) {
  if (CurvesIn(s.at) < 2) return false;
  const Axis argument = Other(values);
  const double p = On(equations_.mark, values), t = On(equations_.mark, argument);
  const double w = axis_[values].neighbourhood, wt = axis_[argument].neighbourhood;
  const int current = CurrentIndex();
  const bool sameKind = CurrentGives(values);
  for (int i = 0; i < CurveCount(s.at, values); ++i) {
    if (sameKind && i == current) continue;
    const bool near = std::fabs(CurveValue(s.at, values, i) - p) < w ||
                      (CurveValue(s.below, values, i) - p) * (CurveValue(s.above, values, i) - p) <= 0;
    if (!near) continue;
    const int n = sameKind ? Roots(DifferenceFunction(values), Current(values, i, 0), t - wt, t + wt, 0, wt,
                                   axis_[values].tolerance, 1, t)
                           : Roots(CrossingFunction(values), Current(values, i, current), t - wt, t + wt, 0, wt,
                                   axis_[values].tolerance, 3, t);
    const double roots[kRootSpace] = {out_[0], out_[1], out_[2], out_[3]};
    for (int k = 0; k < n; ++k) {
      RunAt(argument, roots[k]);
      const double v = CurveValue(Results(), values, i);
      if (std::fabs(v - p) < 2 * w) {
        PointMark crossing;
        On(crossing, argument) = roots[k];
        On(crossing, values) = v;
        BecomeIntersection(crossing.x, crossing.y, {KindOn(values), kWholeTable, i});
        return true;
      }
    }
  }
  return false;
}

bool Pick::SnapToAxisLine(Axis values, const Samples& s) {
  const Axis argument = Other(values);
  const double p = On(equations_.mark, values), t = On(equations_.mark, argument);
  const double w = axis_[values].neighbourhood, wt = axis_[argument].neighbourhood;
  const int current = CurrentIndex();
  PointMark onAxis{kMarkAxisPoint, 0.0, 0.0};
  if (CurrentGives(values)) {
    const bool near = std::fabs(CurveValue(s.at, values, current)) < w ||
                      (std::fabs(axis_[values].clicked) < w &&
                       CurveValue(s.below, values, current) * CurveValue(s.above, values, current) <= 0);
    if (!near || Roots(ValueFunction(values), Current(), t - wt, t + wt, 0, wt, axis_[values].tolerance, 1, t) == 0) {
      return false;
    }
    On(onAxis, argument) = out_[0];
  } else {
    if (!(std::fabs(p) < w)) return false;
    RunAt(values, 0.0);
    const double u = CurveValue(Results(), argument, current);
    if (!(std::fabs(u - t) < wt)) return false;
    On(onAxis, argument) = u;
  }
  equations_.mark = onAxis;
  return true;
}

void Pick::Show() {
  if (equations_.mark.kind == kMarkNone) language_.letters.values[kLetterY] = savedY_;
  ShowPointMark(session_, ui_);
  ui_.InvalidateGraph();
  ui_.SetBusy(false);
}

}  // namespace

void PickPoint(Session& session, UserInterface& ui, const PlotFrame& frame, int column, int row) {
  Pick(session, ui, frame, column, row).Run();
}

void ShowPointMark(Session& session, UserInterface& ui) {
  InputField& xField = ui.Field(kXField);
  InputField& yField = ui.Field(kYField);
  const PointMark& mark = session.equations.mark;
  if (mark.kind == kMarkNone) {
    xField.SetText("");
    yField.SetText("");
    return;
  }
  const NumberFormat& format = session.settings.numberFormat;
  const Axes& axes = session.settings.axes;
  xField.SetText("x = " + FormatNumber(mark.x, FormatKind::Result, format, axes));
  yField.SetText("y = " + FormatNumber(mark.y, FormatKind::Result, format, axes));
  LetterTable& letters = session.language.letters;
  letters.values[kLetterY] = mark.y;
  letters.flags[kLetterY] = kFlagRemembered;
  ResultValues& results = session.equations.resultValues;
  results.Clear();
  results.Add(mark.x);
  results.Add(mark.y);
}

}  // namespace plotvane
