/*
 * Chooses each curve's color from the used set and the last color given, so one object serves a
 * whole drawing.
 */
#include "graph/curve_colors.h"

namespace plotvane {

int CurveColorSequence::Next(int entryColor, bool firstOfEntry) {
  constexpr int count = static_cast<int>(CurvePalette.size());
  const bool valid = entryColor >= 0 && entryColor < count;
  int color = valid ? entryColor : 0;
  if (!firstOfEntry || !valid || used_[color]) {
    bool unused = false;
    // With none left unused, the loop below skips only yellow and still ends.
    for (int c = 0; c < count; ++c) unused = unused || (c != kYellowIndex && !used_[c]);
    if (last_ >= 0) color = last_;
    do {
      color = (color + 1) % count;
    } while (color == kYellowIndex || (unused && used_[color]));
  }
  used_[color] = true;
  last_ = color;
  return color;
}

}  // namespace plotvane
