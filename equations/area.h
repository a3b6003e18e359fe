// The integral of a curve between From and To and the area it encloses
// with the axis of its argument (or with a second curve of its entry):
// adaptive Gauss-Kronrod quadrature, split at the curve's roots for the
// enclosed area, each result shortened to the shortest decimal within its
// error estimate.
#pragma once

#include <optional>
#include <string>

#include "equations/curve_kind.h"

namespace plotvane {

enum class AreaOutcome {
  Found,
  NotDefined,    // a pole, or a stretch without values, between From and To
  TooFast,       // the curve changes too fast for the quadrature to settle
  TooManyRoots,  // too many crossings to split the area at
};

struct AreaResult {
  AreaOutcome outcome = AreaOutcome::Found;
  double integral = 0;  // signed
  double area = 0;      // enclosed: every piece between two crossings counted positive
};

// The most crossings the area is split at.
constexpr int kMostAreaRoots = 1000;

// `curve` minus `second` (when given: a curve of the same kind and
// statements), from `from` to `to` (from < to, both finite). The letters
// are left as they are.
AreaResult AreaOf(Session& session, const Curve& curve, const std::optional<Curve>& second, double from, double to);

// The curve the Area window measures: the selected entry's first y-curve
// as written (else its first x-curve), less the second one written of
// that kind when it has one.
struct AreaCurves {
  Curve curve;
  std::optional<Curve> second;
};
std::optional<AreaCurves> AreaCurvesOfSelectedEntry(Session& session);

// "integral = -3\r\narea = 7,333" in the number format, or the message.
std::string AreaText(const AreaResult& result, const Settings& settings);

}  // namespace plotvane
