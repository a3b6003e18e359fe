/*
 * Tells clicks from drags and turns mouse events into picks, pans and zooms of the graph. A press
 * records its position, the frame and the axes; moves pan from that record, and the release picks
 * a point if no drag began. GraphMouse carries this state between events, so the same object must
 * be passed to each call.
 */
#include "app/logic/graph_mouse.h"

#include <cmath>
#include <cstdlib>

#include "equations/pick_point.h"
#include "graph/view_operations.h"

namespace plotvane {

void GraphButtonDown(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row) {
  mouse.pressed = true;
  mouse.dragging = false;
  mouse.pressColumn = column;
  mouse.pressRow = row;
  // Copies, because panning changes the live axes: each move is worked out from the press, so
  // rounding errors do not add up.
  mouse.frameAtPress = target.frame;
  mouse.axesAtPress = target.session.settings.axes;
}

void GraphMouseMove(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row, bool leftHeld) {
  if (!mouse.pressed) return;
  if (!leftHeld) {
    mouse.pressed = mouse.dragging = false;
    return;
  }
  const int dx = column - mouse.pressColumn, dy = row - mouse.pressRow;
  // The threshold counts only until the drag starts; after that small distances pan too, so the
  // view can be brought back to its start.
  if (!mouse.dragging && std::abs(dx) <= kDragDistance && std::abs(dy) <= kDragDistance) return;
  const PlotFrame& f = mouse.frameAtPress;
  // Written as a negated test so that NaN scales are refused as well as zero. At 25 pixels a unit,
  // a drag of 50 pixels to the right shifts x by -2; dy keeps its sign because rows count
  // downwards.
  if (!(f.xScale > 0 && f.yScale > 0)) return;
  mouse.dragging = true;
  // The content follows the pointer: a drag to the right shows more of the
  // left, a drag down more of the top.
  PanAxesFrom(target.session, target.ui, target.axesWindow, mouse.axesAtPress, -dx / static_cast<double>(f.xScale),
              dy / static_cast<double>(f.yScale));
}

void GraphButtonUp(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row) {
  // A release without a recorded press is no click.
  const bool click = mouse.pressed && !mouse.dragging;
  mouse.pressed = mouse.dragging = false;
  if (click) PickPoint(target.session, target.ui, target.frame, mouse.pressColumn, mouse.pressRow);
}

void GraphDoubleClick(GraphMouse& mouse, const GraphMouseTarget& target) {
  // Forgets the press, so the release that ends the double click does not pick a point.
  mouse.pressed = mouse.dragging = false;
  HomeAxes(target.session, target.ui, target.axesWindow);
}

void GraphWheel(GraphMouse& mouse, const GraphMouseTarget& target, int column, int row, int delta) {
  const PlotFrame& f = target.frame;
  if (!(f.xScale > 0 && f.yScale > 0)) return;
  const bool overFrame = column >= f.frameLeft && column <= f.frameRight && row >= f.frameTop && row <= f.frameBottom;
  if (!overFrame) return;
  mouse.wheelRest += delta;
  // Fine wheels send parts of a notch: three steps of 50 add up to 150, which gives one notch and
  // leaves 30. Division truncates towards zero, so backward turns behave alike.
  const int notches = mouse.wheelRest / kWheelNotch;
  if (notches == 0) return;
  mouse.wheelRest -= notches * kWheelNotch;
  const Axes& axes = target.session.settings.axes;
  // The point under the pointer is read from the axes before the zoom changes them.
  const double x = XAtColumn(f, axes, column), y = YAtRow(f, axes, row);
  ZoomAxes(target.session, target.ui, target.axesWindow, x, y, std::pow(kZoomPerNotch, notches));
}

}  // namespace plotvane
