// A session whose graph is drawn onto a recording surface.
#pragma once

#include <vector>

#include "graph/plot.h"
#include "graph/recording_surface.h"
#include "tests/core/session_fixture.h"

namespace plotvane::testing {

using Op = RecordingSurface::Op;
using Points = std::vector<SurfacePoint>;

class GraphTest : public SessionTest {
 protected:
  // The main window's graph square (design rectangle 60, 380, 326, 6 at
  // 640 x 480) with a font of 8 x 16 pixels.
  void DrawScreen() { Draw(PlotDevice::Screen, 60, 380, 326, 6); }

  void Draw(PlotDevice device, int left, int right, int bottom, int top) {
    surface.calls.clear();
    view.graphAreaRight = 485;
    DrawGraph(surface, device, left, right, bottom, top, session, view, printed);
  }

  // The polylines drawn in `color`, in the order they were drawn.
  std::vector<Points> PolylinesIn(Rgb color) const {
    std::vector<Points> found;
    for (const RecordingSurface::Call* c : surface.Find(Op::Polyline)) {
      if (c->pen.color == color) found.push_back(c->points);
    }
    return found;
  }

  // The frame of the last drawing, from its outline.
  const RecordingSurface::Call* FrameCall() const {
    const auto rectangles = surface.Find(Op::Rectangle);
    return rectangles.empty() ? nullptr : rectangles.front();
  }

  Axes& axes() { return session.settings.axes; }
  const PlotFrame& frame() const { return view.plotFrame; }

  RecordingSurface surface;
  GraphView view;
  PrintedEquations printed;
};

}  // namespace plotvane::testing
