#include "equations/pick_point.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "equations/root_finder.h"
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

constexpr double kNotDefined = std::numeric_limits<double>::quiet_NaN();

double ValueOf(const double* list, int count, int curve) {
  return curve >= 0 && curve < count ? list[curve] : kNotDefined;
}
double YValue(const StatementResults& r, int curve) { return ValueOf(r.y.data(), r.yCount, curve); }
double XValue(const StatementResults& r, int curve) { return ValueOf(r.x.data(), r.xCount, curve); }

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

class Pick {
 public:
  Pick(Session& session, UserInterface& ui, const PlotFrame& frame, int column, int row)
      : s_(session), lang_(session.language), eq_(session.equations), ui_(ui), f_(frame), u_(column), v_(row) {}

  void Run();

 private:
  bool Outside() const;
  void Begin();
  void ReadAtClickedX();
  void ReadAtClickedY();
  void NearestSearch();
  void FinerSearch(Candidate& best);
  void Take(const Candidate& best);
  void Snap();
  bool SnapToYCurves(const StatementResults& y0, const StatementResults& yLo, const StatementResults& yHi);
  bool SnapToXAxis(const StatementResults& y0, const StatementResults& yLo, const StatementResults& yHi);
  bool SnapToXCurves(const StatementResults& x0, const StatementResults& xLo, const StatementResults& xHi);
  void SnapToYAxis(const StatementResults& x0, const StatementResults& xLo, const StatementResults& xHi);
  void BecomeIntersection(double x, double y, int curveKind, int curve);
  void Show();

  // Runs the statements of the whole table with x (or y) set first.
  void RunAll();
  void RunAtX(double x) {
    lang_.letters.values[kLetterX] = x;
    RunAll();
  }
  void RunAtY(double y) {
    lang_.letters.values[kLetterY] = y;
    RunAll();
  }
  // FindRoots on one of the curve functions of `run`; returns how many of
  // `out` to look at: a stretch counts as one root, more than 3 as one.
  int Roots(CurveFunctionKind kind, const CurveRun& run, double lo, double hi, double c, double step, double tol,
            int maxN);
  // The whole table's run for the current curve, compared with the given
  // second curves.
  CurveRun Current(int secondXCurve = 0, int secondYCurve = 0) const {
    return {statements_, eq_.currentCurve, secondXCurve, secondYCurve};
  }
  bool CurrentIsY() const { return eq_.pickedKind == kPickedYCurve; }
  const StatementResults& Results() const { return lang_.results; }

  Session& s_;
  LanguageState& lang_;
  EquationState& eq_;
  UserInterface& ui_;
  const PlotFrame& f_;
  const int u_, v_;
  StatementRange statements_;  // of the whole table

  int margin_ = 0, edge_ = 0, near_ = 0;
  double xFrom_ = 0, xTo_ = 0, yFrom_ = 0, yTo_ = 0;
  double xStep_ = 0, yStep_ = 0, wx_ = 0, wy_ = 0, tolX_ = 0, tolY_ = 0;
  double cx_ = 0, cy_ = 0;
  double savedY_ = 0;
  int savedKind_ = kPickedNothing, savedCurve_ = 0;
  double out_[kRootSpace] = {};
};

void Pick::Run() {
  if (Recompute(s_, ui_)) return;
  const int width = f_.frameRight - f_.frameLeft;
  margin_ = 6 * width / kDesignFrame;
  edge_ = margin_ >> 1;
  near_ = width / 80;
  // No screen drawing has left a mapping yet.
  if (!(f_.xScale > 0) || !(f_.yScale > 0)) return;
  if (Outside() || eq_.curves.count == 0) return;

  ui_.SetBusy(true);
  Begin();
  if (eq_.pickedKind == kPickedNothing) {
    if (Results().yCount > 0) {
      eq_.pickedKind = kPickedYCurve;
      eq_.currentCurve = Results().yCount - 1;
    } else if (Results().xCount > 0) {
      eq_.pickedKind = kPickedXCurve;
      eq_.currentCurve = Results().xCount - 1;
    } else {
      lang_.letters.values[kLetterY] = savedY_;
      ui_.SetBusy(false);
      return;
    }
  }
  savedKind_ = eq_.pickedKind;
  savedCurve_ = eq_.currentCurve;

  if (v_ > f_.frameBottom - edge_) {
    ReadAtClickedX();
  } else if (u_ < f_.frameLeft + edge_) {
    ReadAtClickedY();
  } else {
    NearestSearch();
  }
  if (eq_.mark.kind != kMarkNone) Snap();
  Show();
}

