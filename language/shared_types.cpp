/*
 * Converts linearly between axis coordinates and device positions, counting columns right from
 * frameLeft and rows up from frameBottom.
 */
#include "language/shared_types.h"

#include "language/math_functions.h"

namespace plotvane {

std::int16_t ColumnOf(const PlotFrame& frame, const Axes& axes, double x) {
  return RoundToInt16(static_cast<float>(frame.frameLeft + (x - axes.xFrom) * frame.xScale));
}

// With yFrom -10, yScale 20 and frameBottom 500, y = 0 gives 500 + (-10 * 20) = row 300.
std::int16_t RowOf(const PlotFrame& frame, const Axes& axes, double y) {
  return RoundToInt16(static_cast<float>(frame.frameBottom + (axes.yFrom - y) * frame.yScale));
}

double XAtColumn(const PlotFrame& frame, const Axes& axes, int column) {
  return axes.xFrom + static_cast<double>(column - frame.frameLeft) / frame.xScale;
}

double YAtRow(const PlotFrame& frame, const Axes& axes, int row) {
  return axes.yFrom + static_cast<double>(frame.frameBottom - row) / frame.yScale;
}

}  // namespace plotvane
