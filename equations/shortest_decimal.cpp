#include "equations/shortest_decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace plotvane {
namespace {

constexpr int kMaxDecimalDigits = 17;

}  // namespace

double ShortestDecimalWithin(double lo, double hi) {
  if (std::isnan(lo) || std::isnan(hi)) return std::numeric_limits<double>::quiet_NaN();
  if (lo > hi) std::swap(lo, hi);
  if (lo <= 0 && hi >= 0) return 0;
  // An infinite bound stands for the largest double on its side; an
  // interval of one infinity is that infinity.
  if (lo == hi && std::isinf(lo)) return lo;
  const double largest = std::numeric_limits<double>::max();
  lo = std::max(lo, -largest);
  hi = std::min(hi, largest);
  const long double mid = (static_cast<long double>(lo) + hi) * 0.5L;
  const int top = static_cast<int>(std::floor(std::log10(std::fabs(mid))));
  for (int digits = 0; digits <= kMaxDecimalDigits; ++digits) {
    // Powers of ten up to 10^27 are exact in long double, so the division
    // rounds only once.
    const int places = digits - top;
    const long double r = places >= 0 ? std::round(mid * std::pow(10.0L, places)) / std::pow(10.0L, places)
                                       : std::round(mid / std::pow(10.0L, -places)) * std::pow(10.0L, -places);
    const double candidate = static_cast<double>(r);
    if (candidate >= lo && candidate <= hi) return candidate;
  }
  return static_cast<double>(mid);
}

}  // namespace plotvane
