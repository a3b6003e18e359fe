// What the mouse does on the graph: a click picks the nearest curve, a
// drag with the left button moves the view with the pointer, the wheel
// zooms about the pointer and a double click goes back to the default
// axes. The main window hands over its mouse events in pixels; the view
// changes are the core's view operations.
#pragma once

#include "equations/analysis.h"
#include "graph/axes_operations.h"
#include "language/shared_types.h"

namespace plotvane {

// A press that moves no further than this many pixels either way is a click.
constexpr int kDragDistance = 4;
// The wheel's units in one notch.
constexpr int kWheelNotch = 120;

struct GraphMouse {
  bool pressed = false;
  bool dragging = false;
  int pressColumn = 0, pressRow = 0;
  PlotFrame frameAtPress;  // the pixels of the drag are measured in its scales
  Axes axesAtPress;        // and the view moved from these
  int wheelRest = 0;           // wheel units short of a whole notch
};

// Where the mouse is working: the state, the pixel mapping of the last
// screen drawing and the fields of the open Axes window (null when closed).
struct GraphMouseTarget {
  Session& session;
  UserInterface& ui;
  const PlotFrame& frame;
  const AxisLimitFields* axesWindow;
};

void GraphButtonDown(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row);
// A move with the left button held; without it a drag whose release was
// lost ends.
void GraphMouseMove(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row, bool leftHeld);
// A release without a drag picks the point where the button went down.
void GraphButtonUp(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row);
void GraphDoubleClick(GraphMouse& mouse, const GraphMouseTarget& target);
// Over the frame, each whole notch forward halves both ranges about the
// point under the pointer, each one back doubles them.
void GraphWheel(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row, int delta);

}  // namespace plotvane
