// A heavy smooth curve (more than three pixels wide: large screens, the
// classroom's look and screens with a device-pixel ratio), drawn from
// hairlines and a plain core, is as wide as its pen, dark all through and
// smoothed along both edges, at every slant.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/painter_surface.h"

namespace plotvane {
namespace {

struct Stroke {
  double darkness = 0;  // the sum of (255 - gray) / 255 down the column
  int solid = 0;        // pixels at most a quarter grey
  int partial = 0;      // over kEdgeColumns columns, pixels between an eighth and seven eighths grey
};

constexpr int kEdgeColumns = 20;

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
    for (int x = column; x < column + kEdgeColumns; ++x) {
      const int edge = qGray(image.pixel(x, row));
      if (edge >= 32 && edge <= 224) ++s.partial;
    }
  }
  return s;
}

TEST(PainterSurfaceTest, AHeavySmoothCurveIsAsWideAsItsPenAndDarkThroughout) {
  for (const int ratio : {1, 2}) {
    for (const int width : {2, 3, 5, 7, 8, 11, 20}) {
      for (const double slope : {0.0, 0.3, 0.5, 1.0, 2.5}) {
        const int pixels = width * ratio;
        if (pixels <= 3) continue;  // the narrow ones keep their look
        SCOPED_TRACE(::testing::Message() << width << " units, ratio " << ratio << ", slope " << slope);
        // The pen's extent down a column, and that of a smoothed edge.
        const double stretch = std::sqrt(1 + slope * slope);
        const double across = pixels * stretch;
        const Stroke s = MeasureStroke(width, slope, ratio);
        EXPECT_NEAR(s.darkness, across, 0.15 * across + 0.5);
        EXPECT_GE(s.solid, static_cast<int>(across - 2 * stretch));
        // A slanted edge drawn plain would be pixels either full or empty
        // (at 45 degrees through the middles of pixels it is exactly that).
        if (slope > 0 && slope != 1.0) {
          EXPECT_GE(s.partial, kEdgeColumns);
        }
      }
    }
  }
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
  const QPointF q = a + d * t - p;
  return std::sqrt(QPointF::dotProduct(q, q));
}

// A trace as the graph gives it: points on whole units, every few units.
std::vector<SurfacePoint> TracedArc() {
  std::vector<SurfacePoint> points;
  for (int x = 10; x <= 190; x += 6) {
    const double y = 100 + 80 * std::sin((x - 10) / 40.0) * std::exp(-(x - 10) / 150.0);
    points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(std::lround(y))});
  }
  return points;
}

// Sharp bends (a zigzag as sin(1 / x) draws near 0), a pole's turn back,
// short steps and a smooth traced curve: every pixel well inside the pen
// is full, none far outside is touched.
TEST(PainterSurfaceTest, AHeavySmoothCurveFillsItsBendsWithoutHolesOrSpurs) {
  const int width = 7;
  const std::vector<SurfacePoint> zigzag = {{20, 150}, {30, 20},  {34, 150}, {40, 20},  {41, 150}, {60, 100},
                                            {62, 101}, {63, 99},  {90, 100}, {91, 180}, {92, 30},  {150, 60},
                                            {150, 61}, {180, 30}, {120, 45}};
  // How far from the curve a pixel may be touched: beyond the edges' miter,
  // twice the half width, at the sharpest bends; a smooth curve's edges
  // fade out within a pixel of the pen.
  const std::vector<std::pair<std::vector<SurfacePoint>, double>> shapes = {{zigzag, width + 1.5},
                                                                             {TracedArc(), width / 2.0 + 1.5}};
  for (const auto& shape : shapes) {
    const std::vector<SurfacePoint>& points = shape.first;
    const double farthest = shape.second;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PainterSurface surface(painter, SurfaceLook::Smooth);
      surface.SetPen(Pen{kBlack, width, PenStyle::Solid});
      surface.Polyline(points.data(), static_cast<int>(points.size()));
    }
    int holes = 0, spurs = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Strokes run through the middle of the units (the width is odd).
        const QPointF p(x, y);
        double nearest = 1e9;
        for (std::size_t i = 1; i < points.size(); ++i)
          nearest = std::min(nearest, DistanceToSegment(p, QPointF(points[i - 1].x, points[i - 1].y),
                                                        QPointF(points[i].x, points[i].y)));
        const int gray = qGray(image.pixel(x, y));
        // The two ends are flat.
        const auto near = [&](SurfacePoint end) { return std::hypot(x - end.x, y - end.y) < width; };
        if (nearest < width / 2.0 - 1 && gray > 64 && !near(points.front()) && !near(points.back())) ++holes;
        if (nearest > farthest && gray < 250) ++spurs;
      }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(spurs, 0);
  }
}

}  // namespace
}  // namespace plotvane
