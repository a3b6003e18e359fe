// The numbers at the ticks of the classroom's look: under the bottom edge
// for x and left of the left edge for y, each centred on its tick, written
// as the limit labels are. Where neighbours would touch, only every k-th
// tick gets its number, k being 1 or the distance of the long ticks times
// 1, 2, 5, 10, 20 ...; the chosen ticks are the multiples of k steps, so
// the numbers stay round. A number that would touch a limit label is left
// out.
#pragma once

#include <string>
#include <vector>

#include "graph/axes.h"
#include "graph/drawing_surface.h"
#include "language/shared_types.h"
#include "language/number_format.h"

namespace plotvane {

struct TickLabel {
  int x = 0, y = 0;  // the top left corner of its text
  std::string text;
};

// Text boxes the numbers must keep clear of (the limit labels, "X", "Y").
using LabelBoxes = std::vector<SurfaceRect>;

// The widest number any y tick can get: the frame leaves room for it.
int WidestYTickLabel(const DrawingSurface& surface, const Axes& axes, const NumberFormat& format);

// The x numbers, their tops `gap` units below the frame, and the y numbers,
// their right edges `gap` units left of it.
std::vector<TickLabel> XTickLabels(const DrawingSurface& surface, const PlotFrame& frame, const Axes& axes,
                                   const NumberFormat& format, int gap, const LabelBoxes& keepClear);
std::vector<TickLabel> YTickLabels(const DrawingSurface& surface, const PlotFrame& frame, const Axes& axes,
                                   const NumberFormat& format, int gap, const LabelBoxes& keepClear);

}  // namespace plotvane
