/*
 * Runs the statements once in dual numbers, so that value and slope come out together, and drops
 * the pair unless both are finite; DerivativeAt is the same run with the value left out.
 */
#include "equations/curve_derivative.h"

#include <cmath>

#include "language/dual_evaluator.h"

namespace plotvane {

std::optional<ValueAndDerivative> ValueAndDerivativeAt(const Session& session, const StatementRange& statements,
                                                       CurveKind kind, int index, double argument) {
  const CurveKindRules& rules = RulesOf(kind);
  // The run works on a copy of the letters, so setting the argument here leaves the session's own
  // x or y alone.
  LetterTable letters = session.language.letters;
  letters.values[rules.ArgumentLetter()] = argument;
  DualResults results;
  RunStatementsDual(session.language.code, statements.start, statements.end, letters, rules.ArgumentLetter(),
                    results);
  const std::optional<Dual> d = rules.DualIn(results, index);
  if (!d || !std::isfinite(d->value) || !std::isfinite(d->slope)) return std::nullopt;
  return ValueAndDerivative{d->value, d->slope};
}

std::optional<long double> DerivativeAt(const Session& session, const StatementRange& statements, CurveKind kind,
                                        int index, double argument) {
  const std::optional<ValueAndDerivative> d = ValueAndDerivativeAt(session, statements, kind, index, argument);
  if (!d) return std::nullopt;
  return d->derivative;
}

}  // namespace plotvane
