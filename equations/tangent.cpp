#include "equations/tangent.h"

#include <cmath>
#include <optional>

#include "equations/curve_kind.h"
#include "equations/shortest_decimal.h"
#include "language/dual_evaluator.h"
#include "language/number_format.h"
#include "resources/lesson_texts.h"
#include "resources/string_table.h"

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
  const CurveKindRules& rules = RulesOf(*curve);
  DualResults results;
  RunStatementsDual(session.language.code, eq.curves.start[0], eq.curves.End(), letters, rules.ArgumentLetter(),
                    results);
  const std::optional<Dual> d = rules.DualIn(results, curve->index);
  if (!d || !Finite(d->value) || std::isnan(d->slope)) return tangent;
  const std::optional<long double> slope = rules.SlopeOf(d->slope);
  if (!slope) return tangent;
  const CurvePoint at = rules.PointAt(rules.ArgumentOf({eq.mark.x, eq.mark.y}), static_cast<double>(d->value));
  tangent = {true, at.x, at.y, ShortSlope(static_cast<double>(*slope))};
  return tangent;
}

std::string TangentText(const TangentLine& tangent, const Settings& settings) {
  if (!tangent.exists) return StringText(kStrNoTangent);
  if (std::isinf(tangent.slope)) return StringText(kStrVerticalTangent);
  return "slope = " + FormatNumber(tangent.slope, FormatKind::Result, settings.numberFormat, settings.axes);
}

}  // namespace plotvane
