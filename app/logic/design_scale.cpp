/*
 * Fits the largest 4:3 rectangle into the client area and derives from its height a window scale
 * that does not fall below 1.
 */
#include "app/logic/design_scale.h"

#include <cstdint>

namespace plotvane {

DesignScale::DesignScale(int clientWidth, int clientHeight) {
  // An empty client area leaves the size at its initial values.
  if (clientWidth <= 0 || clientHeight <= 0) return;
  // The largest 4:3 rectangle: limited by the height on wide screens.
  if (static_cast<std::int64_t>(clientWidth) * 3 >= static_cast<std::int64_t>(clientHeight) * 4) {
    height_ = clientHeight;
    // Multiplied in 64 bits so that large sizes cannot overflow, then rounded down: 1920 by 1080
    // gives 1440 by 1080.
    width_ = static_cast<int>(static_cast<std::int64_t>(clientHeight) * 4 / 3);
  } else {
    width_ = clientWidth;
    height_ = static_cast<int>(static_cast<std::int64_t>(clientWidth) * 3 / 4);
  }
}

double WindowScaleFor(const DesignScale& scale) {
  return scale.height() > kDesignHeight ? static_cast<double>(scale.height()) / kDesignHeight : 1.0;
}

}  // namespace plotvane
