// Scaling of integer lengths by a ratio, rounded the one way every layout
// and drawing of the program rounds.
#pragma once

#include <cstdlib>

namespace plotvane {

// a * b / c in 64 bits, rounded to the nearest integer with halves away
// from zero whatever the signs, so that negating any argument negates the
// result; -1 for c = 0.
inline int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace plotvane
