// Turns one curve of the entry being drawn into polylines: a sweep over the
// frame at a fixed pixel distance, with extra evaluations only where the
// curve leaves or enters the visible range, stops or starts being defined,
// or crosses the whole frame between two samples.
#pragma once

#include <functional>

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
  // Called before each curve of TraceYCurves and TraceXCurves is traced
  // (a look that gives every curve its own pen); may be empty.
  std::function<void(bool yCurve, int j)> beforeCurve = {};
};

// y-curve j: the value results.y[j], swept over the columns from left to
// right. For j = 0 the statements must just have run with x = xFrom.
void TraceYCurve(const TraceSetup& setup, int j);
// x-curve j: the value results.x[j], swept over the rows from bottom to top.
void TraceXCurve(const TraceSetup& setup, int j);

// Curves 0 .. count-1 of the entry, one after the other, with the values at
// their samples from one batch of runs; the same pictures as the single
// tracings. For y-curves the statements must just have run with x = xFrom.
void TraceYCurves(const TraceSetup& setup, int count);
void TraceXCurves(const TraceSetup& setup, int count);

}  // namespace plotvane
