// What the graph draws on: the screen, a printer page, an off-screen bitmap
// or a recorded picture. The graph and the curve tracing use only these
// primitives.
//
// Coordinates are signed 16-bit device units (pixels on the screen and on
// bitmaps), x growing to the right and y growing downwards. Unit (x, y) is
// the device pixel whose top-left corner is at (x, y); a 1-unit line covers
// the pixels its path passes through, without antialiasing.
//
// State: a surface starts a drawing like a fresh device context: a solid
// black pen 1 unit wide, a white fill, opaque text and no clipping; the
// caller has chosen the font. SaveState and RestoreState bracket changes to
// pen, fill, text mode and clipping (they nest).
//
// For a QPainter surface: switch antialiasing off, use cosmetic pens with
// Qt::FlatCap (so the end point of a line is not drawn) and Qt::MiterJoin,
// draw Rectangle(l, t, r, b) as drawRect(l, t, r - l, b - t), which covers
// columns l .. r and rows t .. b with a 1-unit pen, and map SaveState and
// RestoreState to save() and restore().
//
// A smooth surface (Smooth() true) draws for today's screens and paper
// instead: antialiased, a line of width w centred on the middle of the
// units its path passes through, so that odd widths stay crisp along the
// grid. Fills and text stay on the unit grid. The graph draws its pens and
// label font heavier there, growing with the frame; the mapping from units
// to values is the same on every surface.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace plotvane {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(Rgb a, Rgb b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  }
  friend constexpr bool operator!=(Rgb a, Rgb b) { return !(a == b); }
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

struct SurfacePoint {
  std::int16_t x = 0;
  std::int16_t y = 0;

  friend constexpr bool operator==(SurfacePoint a, SurfacePoint b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(SurfacePoint a, SurfacePoint b) { return !(a == b); }
};

// A device position between the units: (x, y) is the top-left corner of
// unit (x, y), as for a SurfacePoint, and fractions lie in between.
struct FinePoint {
  double x = 0;
  double y = 0;
};

// A rectangle with left and top inclusive, right and bottom exclusive.
struct SurfaceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum class PenStyle { Solid, Dotted };

struct Pen {
  Rgb color = kBlack;
  int width = 1;  // device units
  PenStyle style = PenStyle::Solid;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

// Which edge of the text box the reference point is on.
enum class HorizontalAlign { Left, Right };
enum class VerticalAlign { Top, Bottom };

class DrawingSurface {
  static constexpr int kFineChunk = 256;

 public:
  virtual ~DrawingSurface() = default;

  // Device queries a printer drawing needs.
  // Width of the printable page in device units; 0 when not known.
  virtual int PageWidth() const = 0;
  // Number of colors the device can show (2 for black and white).
  virtual int ColorCount() const = 0;
  // Whether the device can draw dotted lines.
  virtual bool CanDrawStyledLines() const = 0;
  // Whether the surface draws smoothly (see above).
  virtual bool Smooth() const { return false; }
  // Only asked of a smooth surface: makes the label font fit a graph whose
  // frame is `frameWidth` units wide (the surface's own rule of size).
  virtual void FitFontToFrame(int frameWidth) {}

  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;
  virtual void SetPen(const Pen& pen) = 0;
  // The fill of rectangles and ellipses.
  virtual void SetFill(Rgb color) = 0;
  // Text drawn from now on leaves the background between its glyphs alone.
  virtual void SetTransparentText() = 0;
  // Clips all further drawing to `rect` (right and bottom exclusive).
  virtual void SetClipRect(const SurfaceRect& rect) = 0;

  // A line in the current pen, the start point included, the end point not.
  virtual void Line(SurfacePoint from, SurfacePoint to) = 0;
  // Lines joining count points in order, each as Line: the last point is
  // not drawn. Fewer than two points draw nothing.
  virtual void Polyline(const SurfacePoint* points, int count) = 0;
  // Whether Polyline's points may lie between the units (FinePolyline): a
  // smooth surface that draws on screens and paper. The graph then traces
  // its curves finer than a unit.
  virtual bool FinePositions() const { return false; }
  // Polyline at fine positions; a surface without them gets the nearest units.
  virtual void FinePolyline(const FinePoint* points, int count) {
    for (int from = 0; from < count; from += kFineChunk - 1) {
      SurfacePoint units[kFineChunk];
      const int n = std::min(kFineChunk, count - from);
      for (int i = 0; i < n; ++i) {
        units[i] = {static_cast<std::int16_t>(std::lround(points[from + i].x)),
                    static_cast<std::int16_t>(std::lround(points[from + i].y))};
      }
      Polyline(units, n);
      if (from + n == count) break;
    }
  }
  // Outlined with the pen and filled with the fill; both corners included.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // The ellipse inscribed in the box with both corners given, outlined with
  // the pen and filled with the fill.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Fills `rect` (right and bottom exclusive) with color, no outline.
  virtual void FillRect(const SurfaceRect& rect, Rgb color) = 0;

  // Size of text (Windows-1252) in the current font.
  virtual TextSize TextExtent(std::string_view text) const = 0;
  // Draws text in the current font so that the given corner of its box
  // lies at (x, y).
  virtual void Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) = 0;
};

}  // namespace plotvane
