// The region of the Area window shaded on the graph: hatch lines across
// the argument between the selected entry's curve and the axis (or its
// second curve), from From to To, in the entry's color.
#pragma once

#include "equations/session.h"
#include "graph/drawing_surface.h"
#include "language/shared_types.h"

namespace plotvane {

struct GraphArea {
  bool shaded = false;  // the Area window is open with this range
  double from = 0, to = 0;
};

// The letters are left as they were.
void ShadeArea(DrawingSurface& surface, const PlotFrame& frame, Session& session, const GraphArea& area, int width);

}  // namespace plotvane
