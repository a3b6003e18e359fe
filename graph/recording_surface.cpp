/*
 * Turns drawing calls into a list of entries and, once a raster has been started, into pixels as
 * well. Each drawing or state call passes through Record, which copies the current pen, fill and
 * clipping into a new entry; the caller then adds its own arguments. Painting goes pixel by pixel
 * through PaintPixel, which applies the clipping and the grid's bounds. Without a grid the calls
 * are still recorded in full.
 */
#include "graph/recording_surface.h"

#include <algorithm>
#include <cstdlib>

namespace plotvane {

namespace {

// Narrows to 16 bits for the record only; Rectangle and Ellipse paint with the full int
// coordinates.
SurfacePoint Point(int x, int y) { return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }

}  // namespace

// The pointers lead into `calls`, so the next recorded call can leave them dangling when the
// vector grows.
std::vector<const RecordingSurface::Call*> RecordingSurface::Find(Op op) const {
  std::vector<const Call*> found;
  for (const Call& call : calls) {
    if (call.op == op) found.push_back(&call);
  }
  return found;
}

int RecordingSurface::Count(Op op) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return c.op == op; }));
}

void RecordingSurface::StartRaster(int width, int height, Rgb background) {
  rasterWidth_ = width;
  rasterHeight_ = height;
  background_ = background;
  // Widened before multiplying, so the product is not computed in int. An earlier picture is
  // discarded, the recorded calls stay.
  pixels_.assign(static_cast<std::size_t>(width) * height, background);
}

Rgb RecordingSurface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= rasterWidth_ || y >= rasterHeight_) return background_;
  return pixels_[static_cast<std::size_t>(y) * rasterWidth_ + x];
}

// The reference holds only until the next Record. Setters change the state before calling this, so
// their entry shows the new value.
RecordingSurface::Call& RecordingSurface::Record(Op op) {
  Call& call = calls.emplace_back();
  call.op = op;
  call.pen = state_.pen;
  call.color = state_.fill;
  call.clipped = state_.clipped;
  call.clip = state_.clip;
  return call;
}

void RecordingSurface::PaintPixel(int x, int y, Rgb color) {
  if (pixels_.empty()) return;
  // The clip's right and bottom are exclusive: left 10 and right 20 let columns 10 to 19 through.
  if (state_.clipped && (x < state_.clip.left || x >= state_.clip.right || y < state_.clip.top ||
                         y >= state_.clip.bottom)) {
    return;
  }
  if (x < 0 || y < 0 || x >= rasterWidth_ || y >= rasterHeight_) return;
  pixels_[static_cast<std::size_t>(y) * rasterWidth_ + x] = color;
}

// Bresenham from `from` up to, but not including, `to`.
void RecordingSurface::PaintLine(SurfacePoint from, SurfacePoint to) {
  // From (0, 0) to (4, 2) the error starts at 4 - 2 = 2 and the pixels are (0, 0), (1, 1), (2, 1),
  // (3, 2). A line of no length paints nothing.
  if (pixels_.empty()) return;
  int x = from.x, y = from.y;
  const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
  const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
  int error = dx + dy;
  bool on = true;
  while (x != to.x || y != to.y) {
    if (on || state_.pen.style == PenStyle::Solid) PaintPixel(x, y, state_.pen.color);
    on = !on;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void RecordingSurface::SaveState() {
  Record(Op::SaveState);
  saved_.push_back(state_);
}

void RecordingSurface::RestoreState() {
  // Recorded first, so the entry shows the state being left. Without a matching save the state
  // stays as it is.
  Record(Op::RestoreState);
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

void RecordingSurface::SetPen(const Pen& pen) {
  state_.pen = pen;
  Record(Op::SetPen);
}

void RecordingSurface::SetFill(Rgb color) {
  state_.fill = color;
  Record(Op::SetFill);
}

void RecordingSurface::SetTransparentText() {
  state_.transparentText = true;
  Record(Op::SetTransparentText);
}

// Replaces the clip in effect rather than intersecting with it; RestoreState brings the former one
// back.
void RecordingSurface::SetClipRect(const SurfaceRect& rect) {
  state_.clipped = true;
  state_.clip = rect;
  Record(Op::SetClipRect).rect = rect;
}

void RecordingSurface::Line(SurfacePoint from, SurfacePoint to) {
  Record(Op::Line).points = {from, to};
  PaintLine(from, to);
}

// Recorded as Op::Polyline, so Find and Count see both kinds; a filled `fine` tells them apart.
// Halves round away from zero: 2.5 becomes 3. A negative count is taken as 0.
void RecordingSurface::FinePolyline(const FinePoint* points, int count) {
  Call& call = Record(Op::Polyline);
  call.fine.assign(points, points + std::max(count, 0));
  for (const FinePoint& p : call.fine) {
    call.points.push_back({static_cast<std::int16_t>(std::lround(p.x)), static_cast<std::int16_t>(std::lround(p.y))});
  }
}

void RecordingSurface::Polyline(const SurfacePoint* points, int count) {
  Record(Op::Polyline).points.assign(points, points + std::max(count, 0));
  for (int i = 1; i < count; ++i) PaintLine(points[i - 1], points[i]);
}

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
  Record(Op::Rectangle).points = {Point(left, top), Point(right, bottom)};
  if (pixels_.empty()) return;
  // Right and bottom are painted too, unlike in FillRect: 2 to 5 covers four columns.
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const bool edge = x == left || x == right || y == top || y == bottom;
      PaintPixel(x, y, edge ? state_.pen.color : state_.fill);
    }
  }
}

void RecordingSurface::Ellipse(int left, int top, int right, int bottom) {
  Record(Op::Ellipse).points = {Point(left, top), Point(right, bottom)};
  if (pixels_.empty()) return;
  const double cx = (left + right) * 0.5, cy = (top + bottom) * 0.5;
  // The minimum of 0.5 avoids dividing by zero when two opposite sides coincide.
  const double rx = std::max((right - left) * 0.5, 0.5), ry = std::max((bottom - top) * 0.5, 0.5);
  auto inside = [&](int x, int y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
  };
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (!inside(x, y)) continue;
      // An inside pixel belongs to the outline when one of its four neighbours lies outside.
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      PaintPixel(x, y, edge ? state_.pen.color : state_.fill);
    }
  }
}

void RecordingSurface::FillRect(const SurfaceRect& rect, Rgb color) {
  Call& call = Record(Op::FillRect);
  call.rect = rect;
  // Overwrites the state's fill that Record stored; the state itself keeps its fill.
  call.color = color;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) PaintPixel(x, y, color);
  }
}

TextSize RecordingSurface::TextExtent(std::string_view text) const {
  // Counts bytes: a character of two bytes in UTF-8 measures two widths.
  return {charWidth * static_cast<int>(text.size()), charHeight};
}

void RecordingSurface::Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) {
  Call& call = Record(Op::Text);
  call.points = {Point(x, y)};
  // Copied, since the view may not outlive the call.
  call.text = std::string(text);
  call.horizontal = h;
  call.vertical = v;
}

}  // namespace plotvane
