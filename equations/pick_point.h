// Picking on the graph: a click reads the point of the nearest curve,
// snaps it to an intersection with another curve or to an axis, shows it in
// the x and y fields and makes the curve hit the current one.
#pragma once

#include "equations/analysis.h"
#include "language/shared_types.h"

namespace plotvane {

// A click at pixel (column, row) of the surface the graph stands on in
// `frame` (the main window passes the frame its last paint drew in and the
// client coordinates of the left button press; the calculator measures the
// frame). Clicks farther than a small margin outside the frame, or with an
// input error pending, do nothing but the re-run of a modified input.
void PickPoint(Session& session, UserInterface& ui, const PlotFrame& frame, int column, int row);

// What a click shows of the marked point: "x = " and "y = " in the x and y
// fields, y remembered with the point's y, the two as the last results.
// Empties the fields when nothing is marked.
void ShowPointMark(Session& session, UserInterface& ui);

}  // namespace plotvane