bool Pick::Outside() const {
  return u_ < f_.frameLeft - margin_ || u_ > f_.frameRight + margin_ || v_ < f_.frameTop - margin_ ||
         v_ > f_.frameBottom + margin_;
}

void Pick::Begin() {
  const Axes& a = s_.settings.axes;
  xFrom_ = a.xFrom;
  xTo_ = a.xTo;
  yFrom_ = a.yFrom;
  yTo_ = a.yTo;
  xStep_ = (xTo_ - xFrom_) / kScanSteps;
  yStep_ = (yTo_ - yFrom_) / kScanSteps;
  wx_ = (xTo_ - xFrom_) * kNeighbourhood;
  wy_ = (yTo_ - yFrom_) * kNeighbourhood;
  tolX_ = (xTo_ - xFrom_) * kRootTolerance;
  tolY_ = (yTo_ - yFrom_) * kRootTolerance;

  eq_.mark.kind = kMarkNone;
  savedY_ = lang_.letters.values[kLetterY];
  statements_ = WholeTableRun(eq_.curves).statements;
  cx_ = (u_ - f_.frameLeft) / static_cast<double>(f_.xScale) + xFrom_;
  cy_ = (f_.frameBottom - v_) / static_cast<double>(f_.yScale) + yFrom_;
  eq_.mark.x = cx_;
  eq_.mark.y = cy_;
  lang_.letters.values[kLetterX] = cx_;
  lang_.letters.values[kLetterY] = cy_;
  RunAll();
}

void Pick::RunAll() { RunStatements(lang_, statements_); }

int Pick::Roots(CurveFunctionKind kind, const CurveRun& run, double lo, double hi, double c, double step, double tol,
                int maxN) {
  std::fill(std::begin(out_), std::end(out_), kNotDefined);
  CurveFunction f(s_, kind, run);
  const RootResult found = FindRoots(lo, hi, c, step, tol, out_, static_cast<std::int16_t>(maxN), f);
  if (found == kInfiniteRoots || found > 3) return 1;
  return std::min(found, maxN);
}

// The point of the current curve at the clicked x (near the bottom edge, or
// on a horizontal line).
void Pick::ReadAtClickedX() {
  PointMark& mark = eq_.mark;
  mark.x = cx_;
  if (CurrentIsY()) {
    mark.y = YValue(Results(), eq_.currentCurve);
    if (!IsSpecial(ClassifyY(mark.y, s_.settings.axes))) mark.kind = kMarkCurvePoint;
  } else if (Roots(CurveFunctionKind::XOfY, Current(), yFrom_, yTo_, cx_, yStep_, tolX_, 2) != 0) {
    mark.y = out_[0];
    mark.kind = kMarkCurvePoint;
  }
}

// The point of the current curve at the clicked y (near the left edge, or
// on a vertical line).
void Pick::ReadAtClickedY() {
  PointMark& mark = eq_.mark;
  mark.y = cy_;
  if (!CurrentIsY()) {
    mark.x = XValue(Results(), eq_.currentCurve);
    if (!IsSpecial(ClassifyX(mark.x, s_.settings.axes))) mark.kind = kMarkCurvePoint;
  } else if (Roots(CurveFunctionKind::YOfX, Current(), xFrom_, xTo_, cy_, xStep_, tolY_, 2) != 0) {
    mark.x = out_[0];
    mark.kind = kMarkCurvePoint;
  }
}

void Pick::NearestSearch() {
  const Axes& axes = s_.settings.axes;
  const StatementResults& r = Results();
  Candidate best;
  for (int i = 0; i < r.yCount; ++i) {
    if (IsSpecial(ClassifyY(r.y[i], axes))) continue;
    best.Offer(Pixels(cy_ - r.y[i], f_.yScale), kYCurveValue, i, r.y[i]);
  }
  for (int i = 0; i < r.xCount; ++i) {
    if (IsSpecial(ClassifyX(r.x[i], axes))) continue;
    best.Offer(Pixels(cx_ - r.x[i], f_.xScale), kXCurveValue, i, r.x[i]);
  }
  const int rows[3] = {f_.frameBottom, f_.frameTop, f_.xAxisRow != 0 ? f_.xAxisRow : f_.frameTop};
  const int columns[3] = {f_.frameLeft, f_.frameRight, f_.yAxisColumn != 0 ? f_.yAxisColumn : f_.frameRight};
  for (int k = 0; k < 3; ++k) best.Offer(std::abs(v_ - rows[k]), kFrameLine, kBottomEdge + k, 0.0);
  for (int k = 0; k < 3; ++k) best.Offer(std::abs(u_ - columns[k]), kFrameLine, kLeftEdge + k, 0.0);

  if (best.distance > near_) FinerSearch(best);
  Take(best);
}

