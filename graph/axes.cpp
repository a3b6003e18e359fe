#include "graph/axes.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "language/math_functions.h"

namespace plotvane {

int MajorTickEvery(float step) {
  const double exponent = std::log10(static_cast<double>(step));
  const double fraction = exponent - std::floor(exponent);
  return std::fabs(fraction - std::log10(5.0)) < 0.1 ? 2 : 5;
}
namespace {

// The multiplier of the power of ten; n is the size in tenths of that power
// (10 .. 100). An axis through zero is sized by its longer half, so it gets
// finer steps.
int StepMultiplier(unsigned n, bool throughZero) {
  if (throughZero) {
    if (n <= 12) return 1;
    if (n <= 29) return 2;
    if (n <= 60) return 5;
    return 10;
  }
  if (n <= 15) return 1;
  if (n <= 30) return 2;
  if (n <= 80) return 5;
  return 10;
}

}  // namespace

void NormalizeAxis(float& from, float& to, float& step) {
  if (!(to > from)) {
    if (!(step > 0)) step = 1;
    to = from + step;
    from = from - step;
  }
  const bool throughZero = static_cast<double>(from) * to < 0;
  const double size = throughZero ? std::fmax(-from, to) : static_cast<double>(to) - from;
  const double power = std::pow(10.0, std::floor(std::log10(size)) - 1);
  const unsigned n = static_cast<std::uint16_t>(RoundToInt16(static_cast<float>(size / power)));
  step = static_cast<float>(StepMultiplier(n, throughZero) * power);
  // A tolerance of a thousandth of a step keeps whole multiples in place;
  // adding zero turns a limit of -0 into 0.
  from = static_cast<float>(std::floor(static_cast<double>(from) / step + 0.001) * step) + 0.0f;
  to = static_cast<float>(std::ceil(static_cast<double>(to) / step - 0.001) * step) + 0.0f;
}

namespace {

// The widest frame any device draws, in device units.
constexpr double kWidestFrame = 32767.0;

bool AxisFits(float from, float to, float step) {
  if (!std::isfinite(from) || !std::isfinite(to) || !(step > 0) || !std::isfinite(step)) return false;
  const float span = to - from;
  return span > 0 && std::isfinite(span) && kWidestFrame / span <= FLT_MAX;
}

}  // namespace

bool AxesFitTheFrame(const Axes& axes) {
  return AxisFits(axes.xFrom, axes.xTo, axes.xStep) && AxisFits(axes.yFrom, axes.yTo, axes.yStep);
}

void NormalizeAxesOrRestore(Axes& axes, const Axes& before) {
  NormalizeAxes(axes);
  if (!AxesFitTheFrame(axes)) axes = before;
}

}  // namespace plotvane
