/*
 * Turns drawing calls into one flat run of integers: an operation code, then its arguments,
 * appended in call order. Polylines and texts add a tail whose length stands among the arguments,
 * so a reader can step from one operation to the next. The current font size is also kept beside
 * the recording, because text must be measured before anything is replayed.
 */
#include "app/web/canvas_recording.h"

#include <algorithm>
#include <cmath>

#include "language/windows1252.h"

namespace plotvane {

void CanvasRecording::Put(CanvasOp op, std::initializer_list<std::int32_t> values) {
  ops_.push_back(static_cast<std::int32_t>(op));
  ops_.insert(ops_.end(), values);
}

void CanvasRecording::SetFont(int pixels) {
  fontPixels_ = pixels;
  Put(CanvasOp::SetFontPixels, {pixels});
}

// The desktop's rule of size: a twentieth of the frame, at least 8 pixels.
void CanvasRecording::FitFontToFrame(int frameWidth) { SetFont(std::max(8, frameWidth / 20)); }

// The font belongs to the saved state, as a painter's does.
void CanvasRecording::SaveState() {
  savedFonts_.push_back(fontPixels_);
  Put(CanvasOp::SaveState, {});
}

// With nothing saved the font stays as it is, but the operation is still written.
void CanvasRecording::RestoreState() {
  if (!savedFonts_.empty()) {
    fontPixels_ = savedFonts_.back();
    savedFonts_.pop_back();
  }
  Put(CanvasOp::RestoreState, {});
}

// A width of 0 or less is recorded as 1.
void CanvasRecording::SetPen(const Pen& pen) {
  Put(CanvasOp::SetPen, {pen.color.red, pen.color.green, pen.color.blue, std::max(pen.width, 1),
                         pen.style == PenStyle::Dotted ? 1 : 0});
}

void CanvasRecording::SetFill(Rgb color) { Put(CanvasOp::SetFill, {color.red, color.green, color.blue}); }

void CanvasRecording::SetTransparentText() { Put(CanvasOp::SetTransparentText, {}); }

void CanvasRecording::SetClipRect(const SurfaceRect& r) { Put(CanvasOp::SetClipRect, {r.left, r.top, r.right, r.bottom}); }

void CanvasRecording::Line(SurfacePoint from, SurfacePoint to) { Put(CanvasOp::Line, {from.x, from.y, to.x, to.y}); }

// Fewer than two points make no segment, so not even the operation code is written.
void CanvasRecording::Polyline(const SurfacePoint* points, int count) {
  if (count < 2) return;
  Put(CanvasOp::Polyline, {count});
  for (int i = 0; i < count; ++i) {
    ops_.push_back(points[i].x);
    ops_.push_back(points[i].y);
  }
}

void CanvasRecording::FinePolyline(const FinePoint* points, int count) {
  if (count < 2) return;
  Put(CanvasOp::FinePolyline, {count});
  for (int i = 0; i < count; ++i) {
    // Rounded to the nearest 1/256 rather than cut: 10.5 becomes 2688.
    ops_.push_back(static_cast<std::int32_t>(std::lround(points[i].x * kFinePerUnit)));
    ops_.push_back(static_cast<std::int32_t>(std::lround(points[i].y * kFinePerUnit)));
  }
}

void CanvasRecording::Rectangle(int left, int top, int right, int bottom) {
  Put(CanvasOp::Rectangle, {left, top, right, bottom});
}

void CanvasRecording::Ellipse(int left, int top, int right, int bottom) {
  Put(CanvasOp::Ellipse, {left, top, right, bottom});
}

void CanvasRecording::FillRect(const SurfaceRect& r, Rgb c) {
  Put(CanvasOp::FillRect, {r.left, r.top, r.right, r.bottom, c.red, c.green, c.blue});
}

// Counts bytes, which are characters in Windows-1252. At 13 pixels "sin(x)" is 46.8, so 47 wide,
// and 15.6, so 16 high.
TextSize CanvasRecording::TextExtent(std::string_view text) const {
  return TextSize{static_cast<int>(std::lround(text.size() * kCharWidthPerPixel * fontPixels_)),
                  static_cast<int>(std::lround(kLineHeightPerPixel * fontPixels_))};
}

void CanvasRecording::Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) {
  // Converted before the count is written, since the count is of UTF-8 bytes: "²" is one byte in
  // and two out.
  const std::string utf8 = Utf8FromWindows1252(text);
  Put(CanvasOp::Text, {x, y, h == HorizontalAlign::Right ? 1 : 0, v == VerticalAlign::Bottom ? 1 : 0,
                       static_cast<std::int32_t>(utf8.size())});
  // Unsigned, so that a byte above 127 is written as 194 and not as -62.
  for (unsigned char c : utf8) ops_.push_back(c);
}

}  // namespace plotvane
