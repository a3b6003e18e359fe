// String numbers of the derivative curve, the Area window and the turning
// points.
#pragma once

namespace plotvane {

enum CalculusText : int {
  kStrDerivativeCaption = 1250,
};

}  // namespace plotvane
