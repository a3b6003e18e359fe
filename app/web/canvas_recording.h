// A drawing surface that writes every call as a few 32-bit integers, for
// the page to replay on a <canvas> (or as SVG) in the same order. It draws
// smoothly, as the desktop's screen does; its font is a monospaced one
// whose characters are kCharWidthPerPixel of its pixel size wide, which
// the page uses too.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/drawing_surface.h"

namespace plotvane {

// The operations as the page's replay knows them; each is followed by
// the integers listed.
enum class CanvasOp : std::int32_t {
  SaveState = 1,         // -
  RestoreState = 2,      // -
  SetPen = 3,            // red, green, blue, width, dotted
  SetFill = 4,           // red, green, blue
  SetTransparentText = 5,  // -
  SetClipRect = 6,       // left, top, right, bottom (right and bottom exclusive)
  Line = 7,              // x1, y1, x2, y2
  Polyline = 8,          // count, then count pairs x, y
  Rectangle = 9,         // left, top, right, bottom (inclusive)
  Ellipse = 10,          // left, top, right, bottom
  FillRect = 11,         // left, top, right, bottom (exclusive), red, green, blue
  Text = 12,             // x, y, right aligned, bottom aligned, byte count, then one UTF-8 byte each
  SetFontPixels = 13,    // pixel height of the font
  FinePolyline = 14,     // count, then count pairs x, y in 1/kFinePerUnit units
};

// The fraction of a unit that a fine position is written in.
constexpr int kFinePerUnit = 256;

// Width of a character in units of the font's pixel height, and the
// height of a line.
constexpr double kCharWidthPerPixel = 0.6;
constexpr double kLineHeightPerPixel = 1.2;
// The font a drawing starts with, on the canvas and in the export picture.
constexpr int kCanvasStartFontPixels = 13;
constexpr int kPictureStartFontPixels = 60;

class CanvasRecording final : public DrawingSurface {
 public:
  explicit CanvasRecording(int fontPixels = kCanvasStartFontPixels) : fontPixels_(fontPixels) {}

  const std::vector<std::int32_t>& Ops() const { return ops_; }
  std::vector<std::int32_t>& Ops() { return ops_; }
  void Clear() { ops_.clear(); }
  int FontPixels() const { return fontPixels_; }

  int PageWidth() const override { return 0; }
  int ColorCount() const override { return 1 << 24; }
  bool CanDrawStyledLines() const override { return true; }
  bool Smooth() const override { return true; }
  void FitFontToFrame(int frameWidth) override;

  void SaveState() override;
  void RestoreState() override;
  void SetPen(const Pen& pen) override;
  void SetFill(Rgb color) override;
  void SetTransparentText() override;
  void SetClipRect(const SurfaceRect& rect) override;
  void Line(SurfacePoint from, SurfacePoint to) override;
  void Polyline(const SurfacePoint* points, int count) override;
  bool FinePositions() const override { return true; }
  void FinePolyline(const FinePoint* points, int count) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(const SurfaceRect& rect, Rgb color) override;
  TextSize TextExtent(std::string_view text) const override;
  void Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) override;

 private:
  void Put(CanvasOp op, std::initializer_list<std::int32_t> values);
  void SetFont(int pixels);

  std::vector<std::int32_t> ops_;
  int fontPixels_;
  std::vector<int> savedFonts_;
};

}  // namespace plotvane
