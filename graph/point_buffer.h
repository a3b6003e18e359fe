// The piece of curve being built: up to 500 device points, drawn as one
// polyline. A full buffer is drawn and the piece goes on from its last
// point, so a piece of any length looks the same and nothing overruns.
#pragma once

#include <array>

#include "graph/drawing_surface.h"

namespace plotvane {

constexpr int kPointBufferSize = 500;

class PointBuffer {
 public:
  explicit PointBuffer(DrawingSurface& surface) : surface_(surface) {}

  int Count() const { return count_; }
  const SurfacePoint& operator[](int i) const { return points_[i]; }
  const SurfacePoint& Last() const { return points_[count_ - 1]; }
  void Clear() { count_ = 0; }

  void Append(SurfacePoint p) {
    if (count_ == kPointBufferSize) {
      surface_.Polyline(points_.data(), count_);
      points_[0] = points_[count_ - 1];
      count_ = 1;
    }
    points_[count_++] = p;
  }

  // Draws the buffer as one polyline and empties it.
  void Draw() {
    if (count_ > 1) surface_.Polyline(points_.data(), count_);
    count_ = 0;
  }

 private:
  DrawingSurface& surface_;
  std::array<SurfacePoint, kPointBufferSize> points_{};
  int count_ = 0;
};

}  // namespace plotvane
