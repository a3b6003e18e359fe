// Where the frame of a graph drawing goes: a pure function of the axes and
// the square the drawing is given (and the room the surface's y labels
// take). DrawGraph draws in this frame; a click or a tracing key is turned
// back through the same frame without drawing anything.
#pragma once

#include "equations/session.h"
#include "graph/drawing_surface.h"
#include "graph/plot_look.h"
#include "language/number_format.h"
#include "language/rounded_scaling.h"
#include "language/shared_types.h"

namespace plotvane {

// The graph was laid out for a square of 320 units; its lengths scale with
// the square.
constexpr int kGraphDesignSize = 320;

// Limits increasing and steps positive: what a frame needs to be drawn.
bool AxesInOrder(const Axes& axes);

// The room left of the frame for the y labels, in device units, and the
// width of a printer's page (0 for any other surface).
struct FrameRoom {
  int labelWidth = 0;
  int pageWidth = 0;
  // On the screen, where the room of the graph ends (the column of the
  // window's controls begins there): very long y labels shrink the frame
  // rather than push it, and its x label, past it. 0 for no such end.
  int rightEnd = 0;
};

// The frame in `square` (device units, rows growing downwards): it stands
// right of the labels at a fixed distance from the surface's left edge, is
// shrunk onto a printer's page or before the room's right end, and its scales are snapped to whole tick
// distances. Only the width, the height, top and bottom of the square
// count. With axes that are not in order the scales stay 0: nothing can be
// drawn or picked in it.
PlotFrame FrameOf(const Axes& axes, const SurfaceRect& square, const FrameRoom& room);

// The frame the graph takes on `surface` for `device`: the labels measured
// as that surface writes them (fitting its font to the frame first where
// the look grows with it).
PlotFrame MeasureFrame(DrawingSurface& surface, PlotDevice device, const SurfaceRect& square,
                       const Settings& settings, int rightEnd = 0);

// The limits of a frame's y labels, as the graph writes them.
struct YLabels {
  char top[kNumberTextSize];
  char bottom[kNumberTextSize];
};
YLabels YLabelsOf(const Settings& settings);

// The room the labels take on `surface` for `device` in `look`, after the
// font has been fitted: the limit labels, and the numbers at the y ticks of
// the classroom's look.
FrameRoom RoomOf(const DrawingSurface& surface, PlotDevice device, const PlotLook& look, int width,
                 const Settings& settings, const YLabels& labels);

}  // namespace plotvane
