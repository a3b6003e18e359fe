/*
 * Draws parallel two-point lines across the argument, each from the curve's value to the second
 * curve's value, or to 0 when there is none. The loop walks device positions, turns each back into
 * an argument, evaluates the curves there and maps the values to device units again. The session's
 * x and y are saved before the loop and put back after it.
 */
#include "graph/area_shading.h"

#include <algorithm>
#include <cmath>

#include "equations/area.h"
#include "graph/plot_colors.h"
#include "graph/sample_columns.h"

namespace plotvane {

void ShadeArea(DrawingSurface& surface, const PlotFrame& frame, Session& session, const GraphArea& area, int width) {
  const std::optional<AreaCurves> curves = AreaCurvesOfSelectedEntry(session);
  if (!curves || !(area.from < area.to)) return;
  const Axes& axes = session.settings.axes;
  const bool yCurve = RulesOf(curves->curve).ArgumentLetter() == kLetterX;
  LetterTable& letters = session.language.letters;
  const double savedX = letters.values[kLetterX], savedY = letters.values[kLetterY];
  const int color = session.equations.curves.color[session.equations.selectedEntry];
  surface.SetPen(Pen{color >= 0 && color < static_cast<int>(CurvePalette.size()) ? CurvePalette[color] : kBlack,
                     std::max(1, width), PenStyle::Solid});
  // One hatch line every few device units along the argument.
  const int spacing = std::max(3, (frame.frameRight - frame.frameLeft) / 80);
  // Rows grow downward, so for an x-curve the larger argument has the smaller row and must come
  // first; the other way round the loop would end before its first pass.
  const int first = yCurve ? ColumnOf(frame, axes, area.from) : RowOf(frame, axes, area.to);
  const int last = yCurve ? ColumnOf(frame, axes, area.to) : RowOf(frame, axes, area.from);
  const int low = yCurve ? frame.frameLeft : frame.frameTop, high = yCurve ? frame.frameRight : frame.frameBottom;
  // A value beyond the view is held at the frame's edge, so its line ends there instead of running
  // on outside.
  const auto across = [&](double v) {
    return yCurve ? std::clamp<int>(RowOf(frame, axes, v), frame.frameTop, frame.frameBottom)
                  : std::clamp<int>(ColumnOf(frame, axes, v), frame.frameLeft, frame.frameRight);
  };
  // A range partly outside the view is cut to it; one wholly outside gives no pass.
  for (int p = std::max(first, low); p <= std::min(last, high); p += spacing) {
    const double t = SweepArgument(frame, axes, yCurve, p);
    const double v = CurveValueAt(session, curves->curve, t);
    const double w = curves->second ? CurveValueAt(session, *curves->second, t) : 0.0;
    // Where either curve has no finite value only this one line is left out.
    if (!std::isfinite(v) || !std::isfinite(w)) continue;
    const int a = across(v), b = across(w);
    const auto q = static_cast<std::int16_t>(p), qa = static_cast<std::int16_t>(a), qb = static_cast<std::int16_t>(b);
    const SurfacePoint hatch[2] = {yCurve ? SurfacePoint{q, qa} : SurfacePoint{qa, q},
                                   yCurve ? SurfacePoint{q, qb} : SurfacePoint{qb, q}};
    surface.Polyline(hatch, 2);
  }
  letters.values[kLetterX] = savedX;
  letters.values[kLetterY] = savedY;
}

}  // namespace plotvane
