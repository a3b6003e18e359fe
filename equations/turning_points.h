// The turning points of a curve: where its exact derivative changes sign,
// found as the derivative's roots by the program's root finder. A place
// where the derivative only touches 0 (y = x ^ 3 at 0) is no turning
// point, nor is a corner, where the derivative has no root but a jump.
#pragma once

#include <string>
#include <vector>

#include "equations/curve_kind.h"

namespace plotvane {

enum class TurnKind { Maximum, Minimum };

struct TurningPoint {
  TurnKind kind = TurnKind::Maximum;
  double x = 0, y = 0;
};

// The most turning points a list holds, as the Solutions box shows.
constexpr int kMostTurningPoints = 10;

struct TurningPointList {
  std::vector<TurningPoint> points;  // of each curve in turn, by its argument
  bool more = false;                 // one curve had more than kMostTurningPoints
  bool flat = false;                 // a curve's derivative is 0 on a whole stretch
};

// The turning points of `curve` with its argument from `from` to `to`,
// added to `list`. The scan takes 200 steps, so an interval with a million
// turns costs what one with ten does; the letters are left as they are.
void AddTurningPoints(Session& session, const Curve& curve, double from, double to, TurningPointList& list);

// Those of every function curve of the selected entry inside the view.
TurningPointList TurningPointsOfSelectedEntry(Session& session);

// The box's text: "maximum: x = -1, y = 2" a line, or why there are none.
std::string TurningPointsText(const TurningPointList& list, const Settings& settings);

}  // namespace plotvane
