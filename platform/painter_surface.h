// The graph's drawing surface on a QPainter: the screen, a printer page or an
// image. Exact (aliased, pixel for pixel) or smooth, as the surface's
// contract describes.
#pragma once

#include "graph/drawing_surface.h"

class QPainter;
class QBrush;
class QPointF;
class QRect;

namespace plotvane {

enum class SurfaceLook { Exact, Smooth };

class PainterSurface final : public DrawingSurface {
 public:
  // Uses the painter's font (a smooth surface sizes it to the frame of the
  // graph); starts with a black 1-unit pen, a white fill, opaque text and
  // no clipping.
  explicit PainterSurface(QPainter& painter, SurfaceLook look = SurfaceLook::Exact);

  int PageWidth() const override;
  int ColorCount() const override;
  bool CanDrawStyledLines() const override { return true; }
  bool Smooth() const override { return look_ == SurfaceLook::Smooth; }
  // A twentieth of the frame, 16 pixels on the 320-pixel frame of a
  // 640 x 480 screen.
  void FitFontToFrame(int frameWidth) override;

  void SaveState() override;
  void RestoreState() override;
  void SetPen(const Pen& pen) override;
  void SetFill(Rgb color) override;
  void SetTransparentText() override;
  void SetClipRect(const SurfaceRect& rect) override;

  void Line(SurfacePoint from, SurfacePoint to) override;
  void Polyline(const SurfacePoint* points, int count) override;
  bool FinePositions() const override { return look_ == SurfaceLook::Smooth; }
  void FinePolyline(const FinePoint* points, int count) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(const SurfaceRect& rect, Rgb color) override;

  TextSize TextExtent(std::string_view text) const override;
  void Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) override;

 private:
  // Where a stroke of the current pen runs: through the middle of the
  // units on a smooth surface when its width is odd, so that it stays crisp.
  QPointF StrokePoint(int x, int y) const;
  double PixelsPerUnit() const;
  // Whether the current pen is drawn from hairlines (see there).
  bool HairlineStrokes() const;
  void DrawAsHairlines(const QPointF* points, int count, bool straighten = true);
  void StrokeSmooth(const QPointF* points, int count, bool straighten);
  // The unsmoothed middle of a wide stroke, `half` units to either side
  // of the points along their normals.
  void DrawPlainCore(const QPointF* points, const QPointF* normals, int count, double half);

  void FillUnits(const QRect& rect, const QBrush& brush);

  QPainter& painter_;
  SurfaceLook look_;
};

}  // namespace plotvane
