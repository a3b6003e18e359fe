// The program-wide state of equation handling: kept curves, the results of
// the last calculation, the selection and the marked point.
#pragma once

#include <array>

#include "equations/curve_table.h"

namespace plotvane {

constexpr int kMaxResultValues = 10;

// The numbers the last calculation produced (exported as text).
struct ResultValues {
  std::array<double, kMaxResultValues> values{};
  int count = 0;

  void Clear() { count = 0; }
  void Add(double v) {
    if (count < kMaxResultValues) values[count++] = v;
  }
};

// The point marked on the graph.
enum PointMarkKind : int {
  kMarkNone = 0,
  kMarkCurvePoint = 1,
  kMarkAxisPoint = 2,
  kMarkIntersection = 3,
  kMarkTurningPoint = 4,  // a local maximum or minimum of its curve
};

struct PointMark {
  int kind = kMarkNone;
  double x = 0.0;
  double y = 0.0;
};

// What the last click on the graph selected.
enum PickedKind : int { kPickedNothing = 0, kPickedYCurve = 1, kPickedXCurve = 2 };

struct EquationState {
  CurveTable curves;
  ResultValues resultValues;
  int yAssignCount = 0;
  int selectedEntry = 0;
  // The curve picked last, of kind pickedKind, numbered over the whole
  // table: solving, tracing and the tangent work on it. Read and written
  // as a Curve through CurrentCurve and SetCurrentCurve.
  int pickedKind = kPickedNothing;
  int currentCurve = 0;
  PointMark mark;
};

}  // namespace plotvane
