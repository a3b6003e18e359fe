// The main window is laid out in a 640 x 480 design space. It is mapped onto
// the largest 4:3 rectangle of the client area, centred, so that the square
// coordinate system stays square on any screen shape.
#pragma once

namespace plotvane {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;

class DesignScale {
 public:
  DesignScale() = default;
  // Fits the design space into a client area of width x height pixels.
  DesignScale(int clientWidth, int clientHeight);

  // Rounded scaling of a horizontal or vertical design value, as a size.
  int Width(int v) const { return MulDiv(v, cx_, kDesignWidth); }
  int Height(int v) const { return MulDiv(v, cy_, kDesignHeight); }
  // Positions add the offset of the design rectangle in the client area.
  int X(int v) const { return left_ + Width(v); }
  int Y(int v) const { return top_ + Height(v); }
  // The truncating variant the formula buttons use.
  int TruncX(int v) const { return left_ + static_cast<int>((static_cast<long>(v) * cx_) / kDesignWidth); }
  int TruncWidth(int v) const { return static_cast<int>((static_cast<long>(v) * cx_) / kDesignWidth); }
  int TruncHeight(int v) const { return static_cast<int>((static_cast<long>(v) * cy_) / kDesignHeight); }
  int top() const { return top_; }
  int left() const { return left_; }
  int cx() const { return cx_; }
  int cy() const { return cy_; }

  // a * b / c rounded to the nearest integer.
  static int MulDiv(int a, int b, int c);

 private:
  int left_ = 0;
  int top_ = 0;
  int cx_ = kDesignWidth;
  int cy_ = kDesignHeight;
};

}  // namespace plotvane
