/*
 * Moves the axis limits for zoom, pan and home, and sets the grid and the look. A change of axes
 * keeps a copy of the old ones, writes the new ones into the session and ends in ShowChangedAxes,
 * which can put the copy back. Panning tests the moved axes before it touches the session, and
 * skips the repaint when the limits stay the same.
 */
#include "graph/view_operations.h"

#include <cmath>

namespace plotvane {
namespace {

// The end of every view change: normalized or refused, shown, repainted.
void ShowChangedAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, const Axes& before) {
  NormalizeAxesOrRestore(session.settings.axes, before);
  if (openWindow) {
    ShowAxes(session, ui, *openWindow);
  } else {
    ui.InvalidateGraph();
  }
}

// `at` keeps its relative place: 0 to 10 about 2 by 0.5 becomes 1 to 6, with 2 still a fifth of
// the way in.
void ScaleAbout(float& from, float& to, double at, double factor) {
  from = static_cast<float>(at - (at - from) * factor);
  to = static_cast<float>(at + (to - at) * factor);
}

// Limits moved by `shift`, normalized.
Axes Shifted(const Axes& from, const AxesShift& shift) {
  Axes moved = from;
  moved.xFrom = static_cast<float>(from.xFrom + shift.x);
  moved.xTo = static_cast<float>(from.xTo + shift.x);
  moved.yFrom = static_cast<float>(from.yFrom + shift.y);
  moved.yTo = static_cast<float>(from.yTo + shift.y);
  NormalizeAxes(moved);
  return moved;
}

bool SameLimits(const Axes& a, const Axes& b) {
  return a.xFrom == b.xFrom && a.xTo == b.xTo && a.yFrom == b.yFrom && a.yTo == b.yTo;
}

// The shift nearest to `d` in whole steps.
double WholeSteps(double d, float step) { return std::round(d / step) * step; }

}  // namespace

void ZoomAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, double x, double y,
              double factor) {
  Axes& axes = session.settings.axes;
  const Axes before = axes;
  // Refused before anything is written, so nothing is repainted either; the negated test also
  // catches NaN.
  if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(x) || !std::isfinite(y)) return;
  ScaleAbout(axes.xFrom, axes.xTo, x, factor);
  ScaleAbout(axes.yFrom, axes.yTo, y, factor);
  ShowChangedAxes(session, ui, openWindow, before);
}

AxesShift PanAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, double dx, double dy) {
  const Axes from = session.settings.axes;
  return PanAxesFrom(session, ui, openWindow, from, dx, dy);
}

AxesShift PanAxesFrom(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, const Axes& from,
                      double dx, double dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return {};
  // Measured from `from`, not from the session's axes, so repeated calls with one start do not add
  // up rounding. At step 0.5 a dx of 0.7 becomes 0.5, and 0.2 becomes 0.
  AxesShift shift{WholeSteps(dx, from.xStep), WholeSteps(dy, from.yStep)};
  Axes moved = Shifted(from, shift);
  // Where the view comes to need a coarser step, whole steps of that one
  // keep the limits on its ticks, so that the ranges do not widen.
  if (moved.xStep != from.xStep || moved.yStep != from.yStep) {
    shift = {WholeSteps(dx, moved.xStep), WholeSteps(dy, moved.yStep)};
    // Starts from `from` again, so the two shifts do not stack.
    moved = Shifted(from, shift);
  }
  if (!AxesFitTheFrame(moved)) return {};
  Axes& axes = session.settings.axes;
  if (!SameLimits(moved, axes)) {
    const Axes before = axes;
    axes = moved;
    ShowChangedAxes(session, ui, openWindow, before);
  }
  // Relative to `from`, and returned even when the limits were already there.
  return shift;
}

void HomeAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow) {
  const Axes before = session.settings.axes;
  session.settings.axes = Axes{};
  ShowChangedAxes(session, ui, openWindow, before);
}

void ShowGrid(Session& session, UserInterface& ui, bool on) {
  session.settings.grid = on;
  ui.InvalidateGraph();
}

const char* LookName(Look look) { return look == Look::Classroom ? "classroom" : "program"; }

bool LookNamed(const std::string& name, Look& look) {
  for (const Look l : {Look::Program, Look::Classroom}) {
    if (name == LookName(l)) {
      look = l;
      return true;
    }
  }
  // An unknown name leaves `look` as it was.
  return false;
}

void ChooseLook(Session& session, UserInterface& ui, Look look) {
  session.settings.look = look;
  // Replaces the grid setting too, on for the classroom and off otherwise. Its repaint must follow
  // the change of look above.
  ShowGrid(session, ui, look == Look::Classroom);
}

}  // namespace plotvane
