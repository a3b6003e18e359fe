// A heavy smooth curve (more than three pixels wide: large screens and
// screens with a device-pixel ratio), drawn as hairlines side by side, is
// as wide as its pen and dark all through, at every slant.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

#include "platform/painter_surface.h"

namespace plotvane {
namespace {

struct Stroke {
  double darkness = 0;  // the sum of (255 - gray) / 255 down the column
  int solid = 0;        // pixels at most a quarter grey
};

// A line of `width` units at `slope` (rows per column) on a white image
// with the device-pixel ratio `ratio`; what one column across its middle
// holds, in device pixels.
Stroke MeasureStroke(int width, double slope, int ratio) {
  QImage image(200 * ratio, 200 * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterSurface surface(painter, SurfaceLook::Smooth);
    surface.SetPen(Pen{kBlack, width, PenStyle::Solid});
    const SurfacePoint points[] = {{20, 40}, {100, static_cast<std::int16_t>(40 + 80 * slope)},
                                   {180, static_cast<std::int16_t>(40 + 160 * slope)}};
    surface.Polyline(points, 3);
  }
  Stroke s;
  const int column = 60 * ratio;
  for (int row = 0; row < image.height(); ++row) {
    const int gray = qGray(image.pixel(column, row));
    s.darkness += (255 - gray) / 255.0;
    if (gray <= 64) ++s.solid;
  }
  return s;
}

TEST(PainterSurfaceTest, AHeavySmoothCurveIsAsWideAsItsPenAndDarkThroughout) {
  for (const int ratio : {1, 2}) {
    for (const int width : {2, 3, 5, 8, 11}) {
      for (const double slope : {0.0, 0.5, 1.0}) {
        const int pixels = width * ratio;
        if (pixels <= 3 || pixels > 12) continue;  // the narrow ones keep their look; wider are Qt's strokes
        SCOPED_TRACE(::testing::Message() << width << " units, ratio " << ratio << ", slope " << slope);
        // The pen's extent down a column, and that of a smoothed edge.
        const double stretch = std::sqrt(1 + slope * slope);
        const double across = pixels * stretch;
        const Stroke s = MeasureStroke(width, slope, ratio);
        EXPECT_NEAR(s.darkness, across, 0.15 * across + 0.5);
        EXPECT_GE(s.solid, static_cast<int>(across - 2 * stretch));
      }
    }
  }
}

}  // namespace
}  // namespace plotvane
