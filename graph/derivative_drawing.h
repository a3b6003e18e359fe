// The derivative of an entry's curves as dashed curves in the entry's pen:
// one sample of the exact derivative per sample step of the sweep, broken
// where the derivative does not exist or jumps between two samples.
#pragma once

#include "graph/curve_tracing.h"

namespace plotvane {

// The derivatives of function curves 0 .. count-1 of `kind` that the
// setup's statements give. The letters are left as they are.
void TraceDerivatives(const TraceSetup& setup, CurveKind kind, int count);

}  // namespace plotvane
