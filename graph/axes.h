// The limits and steps of the coordinate system.
#pragma once

namespace plotvane {

// Six single-precision floats, as stored in setup files.
struct Axes {
  float xFrom = -10.0f;
  float xTo = 10.0f;
  float yFrom = -10.0f;
  float yTo = 10.0f;
  float xStep = 1.0f;
  float yStep = 1.0f;
};

}  // namespace plotvane
