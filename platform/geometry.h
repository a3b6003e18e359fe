// Rectangles and points in pixels, as the windows of the program give them.
#pragma once

namespace plotvane {

struct TPoint {
  int x = 0;
  int y = 0;
};

// left and top inclusive, right and bottom exclusive.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

}  // namespace plotvane
