// The coordinate system and its drawing: frame, axis lines, ticks, limit
// labels, every curve of the curve table and the marked point, on the
// screen, a printer page, a bitmap or a recorded picture.
#pragma once

#include <functional>
#include <string_view>

#include "equations/session.h"
#include "graph/area_shading.h"
#include "graph/axes.h"
#include "graph/drawing_surface.h"
#include "graph/plot_colors.h"
#include "language/shared_types.h"

namespace plotvane {

// The graph's part of the main window's state.
struct GraphView {
  // Set by the main window: the right edge of the grey graph area, 485
  // design units of its layout, in pixels.
  int graphAreaRight = 0;
  // Left behind by every Screen drawing: the mapping that picking turns
  // clicks back with, and the rectangle painted grey (repainted after a
  // change).
  PlotFrame plotFrame;
  SurfaceRect graphArea;
  // The region the Area window shades, while it is open.
  GraphArea area;
};

// The texts of the two equation fields, printed under the graph on the
// Printer (at most 199 characters of each).
struct PrintedEquations {
  std::string_view field1;
  std::string_view field2;
};

// Asked after each curve entry is drawn; false stops the drawing there
// (a print job that is being cancelled).
using KeepDrawing = std::function<bool()>;

// Draws the graph into the square of the device from (left, top) to
// (right, bottom) in device units, rows growing downwards. Only the width,
// the height, top and bottom are used: the frame stands at a fixed distance
// from the surface's left edge, right of the labels. Draws nothing at all
// while the axes are not in order (limits increasing, steps positive).
// Runs the statements of every curve entry (x keeps the value of the last
// evaluation, y is put back) and leaves the run range at the last entry's.
void DrawGraph(DrawingSurface& surface, PlotDevice device, int left, int right, int bottom, int top,
               Session& session, GraphView& view, PrintedEquations printed = {},
               const KeepDrawing& keepDrawing = {});

}  // namespace plotvane
