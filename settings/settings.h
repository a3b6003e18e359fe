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
};

}  // namespace plotvane
