// What the mouse and a few keys do to the graph's view: zoom about a point,
// move the view, back to the default axes, and the grid at the tick steps.
// Every change goes the way of the Axes window's: both axes normalized (a
// change that would not fit the frame is refused), the fields of the open
// Axes window rewritten (so its Regret takes the change back) and the graph
// repainted. Nothing is read from the fields or recomputed first: the view
// follows the mouse even while an input error is pending.
#pragma once

#include <string>

#include "equations/analysis.h"
#include "graph/axes_operations.h"

namespace plotvane {

// What one notch of the mouse wheel multiplies both ranges by (forward
// zooms in, so the ranges are halved).
constexpr double kZoomPerNotch = 0.5;

// Scales both ranges by `factor` (below 1 zooms in) about the point (x, y),
// which stays where it is up to the widening of the normalization.
// `openWindow` holds the fields of the open Axes window, null while it is
// closed.
void ZoomAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, double x, double y,
              double factor);

// How far the view moved, in units of x and y.
struct AxesShift {
  double x = 0;
  double y = 0;
};

// Moves the view by (dx, dy) units, each rounded to whole tick steps (of
// the coarser step where the moved view needs one) so that the limits stay
// on the ticks and the ranges keep their size: a positive dx shows more of
// the right.
// Returns the shift taken (0 when it was refused).
AxesShift PanAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, double dx, double dy);
// The same from the axes `from` (a drag measures from where it began, so
// that its end depends only on how far it went, not on its path); repaints
// only when the axes change.
AxesShift PanAxesFrom(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, const Axes& from,
                      double dx, double dy);

// Back to the default axes, -10 .. 10 on both.
void HomeAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow);

// Switches the grid at the tick steps on or off and repaints.
void ShowGrid(Session& session, UserInterface& ui, bool on);

// Chooses the look and repaints. The classroom's look switches the grid on
// and the program's own off again; after that the grid is the user's.
void ChooseLook(Session& session, UserInterface& ui, Look look);

// The names a look is kept and typed under: "program" and "classroom".
const char* LookName(Look look);
// False for any other name.
bool LookNamed(const std::string& name, Look& look);

}  // namespace plotvane
