// The number with the fewest significant decimal digits in an interval:
// an answer that is exactly 2 or 0,7 should also look like it.
#pragma once

namespace plotvane {

// The shortest decimal in [lo, hi] (either order); 0 when the interval
// holds it. An infinite bound counts as the largest double on its side
// (both the same infinity give it); a NaN bound gives NaN.
double ShortestDecimalWithin(double lo, double hi);

}  // namespace plotvane
