/*
 * Forwards drawing to the inner surface after passing the box each shape may touch to Cover, which
 * merges it into one running extent. Pen width and clip are mirrored in state_, so they must be
 * set before the shapes they affect, and SaveState and RestoreState must pair up.
 */
#include "graph/extent_surface.h"

#include <algorithm>

namespace plotvane {

void ExtentSurface::SaveState() {
  saved_.push_back(state_);
  inner_.SaveState();
}

void ExtentSurface::RestoreState() {
  // With nothing saved, the mirrored pen and clip stay as they are, but the call is still
  // forwarded.
  if (!saved_.empty()) {
    state_ = saved_.back();
    saved_.pop_back();
  }
  inner_.RestoreState();
}

void ExtentSurface::SetPen(const Pen& pen) {
  state_.penWidth = std::max(1, pen.width);
  inner_.SetPen(pen);
}

void ExtentSurface::SetClipRect(const SurfaceRect& rect) {
  // Only RestoreState can lift the clip again; a second rectangle replaces the first here.
  state_.clipped = true;
  state_.clip = rect;
  inner_.SetClipRect(rect);
}

void ExtentSurface::Cover(int left, int top, int right, int bottom, bool stroked) {
  // Corners may come in either order; the + 1 makes the far edges exclusive, so x from 5 to 3
  // becomes 3 .. 6.
  SurfaceRect box{std::min(left, right), std::min(top, bottom), std::max(left, right) + 1,
                  std::max(top, bottom) + 1};
  if (stroked) {
    // Integer half: width 1 adds nothing, widths 2 and 3 add one unit per side.
    const int grow = state_.penWidth / 2;
    box = {box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
  }
  if (state_.clipped) {
    const SurfaceRect& c = state_.clip;
    box = {std::max(box.left, c.left), std::max(box.top, c.top), std::min(box.right, c.right),
           std::min(box.bottom, c.bottom)};
  }
  // Shapes clipped away entirely must not count, or Empty() would turn false.
  if (box.left >= box.right || box.top >= box.bottom) return;
  // Merging with the initial zero box would drag the extent to the origin.
  if (empty_) {
    extent_ = box;
    empty_ = false;
    return;
  }
  extent_ = {std::min(extent_.left, box.left), std::min(extent_.top, box.top), std::max(extent_.right, box.right),
             std::max(extent_.bottom, box.bottom)};
}

void ExtentSurface::Line(SurfacePoint from, SurfacePoint to) {
  Cover(from.x, from.y, to.x, to.y, true);
  inner_.Line(from, to);
}

void ExtentSurface::Polyline(const SurfacePoint* points, int count) {
  for (int i = 1; i < count; ++i) Cover(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, true);
  inner_.Polyline(points, count);
}

void ExtentSurface::FinePolyline(const FinePoint* points, int count) {
  const auto unit = [](double v) { return static_cast<int>(std::floor(v)); };
  for (int i = 1; i < count; ++i) {
    Cover(unit(points[i - 1].x), unit(points[i - 1].y), unit(points[i].x) + 1, unit(points[i].y) + 1, true);
  }
  inner_.FinePolyline(points, count);
}

void ExtentSurface::Rectangle(int left, int top, int right, int bottom) {
  Cover(left, top, right, bottom, true);
  inner_.Rectangle(left, top, right, bottom);
}

void ExtentSurface::Ellipse(int left, int top, int right, int bottom) {
  Cover(left, top, right, bottom, true);
  inner_.Ellipse(left, top, right, bottom);
}

void ExtentSurface::FillRect(const SurfaceRect& rect, Rgb color) {
  // Cover swaps reversed corners, so an empty rectangle would count if not skipped here.
  if (rect.right > rect.left && rect.bottom > rect.top) Cover(rect.left, rect.top, rect.right - 1, rect.bottom - 1, false);
  inner_.FillRect(rect, color);
}

void ExtentSurface::Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) {
  const TextSize size = inner_.TextExtent(text);
  if (size.width > 0 && size.height > 0) {
    // Right-aligned text 20 wide at x = 50 covers columns 30 to 49.
    const int left = h == HorizontalAlign::Left ? x : x - size.width;
    const int top = v == VerticalAlign::Top ? y : y - size.height;
    Cover(left, top, left + size.width - 1, top + size.height - 1, false);
  }
  inner_.Text(x, y, text, h, v);
}

}  // namespace plotvane
