#include "graph/plot_look.h"

#include <algorithm>

namespace plotvane {
namespace {

// Widths in units for each so many units of frame: a curve 2 units wide up
// to a 1000-unit frame (the window on a 1920 x 1080 screen), 3 above; the
// frame's lines 1 unit up to 1050 units, then 2.
constexpr int kFramePerCurveUnit = 400;
constexpr int kFramePerLineUnit = 700;
// The mark's radius in 320ths of the frame: 3 for the exact look, 5 where
// it has to be seen from the back of a classroom.
constexpr int kDesignSize = 320;
constexpr int kExactMarkRadius = 3;
constexpr int kGrownMarkRadius = 5;
// The classroom's curves: one unit for each so many units of frame.
constexpr int kFramePerClassroomCurveUnit = 150;

int Rounded(int frameWidth, int per) { return (frameWidth + per / 2) / per; }

}  // namespace

PlotLook LookFor(const DrawingSurface& surface, PlotDevice device, int frameWidth, Look chosen) {
  PlotLook look;
  const bool seen = device == PlotDevice::Screen || device == PlotDevice::Printer;
  look.grows = surface.Smooth() && seen;
  look.classroom = chosen == Look::Classroom && seen;
  if (!look.grows) {
    look.markRadius = (kExactMarkRadius * frameWidth) / kDesignSize;
    if (look.classroom) look.curvePen = std::max(1, Rounded(frameWidth, kFramePerClassroomCurveUnit));
    return look;
  }
  look.linePen = std::max(1, Rounded(frameWidth, kFramePerLineUnit));
  look.curvePen = std::max(2, Rounded(frameWidth, kFramePerCurveUnit));
  look.markPen = look.curvePen;
  if (look.classroom) look.curvePen = std::max(look.curvePen, Rounded(frameWidth, kFramePerClassroomCurveUnit));
  look.markRadius = std::max(4, (kGrownMarkRadius * frameWidth) / kDesignSize);
  return look;
}

}  // namespace plotvane
