/*
 * Finds the maxima and minima of the selected entry's curves within the visible axis ranges and
 * words them as text. Each curve's derivative goes to the root finder as a function of the
 * argument. A root counts as a turn only where the derivative's sign differs on its two sides.
 * Points and the two flags of several curves gather in one list, which the text step then formats
 * without touching the session.
 */
#include "equations/turning_points.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "equations/curve_derivative.h"
#include "equations/root_finder.h"
#include "language/number_format.h"
#include "resources/calculus_texts.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

// The scan and the tolerance of the root finder, as for solving from the
// x and y fields.
constexpr int kScanSteps = 200;
constexpr double kToleranceFactor = 1e-9;
// The sign of the derivative is read this far either side of its root: past
// the root finder's own precision (a ten-millionth of a step), well inside
// the step.
constexpr double kSideOfStep = 1e-6;

// The curve's derivative by its argument, for the root finder.
class DerivativeFunction {
 public:
  DerivativeFunction(const Session& session, const StatementRange& statements, const Curve& curve)
      : session_(session), statements_(statements), curve_(curve) {}
  // An argument without a derivative becomes kNotDefined, since the root finder takes plain
  // numbers and not an optional.
  long double operator()(double argument) const {
    const std::optional<long double> d = DerivativeAt(session_, statements_, curve_.kind, curve_.index, argument);
    return d ? *d : kNotDefined;
  }

 private:
  const Session& session_;
  const StatementRange statements_;
  const Curve curve_;
};

// Zero, NaN and a missing derivative all give 0, so a caller can reject them with one test.
int Sign(const std::optional<long double>& v) { return !v ? 0 : (*v > 0) - (*v < 0); }

std::string Formatted(double v, const Settings& settings) {
  return FormatNumber(v, FormatKind::Result, settings.numberFormat, settings.axes);
}

std::string Text(int id) {
  const char* text = StringText(id);
  return text ? text : "";
}

}  // namespace

void AddTurningPoints(Session& session, const Curve& curve, double from, double to, TurningPointList& list) {
  const Axes& axes = session.settings.axes;
  const CurveKindRules& rules = RulesOf(curve);
  const bool ofX = rules.ArgumentLetter() == kLetterX;
  const double valueRange = ofX ? axes.yTo - axes.yFrom : axes.xTo - axes.xFrom;
  const double step = (to - from) / kScanSteps;
  // Slopes are value per argument, so the tolerance scales with both ranges: 10 units of value
  // over 20 of argument give 5e-10.
  const double tol = kToleranceFactor * valueRange / (to - from);  // of a slope
  if (!(step > 0) || !(tol > 0) || !std::isfinite(step)) return;
  const StatementRange statements = StatementsOf(session.equations.curves, curve);
  DerivativeFunction f(session, statements, curve);
  double out[kMostTurningPoints + 2] = {};
  RootResult found = FindRoots(from, to, 0, step, tol, out, kMostTurningPoints, f);
  // This result is a marker and not a count, so it must be handled before the limit is applied.
  if (found == kInfiniteRoots) {
    list.flat = true;
    return;
  }
  // The limit holds for one curve, and it counts roots before the sign test below drops some.
  if (found > kMostTurningPoints) {
    list.more = true;
    found = kMostTurningPoints;
  }
  for (int i = 0; i < found; ++i) {
    const double t = out[i];
    // The scan can also report a root just outside the interval.
    if (t < from || t > to) continue;
    const double side = step * kSideOfStep;
    const int before = Sign(DerivativeAt(session, statements, curve.kind, curve.index, t - side));
    const int after = Sign(DerivativeAt(session, statements, curve.kind, curve.index, t + side));
    if (before == 0 || after == 0 || before == after) continue;  // a touching root or no value beside it
    const std::optional<ValueAndDerivative> at = ValueAndDerivativeAt(session, statements, curve.kind, curve.index, t);
    if (!at) continue;
    const CurvePoint p = rules.PointAt(t, static_cast<double>(at->value));
    // For x² the signs run from -1 to 1, a minimum; x³ has 1 on both sides and never gets here. On
    // an x-curve the value is x, so a maximum is a rightmost point.
    list.points.push_back({before > 0 ? TurnKind::Maximum : TurnKind::Minimum, p.x, p.y});
  }
}

TurningPointList TurningPointsOfSelectedEntry(Session& session) {
  TurningPointList list;
  const int entry = session.equations.selectedEntry;
  if (session.equations.curves.count == 0) return list;
  const Axes& axes = session.settings.axes;
  for (const CurveKind kind : kCurveKinds) {
    const int count = CurveCount(session, kind, entry);
    const bool ofX = RulesOf(kind).ArgumentLetter() == kLetterX;
    for (int j = 0; j < count; ++j) {
      // The interval follows the argument: the x-axis range for a y-curve, the y-axis range for an
      // x-curve.
      AddTurningPoints(session, {kind, entry, j}, ofX ? axes.xFrom : axes.yFrom, ofX ? axes.xTo : axes.yTo, list);
    }
  }
  return list;
}

std::string TurningPointsText(const TurningPointList& list, const Settings& settings) {
  std::string text;
  for (const TurningPoint& p : list.points) {
    const int id = p.kind == TurnKind::Maximum ? kStrMaximumAt : kStrMinimumAt;
    text += (text.empty() ? "" : "\r\n") +
            WithArguments(Text(id), {Formatted(p.x, settings), Formatted(p.y, settings)});
  }
  // Joined directly to the last line, with no line break added, unlike the flat-stretch text.
  if (list.more) text += Text(kStrMoreTurningPoints);
  if (list.flat) text += (text.empty() ? "" : "\r\n") + Text(kStrFlatStretch);
  if (text.empty()) text = Text(kStrNoTurningPoints);
  return text;
}

}  // namespace plotvane
