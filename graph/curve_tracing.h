// Turns one curve of the entry being drawn into polylines: a sweep over the
// frame at a fixed pixel distance, with extra evaluations only where the
// curve leaves or enters the visible range, stops or starts being defined,
// or crosses the whole frame between two samples.
#pragma once

#include <functional>

#include "equations/curve_kind.h"
#include "equations/session.h"
#include "graph/drawing_surface.h"
#include "language/shared_types.h"

namespace plotvane {

// What the graph drawing hands to the tracing of each curve.
struct TraceSetup {
  DrawingSurface& surface;    // its pen is the curve's
  Session& session;
  StatementRange statements;  // of the entry being drawn
  PlotFrame frame;            // the mapping of this drawing, on any device
  int sampleStep;             // device units between two samples, at least 1
  bool clipping;              // off on the Metafile: pieces then end on the frame edges
  // Called before each curve of TraceCurves is traced (a look that gives
  // every curve its own pen); may be empty.
  std::function<void(CurveKind kind, int j)> beforeCurve = {};
};

// Curve j of a function kind of the entry: a y-curve swept over the columns
// from left to right, an x-curve over the rows from bottom to top. For
// y-curve 0 the statements must just have run with x = xFrom.
void TraceCurve(const TraceSetup& setup, CurveKind kind, int j);

// Curves 0 .. count-1 of that kind, one after the other, with the values at
// their samples from one batch of runs; the same pictures as the single
// tracings. For y-curves the statements must just have run with x = xFrom.
void TraceCurves(const TraceSetup& setup, CurveKind kind, int count);

}  // namespace plotvane
