// A surface that passes every call on to another one and keeps the box
// that covers what was drawn, clipping taken into account. A picture that
// is sized to its drawing is drawn twice: once through this surface onto a
// stand-in to learn its extent, then onto the real target.
//
// It answers the device queries itself, as a full-color device with styled
// lines and no page width, whatever the surface behind it is: a picture
// file keeps every color and is never cut to a page.
#pragma once

#include <vector>

#include "graph/drawing_surface.h"

namespace plotvane {

class ExtentSurface final : public DrawingSurface {
 public:
  explicit ExtentSurface(DrawingSurface& inner) : inner_(inner) {}

  // Whether anything was drawn, and the box that covers it (right and
  // bottom exclusive).
  bool Empty() const { return empty_; }
  const SurfaceRect& Extent() const { return extent_; }

  int PageWidth() const override { return 0; }
  int ColorCount() const override { return 1 << 24; }
  bool CanDrawStyledLines() const override { return true; }
  bool Smooth() const override { return inner_.Smooth(); }
  void FitFontToFrame(int frameWidth) override { inner_.FitFontToFrame(frameWidth); }

  void SaveState() override;
  void RestoreState() override;
  void SetPen(const Pen& pen) override;
  void SetFill(Rgb color) override { inner_.SetFill(color); }
  void SetTransparentText() override { inner_.SetTransparentText(); }
  void SetClipRect(const SurfaceRect& rect) override;

  void Line(SurfacePoint from, SurfacePoint to) override;
  void Polyline(const SurfacePoint* points, int count) override;
  bool FinePositions() const override { return inner_.FinePositions(); }
  void FinePolyline(const FinePoint* points, int count) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(const SurfaceRect& rect, Rgb color) override;

  TextSize TextExtent(std::string_view text) const override { return inner_.TextExtent(text); }
  void Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) override;

 private:
  struct State {
    int penWidth = 1;
    bool clipped = false;
    SurfaceRect clip;
  };

  // Adds the box from (left, top) to (right, bottom), both inclusive, grown
  // by the pen on every side when `stroked`.
  void Cover(int left, int top, int right, int bottom, bool stroked);

  DrawingSurface& inner_;
  State state_;
  std::vector<State> saved_;
  bool empty_ = true;
  SurfaceRect extent_;
};

}  // namespace plotvane
