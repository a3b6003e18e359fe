#include "equations/tangent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "equations/curve_kind.h"
#include "equations/shortest_decimal.h"
#include "language/dual_evaluator.h"
#include "language/evaluator.h"
#include "language/number_format.h"
#include "resources/lesson_texts.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

// The derivative is exact up to the rounding of each operation; a slope
// this many units of its last place from a short decimal is that decimal.
constexpr int kSlopeUlps = 4;

double Widened(double v, int ulps, double toward) {
  for (int i = 0; i < ulps; ++i) v = std::nextafter(v, toward);
  return v;
}

double ShortSlope(double slope) {
  if (!std::isfinite(slope) || slope == 0) return slope;
  const double infinity = HUGE_VAL;
  return ShortestDecimalWithin(Widened(slope, kSlopeUlps, -infinity), Widened(slope, kSlopeUlps, infinity));
}

bool Finite(long double v) { return std::isfinite(v); }

// Steps of the difference quotients, relative to the size of the argument.
constexpr double kQuotientSteps[] = {1e-4, 1e-6, 1e-8};

// The curve's value where its argument is t, by a plain run.
double ValueAt(const Session& session, const Curve& curve, LetterTable letters, double t) {
  const CurveKindRules& rules = RulesOf(curve);
  letters.values[rules.ArgumentLetter()] = t;
  StatementResults results;
  const CurveTable& table = session.equations.curves;
  RunStatements(session.language.code, table.start[0], table.End(), letters, results);
  return rules.ValueIn(results, curve.index);
}

// Where the exact derivative has no answer (abs at 0, a flat point under a
// root): the difference quotients from the right and from the left at
// shrinking steps. Where both settle on the same number the curve is
// smooth and that is its derivative, to the digits on which they settle;
// where they part (a corner) or grow (a cusp, a jump) there is none.
std::optional<long double> OneSidedDerivative(const Session& session, const Curve& curve, const LetterTable& letters,
                                              double t, double value) {
  const double scale = std::max(1.0, std::fabs(t));
  long double right[3], left[3];
  double largest = std::fabs(value);
  for (int i = 0; i < 3; ++i) {
    const double h = kQuotientSteps[i] * scale;
    const double above = ValueAt(session, curve, letters, t + h), below = ValueAt(session, curve, letters, t - h);
    if (!std::isfinite(above) || !std::isfinite(below)) return std::nullopt;
    largest = std::max({largest, std::fabs(above), std::fabs(below)});
    right[i] = (static_cast<long double>(above) - value) / h;
    left[i] = (value - static_cast<long double>(below)) / h;
  }
  // What the rounding of the values alone moves the last quotients by.
  const long double noise = 4 * std::numeric_limits<double>::epsilon() * largest / (kQuotientSteps[2] * scale);
  const long double lastMove = std::max(std::fabs(right[2] - right[1]), std::fabs(left[2] - left[1]));
  const long double firstMove = std::max(std::fabs(right[1] - right[0]), std::fabs(left[1] - left[0]));
  const long double apart = std::fabs(right[2] - left[2]);
  if (lastMove > firstMove + noise || apart > lastMove + noise) return std::nullopt;
  const long double slope = (right[2] + left[2]) / 2;
  const long double within = lastMove + noise + apart;
  return ShortestDecimalWithin(static_cast<double>(slope - within), static_cast<double>(slope + within));
}

}  // namespace

TangentLine TangentAtMark(const Session& session) {
  const EquationState& eq = session.equations;
  TangentLine tangent;
  if (eq.mark.kind == kMarkNone || eq.curves.count == 0) return tangent;
  LetterTable letters = session.language.letters;
  letters.values[kLetterX] = eq.mark.x;
  letters.values[kLetterY] = eq.mark.y;
  // The curve the mark is on: the current one, or, when none was picked
  // (the x or y field marked the point), the newest y-curve, else the
  // newest x-curve, as a click and the fields take it.
  std::optional<Curve> curve = CurrentCurve(eq);
  if (!curve) {
    StatementResults counts;
    LetterTable scratch = letters;
    RunStatements(session.language.code, eq.curves.start[0], eq.curves.End(), scratch, counts);
    curve = NewestCurve(counts, kWholeTable, CurveKind::FunctionOfX, CurveKind::FunctionOfY);
  }
  if (!curve) return tangent;
  tangent.marked = true;
  const CurveKindRules& rules = RulesOf(*curve);
  DualResults results;
  RunStatementsDual(session.language.code, eq.curves.start[0], eq.curves.End(), letters, rules.ArgumentLetter(),
                    results);
  const std::optional<Dual> d = rules.DualIn(results, curve->index);
  if (!d || !Finite(d->value)) return tangent;
  const double argument = rules.ArgumentOf({eq.mark.x, eq.mark.y});
  std::optional<long double> derivative = d->slope;
  if (std::isnan(d->slope))
    derivative = OneSidedDerivative(session, *curve, letters, argument, static_cast<double>(d->value));
  if (!derivative) return tangent;
  const std::optional<long double> slope = rules.SlopeOf(*derivative);
  if (!slope) return tangent;
  const CurvePoint at = rules.PointAt(argument, static_cast<double>(d->value));
  tangent = {true, at.x, at.y, ShortSlope(static_cast<double>(*slope))};
  return tangent;
}

std::string TangentText(const TangentLine& tangent, const Settings& settings) {
  if (!tangent.exists && !tangent.marked) return StringText(kStrClickForTangent);
  if (!tangent.exists) return StringText(kStrNoTangent);
  if (std::isinf(tangent.slope)) return StringText(kStrVerticalTangent);
  return WithArguments(StringText(kStrSlope),
                       {FormatNumber(tangent.slope, FormatKind::Result, settings.numberFormat, settings.axes)});
}

}  // namespace plotvane
