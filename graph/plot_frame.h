// The pixel mapping of a graph drawing: where the frame lies on the device
// and how many device units one unit of x and of y takes.
#pragma once

#include <cstdint>

#include "graph/axes.h"

namespace plotvane {

// The four kinds of surface the graph is drawn on.
enum class PlotDevice : int { Screen = 0, Printer = 1, Bitmap = 2, Metafile = 3 };

// Rows grow downwards, so frameTop < frameBottom.
struct PlotFrame {
  float xScale = 0;              // device units per unit of x
  float yScale = 0;              // device units per unit of y
  std::int16_t yAxisColumn = 0;  // 0 when x = 0 is not strictly inside the x range
  std::int16_t xAxisRow = 0;     // 0 when y = 0 is not strictly inside the y range
  std::int16_t frameLeft = 0;    // x = xFrom
  std::int16_t frameRight = 0;   // x = xTo
  std::int16_t frameBottom = 0;  // y = yFrom
  std::int16_t frameTop = 0;     // y = yTo
  std::int16_t xTickPixels = 0;  // device units between two x ticks
  std::int16_t yTickPixels = 0;
};

// Device column of x and row of y, limited to the 16-bit range.
std::int16_t ColumnOf(const PlotFrame& frame, const Axes& axes, double x);
std::int16_t RowOf(const PlotFrame& frame, const Axes& axes, double y);
// The x of a column and the y of a row.
double XAtColumn(const PlotFrame& frame, const Axes& axes, int column);
double YAtRow(const PlotFrame& frame, const Axes& axes, int row);

}  // namespace plotvane
