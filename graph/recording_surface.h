// A drawing surface that keeps a record of every call with its arguments
// and the pen, fill and clipping in effect, and that can also paint lines,
// polylines, rectangles and ellipses into a small pixel grid. Tests use it
// to see what a drawing did; anyone may use it to inspect a drawing.
#pragma once

#include <string>
#include <vector>

#include "graph/drawing_surface.h"

namespace plotvane {

class RecordingSurface final : public DrawingSurface {
 public:
  enum class Op {
    SaveState,
    RestoreState,
    SetPen,
    SetFill,
    SetTransparentText,
    SetClipRect,
    Line,
    Polyline,
    Rectangle,
    Ellipse,
    FillRect,
    Text,
  };

  struct Call {
    Op op;
    // Line: from, to; Polyline: its points; Rectangle, Ellipse: the two
    // corners; Text: the reference point.
    std::vector<SurfacePoint> points;
    std::vector<FinePoint> fine;  // FinePolyline: its points (`points` has them rounded)
    SurfaceRect rect;  // SetClipRect, FillRect
    Pen pen;           // the pen in effect (for SetPen the new one)
    Rgb color;         // SetFill, FillRect: its color; Rectangle, Ellipse: the fill in effect
    std::string text;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool clipped = false;  // whether a clipping rectangle was in effect
    SurfaceRect clip;
  };

  // What the device queries answer.
  int pageWidth = 0;
  int colorCount = 1 << 24;
  bool styledLines = true;
  // A monospaced font: every character is this wide and high.
  int charWidth = 8;
  int charHeight = 16;
  // Answered by Smooth(); FitFontToFrame keeps the last frame width it was
  // asked for (0 while never asked).
  bool smooth = false;
  // Answered by FinePositions().
  bool finePositions = false;
  int fittedFrameWidth = 0;

  std::vector<Call> calls;

  std::vector<const Call*> Find(Op op) const;
  int Count(Op op) const;

  // Paints from now on into a width x height grid, all `background` at
  // first. Lines are 1 pixel wide whatever the pen width; dotted lines
  // set every other pixel; text is not painted.
  void StartRaster(int width, int height, Rgb background);
  // The painted color at (x, y); the background outside the grid.
  Rgb PixelAt(int x, int y) const;

  int PageWidth() const override { return pageWidth; }
  int ColorCount() const override { return colorCount; }
  bool CanDrawStyledLines() const override { return styledLines; }

  void SaveState() override;
  void RestoreState() override;
  void SetPen(const Pen& pen) override;
  void SetFill(Rgb color) override;
  void SetTransparentText() override;
  void SetClipRect(const SurfaceRect& rect) override;
  void Line(SurfacePoint from, SurfacePoint to) override;
  void Polyline(const SurfacePoint* points, int count) override;
  bool FinePositions() const override { return finePositions; }
  void FinePolyline(const FinePoint* points, int count) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(const SurfaceRect& rect, Rgb color) override;
  bool Smooth() const override { return smooth; }
  void FitFontToFrame(int frameWidth) override { fittedFrameWidth = frameWidth; }
  TextSize TextExtent(std::string_view text) const override;
  void Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) override;

 private:
  struct State {
    Pen pen;
    Rgb fill = kWhite;
    bool transparentText = false;
    bool clipped = false;
    SurfaceRect clip;
  };

  Call& Record(Op op);
  void PaintPixel(int x, int y, Rgb color);
  void PaintLine(SurfacePoint from, SurfacePoint to);

  State state_;
  std::vector<State> saved_;
  int rasterWidth_ = 0;
  int rasterHeight_ = 0;
  Rgb background_ = kWhite;
  std::vector<Rgb> pixels_;
};

}  // namespace plotvane
