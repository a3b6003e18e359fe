// The tangent through the marked point, drawn across the frame.
#pragma once

#include "equations/tangent.h"
#include "graph/axes.h"
#include "graph/drawing_surface.h"
#include "language/shared_types.h"

namespace plotvane {

// The Tangent box: the tangent drawn (or no more) and the graph repainted.
void ShowTangent(Session& session, UserInterface& ui, bool on);

// The piece of the tangent's line that lies inside the axis ranges, in
// axis units.
struct TangentSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// False when the line misses the ranges (or there is no tangent).
bool TangentInsideAxes(const TangentLine& tangent, const Axes& axes, TangentSegment& segment);

// Draws the tangent of the current curve at the mark, when it has one, in
// the tangent's color and `width` device units: ended on the frame itself,
// so that a surface without clipping draws no more.
void DrawTangent(DrawingSurface& surface, const PlotFrame& frame, const Axes& axes, const Session& session,
                 int width);

}  // namespace plotvane
