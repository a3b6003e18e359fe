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

void ScaleAbout(float& from, float& to, double at, double factor) {
  from = static_cast<float>(at - (at - from) * factor);
  to = static_cast<float>(at + (to - at) * factor);
}

// The shift nearest to `d` in whole steps.
double WholeSteps(double d, float step) { return std::round(d / step) * step; }

}  // namespace

void ZoomAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, double x, double y,
              double factor) {
  Axes& axes = session.settings.axes;
  const Axes before = axes;
  if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(x) || !std::isfinite(y)) return;
  ScaleAbout(axes.xFrom, axes.xTo, x, factor);
  ScaleAbout(axes.yFrom, axes.yTo, y, factor);
  ShowChangedAxes(session, ui, openWindow, before);
}

AxesShift PanAxes(Session& session, UserInterface& ui, const AxisLimitFields* openWindow, double dx, double dy) {
  Axes& axes = session.settings.axes;
  const Axes before = axes;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return {};
  const AxesShift shift{WholeSteps(dx, axes.xStep), WholeSteps(dy, axes.yStep)};
  if (shift.x == 0 && shift.y == 0) return {};
  axes.xFrom = static_cast<float>(axes.xFrom + shift.x);
  axes.xTo = static_cast<float>(axes.xTo + shift.x);
  axes.yFrom = static_cast<float>(axes.yFrom + shift.y);
  axes.yTo = static_cast<float>(axes.yTo + shift.y);
  ShowChangedAxes(session, ui, openWindow, before);
  const bool refused = axes.xFrom == before.xFrom && axes.xTo == before.xTo && axes.yFrom == before.yFrom &&
                       axes.yTo == before.yTo;
  return refused ? AxesShift{} : shift;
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

}  // namespace plotvane
