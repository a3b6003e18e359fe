// The drawing of an entry's curves of one kind: the one place that knows
// which routine turns a kind into pixels.
#pragma once

#include "equations/curve_kind.h"
#include "graph/curve_tracing.h"

namespace plotvane {

// Curves 0 .. count-1 of `kind` that the entry's run (just made, x = xFrom)
// gave, with the setup's pen.
void DrawCurvesOfKind(const TraceSetup& setup, CurveKind kind, int count);

// Their derivatives, dashed, with the pen the setup's surface has.
void DrawDerivativesOfKind(const TraceSetup& setup, CurveKind kind, int count);

}  // namespace plotvane
