// How heavy the graph is drawn on a device. The screen and the printer, on
// a smooth surface, get pens and a mark that grow with the frame, so that a
// graph reads well on a large screen, a projector and paper; the bitmap and
// the metafile, and every surface that draws exactly, keep one-unit lines
// and the small mark, unit for unit as they always were.
#pragma once

#include "graph/drawing_surface.h"
#include "language/shared_types.h"
#include "equations/session.h"

namespace plotvane {

struct PlotLook {
  bool grows = false;  // the pens below follow the frame, the font fits it
  int linePen = 1;     // the frame, the axis lines, the ticks, the guide lines and the grid
  int curvePen = 1;
  int markPen = 1;     // the circle of the mark on a color device
  int markRadius = 0;
  // The classroom's look on the screen and the printer (the pictures of
  // export that are printed, PNG, SVG and PDF, too): curves about 1/150 of
  // the frame wide, each in a color of its own, and numbers at the ticks.
  bool classroom = false;
};

// The look of a graph whose frame is `frameWidth` units wide, in the look
// the user chose. The bitmap and the metafile keep their fixed formats.
PlotLook LookFor(const DrawingSurface& surface, PlotDevice device, int frameWidth, Look chosen = Look::Program);

}  // namespace plotvane
