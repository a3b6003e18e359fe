// The main window is laid out in a 640 x 480 design space. It is mapped onto
// the largest 4:3 rectangle at the top left of the client area, so that the
// square coordinate system stays square on any screen shape. (The graph is
// drawn from the client area's left edge, so the rectangle stays there.)
#pragma once

#include "language/rounded_scaling.h"

namespace plotvane {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;

class DesignScale {
 public:
  DesignScale() = default;
  // Fits the design space into a client area of width x height pixels.
  DesignScale(int clientWidth, int clientHeight);

  // Rounded scaling of a horizontal or vertical design value.
  int X(int v) const { return MulDiv(v, width_, kDesignWidth); }
  int Y(int v) const { return MulDiv(v, height_, kDesignHeight); }
  // The truncating variant the formula buttons use.
  int TruncX(int v) const { return static_cast<int>((static_cast<long>(v) * width_) / kDesignWidth); }
  int TruncY(int v) const { return static_cast<int>((static_cast<long>(v) * height_) / kDesignHeight); }
  // The size of the 4:3 rectangle, in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = kDesignWidth;
  int height_ = kDesignHeight;
};

// How much larger than their design the windows other than the main
// window are drawn: the main window's design scale (its height in 480ths),
// never below 1.
double WindowScaleFor(const DesignScale& scale);

}  // namespace plotvane