// Nothing lies close by: where does each curve pass the clicked x (x-curves)
// or the clicked y (y-curves) within the best distance found so far?
void Pick::FinerSearch(Candidate& best) {
  const CurveTable& table = eq_.curves;
  int xBase = 0, yBase = 0;
  for (int e = 0; e < table.count; ++e) {
    const StatementRange entry = EntryRun(table, e).statements;
    RunStatements(lang_, entry);
    const int xCurves = Results().xCount;
    const int yCurves = Results().yCount;
    // Curves beyond what a run of the whole table keeps are not seen, here as elsewhere.
    for (int j = 0; j < xCurves && xBase + j < kMaxXResults; ++j) {
      const double reach = std::max(best.distance / static_cast<double>(f_.yScale), yStep_);
      const double lo = std::max(cy_ - reach, yFrom_), hi = std::min(cy_ + reach, yTo_);
      if (lo > hi) continue;
      const int n = Roots(CurveFunctionKind::XOfY, {entry, j}, lo, hi, cx_, yStep_, tolX_, 3);
      for (int k = 0; k < n; ++k) best.Offer(Pixels(cy_ - out_[k], f_.yScale), kXCurveCrossing, xBase + j, out_[k]);
    }
    for (int j = 0; j < yCurves && yBase + j < kMaxYResults; ++j) {
      const double reach = std::max(best.distance / static_cast<double>(f_.xScale), xStep_);
      const double lo = std::max(cx_ - reach, xFrom_), hi = std::min(cx_ + reach, xTo_);
      if (lo > hi) continue;
      const int n = Roots(CurveFunctionKind::YOfX, {entry, j}, lo, hi, cy_, xStep_, tolY_, 3);
      for (int k = 0; k < n; ++k) best.Offer(Pixels(cx_ - out_[k], f_.xScale), kYCurveCrossing, yBase + j, out_[k]);
    }
    xBase += xCurves;
    yBase += yCurves;
  }
}

void Pick::Take(const Candidate& best) {
  PointMark& mark = eq_.mark;
  switch (best.kind) {
    case kFrameLine:
      if (best.number >= kLeftEdge) {
        RunAtY(cy_);
        ReadAtClickedY();
      } else {
        RunAtX(cx_);
        ReadAtClickedX();
      }
      return;
    case kYCurveValue:
      mark.y = best.value;
      break;
    case kXCurveValue:
      mark.x = best.value;
      break;
    case kYCurveCrossing:
      mark.x = best.value;
      break;
    case kXCurveCrossing:
      mark.y = best.value;
      break;
  }
  const bool yCurve = best.kind == kYCurveValue || best.kind == kYCurveCrossing;
  eq_.pickedKind = yCurve ? kPickedYCurve : kPickedXCurve;
  eq_.currentCurve = best.number;
  mark.kind = kMarkCurvePoint;
  SelectEntry(s_);
}

void Pick::Snap() {
  const double px = eq_.mark.x;
  const double py = eq_.mark.y;
  RunAtX(px);
  const StatementResults y0 = Results();
  RunAtX(px - wx_);
  const StatementResults yLo = Results();
  RunAtX(px + wx_);
  const StatementResults yHi = Results();
  if (SnapToYCurves(y0, yLo, yHi) || SnapToXAxis(y0, yLo, yHi)) return;

  RunAtY(py);
  const StatementResults x0 = Results();
  RunAtY(py - wy_);
  const StatementResults xLo = Results();
  RunAtY(py + wy_);
  const StatementResults xHi = Results();
  if (SnapToXCurves(x0, xLo, xHi)) return;
  SnapToYAxis(x0, xLo, xHi);
}

// The point becomes an intersection with curve i; when that curve was the
// current one before this click, it stays current.
void Pick::BecomeIntersection(double x, double y, int curveKind, int curve) {
  eq_.mark = {kMarkIntersection, x, y};
  if (savedKind_ == curveKind && savedCurve_ == curve) {
    eq_.pickedKind = savedKind_;
    eq_.currentCurve = savedCurve_;
  }
}

