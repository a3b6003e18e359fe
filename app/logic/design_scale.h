// The main window is laid out in a 640 x 480 design space. It is mapped onto
// the largest 4:3 rectangle at the top left of the client area, so that the
// square coordinate system stays square on any screen shape. (The graph is
// drawn from the client area's left edge, so the rectangle stays there.)
#pragma once

namespace plotvane {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;

class DesignScale {
 public:
  DesignScale() = default;
  // Fits the design space into a client area of width x height pixels.
  DesignScale(int clientWidth, int clientHeight);

  // Rounded scaling of a horizontal or vertical design value.
  int X(int v) const { return MulDiv(v, cx_, kDesignWidth); }
  int Y(int v) const { return MulDiv(v, cy_, kDesignHeight); }
  // The truncating variant the formula buttons use.
  int TruncX(int v) const { return static_cast<int>((static_cast<long>(v) * cx_) / kDesignWidth); }
  int TruncY(int v) const { return static_cast<int>((static_cast<long>(v) * cy_) / kDesignHeight); }
  int cx() const { return cx_; }
  int cy() const { return cy_; }

  // a * b / c rounded to the nearest integer.
  static int MulDiv(int a, int b, int c);

 private:
  int cx_ = kDesignWidth;
  int cy_ = kDesignHeight;
};

}  // namespace plotvane
