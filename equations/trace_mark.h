// Tracing with the keys: after a click has picked a point, the mark moves
// along its curve a pixel column at a time, stopping on the crossings it
// passes, or goes over to the next or previous curve at the same x.
#pragma once

#include "equations/analysis.h"
#include "language/shared_types.h"

namespace plotvane {

// Marks the point of the current curve at `argument` (x for a y-curve, y
// for an x-curve) and shows it as a click does. False, with the mark and
// the fields left as they were, when there is no current curve or it is not
// defined there.
bool MarkCurveAt(Session& session, UserInterface& ui, double argument);

// Moves the mark `steps` pixel columns (rows for an x-curve; negative:
// left or down) of the last screen drawing along the current curve, within
// the frame. It stops on the first crossing with another curve, y-curve or
// x-curve, (marked red) or with an axis (blue) that lies on the way, and passes over
// columns where the curve is not defined. Nothing happens without a picked
// point or with an input error pending.
void TraceAlongCurve(Session& session, UserInterface& ui, const PlotFrame& frame, int steps);

// Makes the next (direction +1) or previous (-1) curve that has a point at
// the mark's x current, in the order of a run of the whole table (y-curves,
// then x-curves), and marks that point.
void TraceToCurve(Session& session, UserInterface& ui, int direction);

}  // namespace plotvane
