// The plain records that every layer of the core shares: the coordinate
// system's limits, the pixel mapping of a graph drawing and the run of a
// curve's statements.
//
// The core is built in layers, each a library of its own, and includes run
// downward only: resources, language, equations, graph, settings and
// printing, app/logic, the faces. These records are read from the bottom
// (the language's number formatting reads the axis ranges, picking reads the
// frame) up to the faces, so they live here, in the lowest layer of code,
// with no behaviour beyond the frame's mapping.
#pragma once

#include <cstdint>

namespace plotvane {

// The limits and steps of the coordinate system: six single-precision
// floats, as stored in setup files. graph/axes.h normalizes them.
struct Axes {
  float xFrom = -10.0f;
  float xTo = 10.0f;
  float yFrom = -10.0f;
  float yTo = 10.0f;
  float xStep = 1.0f;
  float yStep = 1.0f;
};

// The four kinds of surface the graph is drawn on.
enum class PlotDevice : int { Screen = 0, Printer = 1, Bitmap = 2, Metafile = 3 };

// Where the frame of a graph drawing lies on the device and how many device
// units one unit of x and of y takes. Rows grow downwards, so
// frameTop < frameBottom.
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

// A stretch of statements in the code area, from start up to end.
struct StatementRange {
  int start = 0;
  int end = 0;
};

// Which statements run, and for which of the curves they give: the value
// that every function running curves is handed, so that no shared field
// says it. `statements` are one curve entry's or the whole curve table's;
// `curve` is the number, among the y-curves or the x-curves of that run,
// of the curve the root-finder functions work on; `secondXCurve` and
// `secondYCurve` are the curves the difference and crossing functions
// compare it with.
struct CurveRun {
  StatementRange statements;
  int curve = 0;
  int secondXCurve = 0;
  int secondYCurve = 0;
};

// Device column of x and row of y, limited to the 16-bit range.
std::int16_t ColumnOf(const PlotFrame& frame, const Axes& axes, double x);
std::int16_t RowOf(const PlotFrame& frame, const Axes& axes, double y);
// The x of a column and the y of a row.
double XAtColumn(const PlotFrame& frame, const Axes& axes, int column);
double YAtRow(const PlotFrame& frame, const Axes& axes, int row);

}  // namespace plotvane
