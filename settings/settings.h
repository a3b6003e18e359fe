// The user's choices that setup files keep.
#pragma once

#include "graph/axes.h"
#include "language/number_format.h"

namespace plotvane {

enum LogMode : int { kLogOff = 0, kLogErrors = 1, kLogEverything = 2 };

struct Settings {
  NumberFormat numberFormat;
  Axes axes;
  int currentColor = 0;  // palette index the next curve entry receives
  int logMode = kLogOff;
  // Lines across the frame at the tick steps. Not kept in setup files:
  // their lines are read by position, and files must stay as older
  // readers know them.
  bool grid = false;
  // The tangent through the marked point, with its slope (the Tangent box).
  // Not kept in setup files either.
  bool tangent = false;
};

}  // namespace plotvane
