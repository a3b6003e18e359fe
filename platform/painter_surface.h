// The graph's drawing surface on a QPainter: the screen, a printer page or an
// image. Aliased, pixel-exact drawing as the surface's contract describes.
#pragma once

#include "graph/drawing_surface.h"

class QPainter;

namespace plotvane {

class PainterSurface final : public DrawingSurface {
 public:
  // Uses the painter's font; starts with a black 1-unit pen, a white fill,
  // opaque text and no clipping.
  explicit PainterSurface(QPainter& painter);

  int PageWidth() const override;
  int ColorCount() const override;
  bool CanDrawStyledLines() const override { return true; }

  void SaveState() override;
  void RestoreState() override;
  void SetPen(const Pen& pen) override;
  void SetFill(Rgb color) override;
  void SetTransparentText() override;
  void SetClipRect(const SurfaceRect& rect) override;

  void Line(SurfacePoint from, SurfacePoint to) override;
  void Polyline(const SurfacePoint* points, int count) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(const SurfaceRect& rect, Rgb color) override;

  TextSize TextExtent(std::string_view text) const override;
  void Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) override;

 private:
  QPainter& painter_;
};

}  // namespace plotvane
