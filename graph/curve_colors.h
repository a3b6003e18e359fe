// The colors of the curves in the classroom's look: every curve on the
// graph in a color of its own, so that a projector tells them apart.
#pragma once

#include <array>

#include "graph/plot_colors.h"

namespace plotvane {

// The palette index of yellow, which the sequence leaves out: it can hardly
// be seen on the white frame.
constexpr int kYellowIndex = 3;

// Hands out the colors of one drawing, curve by curve in table order. The
// first curve of an entry keeps the entry's own color (the one Colors /
// Freeze gave it) unless a curve before it has that color already; every
// other curve takes the next color after the one before it, in the order
// of the Colors / Freeze window's palette, without yellow and, while
// there are unused ones, without a color that is on the graph already.
class CurveColorSequence {
 public:
  int Next(int entryColor, bool firstOfEntry);

 private:
  std::array<bool, CurvePalette.size()> used_{};
  int last_ = -1;
};

}  // namespace plotvane
