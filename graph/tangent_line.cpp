/*
 * Cuts the tangent's endless line to the axis ranges in axis units, then converts the two ends to
 * device points and draws them. ShowTangent sets the flag and asks for a repaint; DrawTangent does
 * not read that flag itself, so its caller decides.
 */
#include "graph/tangent_line.h"

#include <algorithm>
#include <cmath>

#include "graph/plot_colors.h"

namespace plotvane {
namespace {

// Dark grey: apart from every curve color and from the mark's colors.
constexpr Rgb kTangentColor{96, 96, 96};

}  // namespace

void ShowTangent(Session& session, UserInterface& ui, bool on) {
  session.settings.tangent = on;
  ui.InvalidateGraph();
}

bool TangentInsideAxes(const TangentLine& tangent, const Axes& axes, TangentSegment& segment) {
  if (!tangent.exists) return false;
  const double xFrom = axes.xFrom, xTo = axes.xTo, yFrom = axes.yFrom, yTo = axes.yTo;
  if (std::isinf(tangent.slope)) {
    if (tangent.x < xFrom || tangent.x > xTo) return false;
    segment = {tangent.x, yFrom, tangent.x, yTo};
    return true;
  }
  // y = y0 + m (x - x0) over [xFrom, xTo], then cut to [yFrom, yTo].
  const double m = tangent.slope;
  // With slope 2 through (1, 1) and both ranges 0 to 10, y = 0 and y = 10 are met at x = 0.5 and
  // 5.5, which become lo and hi. A falling line meets them in reverse order, hence min and max.
  double lo = xFrom, hi = xTo;
  if (m != 0) {
    const double xAtFrom = tangent.x + (yFrom - tangent.y) / m;
    const double xAtTo = tangent.x + (yTo - tangent.y) / m;
    lo = std::max(lo, std::min(xAtFrom, xAtTo));
    hi = std::min(hi, std::max(xAtFrom, xAtTo));
  } else if (tangent.y < yFrom || tangent.y > yTo) {
    return false;
  }
  // lo passes hi where the line crosses the y range outside the x limits.
  if (!(lo <= hi)) return false;
  segment = {lo, tangent.y + m * (lo - tangent.x), hi, tangent.y + m * (hi - tangent.x)};
  return true;
}

void DrawTangent(DrawingSurface& surface, const PlotFrame& frame, const Axes& axes, const Session& session,
                 int width) {
  if (session.equations.mark.kind == kMarkNone) return;
  TangentSegment s;
  if (!TangentInsideAxes(TangentAtMark(session), axes, s)) return;
  surface.SetPen(Pen{kTangentColor, width, PenStyle::Solid});
  const SurfacePoint line[2] = {{ColumnOf(frame, axes, s.x1), RowOf(frame, axes, s.y1)},
                                {ColumnOf(frame, axes, s.x2), RowOf(frame, axes, s.y2)}};
  surface.Polyline(line, 2);
}

}  // namespace plotvane
