// The shortest decimal of an interval, up to the ends of the doubles.
#include "equations/shortest_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plotvane {
namespace {

TEST(ShortestDecimalTest, FindsTheFewestDigitsUpToTheLargestDouble) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  const struct {
    double lo, hi, expected;
  } cases[] = {
      {0.29999999999999993, 0.30000000000000004, 0.3},
      {-1e-300, 2, 0},
      {2.5, 2.5, 2.5},
      {1.23, 1.2, 1.2},  // either order
      // An infinite end counts as the largest double on its side.
      {1e308, kInf, 1e308},
      {-kInf, -1.7e308, -1.7e308},
      {kInf, kInf, kInf},
      {-kInf, -kInf, -kInf},
      {-kInf, kInf, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestDecimalWithin(c.lo, c.hi), c.expected) << c.lo << " .. " << c.hi;
  }
  EXPECT_TRUE(std::isnan(ShortestDecimalWithin(std::nan(""), 1)));
  // A slope a few units below the largest double, widened past it.
  const double nearMax = std::nextafter(kMax, 0.0);
  const double r = ShortestDecimalWithin(nearMax, kInf);
  EXPECT_GE(r, nearMax);
  EXPECT_LE(r, kMax);
}

}  // namespace
}  // namespace plotvane
