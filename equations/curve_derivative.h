// The derivative of a function curve by its argument (dy/dx of a y-curve,
// dx/dy of an x-curve), from a dual-number run of its statements: exact,
// with no step size.
#pragma once

#include <optional>

#include "equations/curve_kind.h"

namespace plotvane {

// Curve `index` of `kind` that `statements` give, differentiated at
// `argument` with the letters as the session has them (left unchanged).
// Nothing where the curve has no value or no finite derivative there (a
// corner, a jump, a vertical tangent, outside its domain).
std::optional<long double> DerivativeAt(const Session& session, const StatementRange& statements, CurveKind kind,
                                        int index, double argument);

// The same with the curve's value there.
struct ValueAndDerivative {
  long double value, derivative;
};
std::optional<ValueAndDerivative> ValueAndDerivativeAt(const Session& session, const StatementRange& statements,
                                                       CurveKind kind, int index, double argument);

inline std::optional<long double> DerivativeAt(const Session& session, const Curve& curve, double argument) {
  return DerivativeAt(session, StatementsOf(session.equations.curves, curve), curve.kind, curve.index, argument);
}

}  // namespace plotvane