bool Pick::SnapToYCurves(const StatementResults& y0, const StatementResults& yLo, const StatementResults& yHi) {
  if (y0.yCount + y0.xCount < 2) return false;
  const double px = eq_.mark.x, py = eq_.mark.y;
  const int current = eq_.currentCurve;
  for (int i = 0; i < y0.yCount; ++i) {
    if (CurrentIsY() && i == current) continue;
    if (!(std::fabs(y0.y[i] - py) < wy_ || (YValue(yLo, i) - py) * (YValue(yHi, i) - py) <= 0)) continue;
    int n;
    if (CurrentIsY()) {
      n = Roots(CurveFunctionKind::YDifference, Current(0, i), px - wx_, px + wx_, 0, wx_, tolY_, 1);
    } else {
      n = Roots(CurveFunctionKind::YCrossX, Current(current, i), px - wx_, px + wx_, 0, wx_, tolY_, 3);
    }
    const double roots[kRootSpace] = {out_[0], out_[1], out_[2], out_[3]};
    for (int k = 0; k < n; ++k) {
      RunAtX(roots[k]);
      const double yi = YValue(Results(), i);
      if (std::fabs(yi - py) < 2 * wy_) {
        BecomeIntersection(roots[k], yi, kPickedYCurve, i);
        return true;
      }
    }
  }
  return false;
}

bool Pick::SnapToXAxis(const StatementResults& y0, const StatementResults& yLo, const StatementResults& yHi) {
  const double px = eq_.mark.x, py = eq_.mark.y;
  const int current = eq_.currentCurve;
  if (CurrentIsY()) {
    const bool near = std::fabs(YValue(y0, current)) < wy_ ||
                      (std::fabs(cy_) < wy_ && YValue(yLo, current) * YValue(yHi, current) <= 0);
    if (near && Roots(CurveFunctionKind::YOfX, Current(), px - wx_, px + wx_, 0, wx_, tolY_, 1) != 0) {
      eq_.mark = {kMarkAxisPoint, out_[0], 0.0};
      return true;
    }
  } else if (std::fabs(py) < wy_) {
    RunAtY(0.0);
    const double x = XValue(Results(), current);
    if (std::fabs(x - px) < wx_) {
      eq_.mark = {kMarkAxisPoint, x, 0.0};
      return true;
    }
  }
  return false;
}

bool Pick::SnapToXCurves(const StatementResults& x0, const StatementResults& xLo, const StatementResults& xHi) {
  if (x0.yCount + x0.xCount < 2) return false;
  const double px = eq_.mark.x, py = eq_.mark.y;
  const int current = eq_.currentCurve;
  for (int i = 0; i < x0.xCount; ++i) {
    if (!CurrentIsY() && i == current) continue;
    if (!(std::fabs(x0.x[i] - px) < wx_ || (XValue(xLo, i) - px) * (XValue(xHi, i) - px) <= 0)) continue;
    int n;
    if (!CurrentIsY()) {
      n = Roots(CurveFunctionKind::XDifference, Current(i, 0), py - wy_, py + wy_, 0, wy_, tolX_, 1);
    } else {
      n = Roots(CurveFunctionKind::XCrossY, Current(i, current), py - wy_, py + wy_, 0, wy_, tolX_, 3);
    }
    const double roots[kRootSpace] = {out_[0], out_[1], out_[2], out_[3]};
    for (int k = 0; k < n; ++k) {
      RunAtY(roots[k]);
      const double xi = XValue(Results(), i);
      if (std::fabs(xi - px) < 2 * wx_) {
        BecomeIntersection(xi, roots[k], kPickedXCurve, i);
        return true;
      }
    }
  }
  return false;
}

void Pick::SnapToYAxis(const StatementResults& x0, const StatementResults& xLo, const StatementResults& xHi) {
  const double px = eq_.mark.x, py = eq_.mark.y;
  const int current = eq_.currentCurve;
  if (!CurrentIsY()) {
    const bool near = std::fabs(XValue(x0, current)) < wx_ ||
                      (std::fabs(cx_) < wx_ && XValue(xLo, current) * XValue(xHi, current) <= 0);
    if (near && Roots(CurveFunctionKind::XOfY, Current(), py - wy_, py + wy_, 0, wy_, tolX_, 1) != 0) {
      eq_.mark = {kMarkAxisPoint, 0.0, out_[0]};
    }
  } else if (std::fabs(px) < wx_) {
    RunAtX(0.0);
    const double y = YValue(Results(), current);
    if (std::fabs(y - py) < wy_) eq_.mark = {kMarkAxisPoint, 0.0, y};
  }
}

void Pick::Show() {
  if (eq_.mark.kind == kMarkNone) lang_.letters.values[kLetterY] = savedY_;
  ShowPointMark(s_, ui_);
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
