// The rule of the tick steps and the check that the axes can be drawn.
// The Axes record itself is one of the shared records of the core.
#pragma once

#include "language/shared_types.h"

namespace plotvane {

// Chooses the tick step of one axis (1, 2 or 5 times a power of ten, between
// a sixteenth and a sixth of its size) and widens the limits to whole steps.
// Limits in the wrong order first become from - step .. from + step.
void NormalizeAxis(float& from, float& to, float& step);

// Both axes through NormalizeAxis.
inline void NormalizeAxes(Axes& axes) {
  NormalizeAxis(axes.xFrom, axes.xTo, axes.xStep);
  NormalizeAxis(axes.yFrom, axes.yTo, axes.yStep);
}

// How many ticks apart the long ticks stand: every second for steps of 5
// times a power of ten, every fifth otherwise.
int MajorTickEvery(float step);

// Whether the axes can be drawn and clicked on: finite limits in order,
// positive steps, and a span whose pixel mapping stays finite on every
// device (so neither the span nor the units per pixel overflow a float).
bool AxesFitTheFrame(const Axes& axes);

// NormalizeAxes, then back to `before` when the result does not fit the
// frame: limits near the float range or spans too small to map are refused
// like an infinite limit.
void NormalizeAxesOrRestore(Axes& axes, const Axes& before);

}  // namespace plotvane
