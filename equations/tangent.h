// The tangent of the current curve at the marked point and its slope, from
// the exact derivative of the curve's statements.
#pragma once

#include <string>

#include "equations/analysis.h"

namespace plotvane {

struct TangentLine {
  bool exists = false;  // false: the curve is not defined or has no derivative there
  double x = 0;         // the point of contact
  double y = 0;
  double slope = 0;     // dy/dx; infinite for a vertical tangent
  bool marked = false;  // a point of a curve is marked (false: no mark, or no curve under it)
};

// The tangent at the PointMark on the current curve (a y-curve at the
// mark's x, an x-curve at its y). No mark, no current curve, a curve that
// is undefined at the point or has no derivative there: no tangent. The
// slope is the shortest decimal within a few units of its last digit, so
// that 6 reads 6. Changes nothing in the session.
TangentLine TangentAtMark(const Session& session);

// The result text: "slope = 6" in the number format, "vertical tangent",
// "no tangent here", or, while no point of a curve is marked, the request
// to click one.
std::string TangentText(const TangentLine& tangent, const Settings& settings);

}  // namespace plotvane
