// Traces a curve of a function kind for a surface that draws from positions
// between the units: samples where the curve bends, until every chord lies
// within a small fraction of a unit of the curve, and follows the curve to
// the edges of its domain. The exact sweep's points stay for the fixed
// formats, the roots and the picks.
#pragma once

#include "graph/curve_tracing.h"

namespace plotvane {

// The most a chord's middle may lie off the curve, in device units.
constexpr double kFineTolerance = 0.2;

// Curves 0 .. count-1 of `kind` of the entry, drawn with FinePolyline, the
// first samples of all of them from one batch of runs.
void TraceCurvesFinely(const TraceSetup& setup, CurveKind kind, int count);

}  // namespace plotvane
