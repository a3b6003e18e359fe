// Integer scaling rounds to the nearest integer, halves away from zero,
// the same for either sign of every argument.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "language/rounded_scaling.h"

namespace plotvane::testing {
namespace {

TEST(RoundedScalingTest, HalvesGoAwayFromZeroWhateverTheSigns) {
  struct Case {
    int a, b, c, expected;
  } const cases[] = {
      {10, 1, 4, 3},   {-10, 1, 4, -3}, {10, 1, -4, -3}, {-10, 1, -4, 3},  // 2.5
      {7, 3, 2, 11},   {7, -3, 2, -11}, {7, 3, -2, -11},                  // 10.5
      {5, 1, 3, 2},    {-5, 1, 3, -2},  {5, 1, -3, -2},  {4, 1, -3, -1},  // thirds
      {0, 9, -5, 0},
      {1, 1, 0, -1},  // no divisor
      // The product needs 64 bits.
      {1 << 30, 6, 8, 3 << 28},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(RoundedScalingTest, AgreesWithTheRoundedQuotientOverAGrid) {
  // For these sizes the extended quotient is exact at every half and far
  // from one elsewhere, so its rounding is the true one.
  for (int a = -60; a <= 60; ++a) {
    for (int b = -7; b <= 7; ++b) {
      for (int c = -13; c <= 13; ++c) {
        if (c == 0) continue;
        const long double q = static_cast<long double>(a) * b / c;
        ASSERT_EQ(MulDiv(a, b, c), std::lroundl(q)) << a << " * " << b << " / " << c;
      }
    }
  }
}

}  // namespace
}  // namespace plotvane::testing
