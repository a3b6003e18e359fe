// How heavy the graph is drawn: the grown look of a smooth screen or
// printer, the exact look everywhere else, and the grid at the ticks.
#include <gtest/gtest.h>

#include <algorithm>

#include "graph/plot_colors.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

// These tests draw into a surface that records every call and then read pen widths, ellipse
// corners and line colours back from the record. The settings, the surface's abilities and the
// mark have to be in place before the drawing, because only what the drawing recorded is examined.
// Each drawing starts a new record, which is why a loop can expect exactly one ellipse in every
// round.
class PlotLookTest : public GraphTest {
 protected:
  // The square of `side` units at the surface's top-left corner.
  void DrawSquare(PlotDevice device, int side) { Draw(device, 0, side, side, 0); }
  int WidestPen() const {
    int widest = 0;
    for (const RecordingSurface::Call& c : surface.calls) widest = std::max(widest, c.pen.width);
    return widest;
  }
  // The dotted style has to count as well as the two grid colours: a two-colour printer draws its
  // grid in black, which the colours alone would miss.
  std::vector<const RecordingSurface::Call*> GridLines() const {
    std::vector<const RecordingSurface::Call*> lines;
    for (const RecordingSurface::Call* c : surface.Find(Op::Line)) {
      if (c->pen.color == kGridColor || c->pen.color == kGridMajorColor || c->pen.style == PenStyle::Dotted)
        lines.push_back(c);
    }
    return lines;
  }
};

TEST_F(PlotLookTest, ASmoothScreenOrPrinterGrowsThePensTheMarkAndTheFontWithTheFrame) {
  struct Row {
    PlotDevice device;
    int side;
    int curvePen, linePen, markRadius;
  };
  // The radii follow 5 * side / 320 in whole numbers: 700 gives 3500 / 320 = 10 and 4200 gives 65.
  for (const Row r : {Row{PlotDevice::Screen, 320, 2, 1, 5}, Row{PlotDevice::Screen, 700, 2, 1, 10},
                      Row{PlotDevice::Screen, 1050, 3, 2, 16}, Row{PlotDevice::Printer, 4200, 11, 6, 65}}) {
    SCOPED_TRACE(r.side);
    surface.smooth = true;
    Enter("y = x / 2");
    session.equations.mark = PointMark{kMarkCurvePoint, 2, 1};
    DrawSquare(r.device, r.side);
    // The font is fitted to the side asked for, not to the frame as snapped: 1050 over 20 units
    // would be 52.5 pixels per unit.
    EXPECT_EQ(surface.fittedFrameWidth, r.side);
    ASSERT_FALSE(PolylinesIn(CurvePalette[0]).empty());
    for (const RecordingSurface::Call* c : surface.Find(Op::Polyline)) {
      // The guides to the mark are polylines too, but dotted, so the solid ones are the curves.
      if (c->pen.style == PenStyle::Solid) {
        EXPECT_EQ(c->pen.width, r.curvePen);
      }
    }
    EXPECT_EQ(FrameCall()->pen.width, r.linePen);
    const auto ellipses = surface.Find(Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->points[1].x - ellipses[0]->points[0].x, 2 * r.markRadius);
    EXPECT_EQ(ellipses[0]->pen.width, r.curvePen);
  }
}

TEST_F(PlotLookTest, TheBitmapTheMetafileAndExactSurfacesKeepOneUnitLines) {
  struct Row {
    PlotDevice device;
    bool smooth;
  };
  // The first two rows show that the device alone rules out growing, the last two that a screen or
  // printer needs a smooth surface for it.
  for (const Row r : {Row{PlotDevice::Bitmap, true}, Row{PlotDevice::Metafile, true}, Row{PlotDevice::Screen, false},
                      Row{PlotDevice::Printer, false}}) {
    SCOPED_TRACE(static_cast<int>(r.device));
    surface.smooth = r.smooth;
    surface.fittedFrameWidth = 0;
    Enter("y = x / 2");
    session.equations.mark = PointMark{kMarkCurvePoint, 2, 1};
    DrawSquare(r.device, 1000);
    EXPECT_EQ(WidestPen(), 1);
    EXPECT_EQ(surface.fittedFrameWidth, 0);  // the caller's font stays
    const auto ellipses = surface.Find(Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->points[1].x - ellipses[0]->points[0].x, 2 * (3 * 1000 / 320));
  }
}

TEST_F(PlotLookTest, TheGridCrossesTheFrameAtEveryTickOnlyWhenSwitchedOn) {
  DrawScreen();
  EXPECT_TRUE(GridLines().empty());
  session.settings.grid = true;
  DrawScreen();
  const auto lines = GridLines();
  // The ticks are those at -9 to 9; the limits themselves have none, as the frame stands there.
  ASSERT_EQ(lines.size(), 2u * 19);  // the ticks between -10 and 10, on both axes
  int major = 0;
  for (const RecordingSurface::Call* c : lines) {
    const bool vertical = c->points[0].x == c->points[1].x;
    if (vertical) {
      EXPECT_EQ(c->points[0].y, frame().frameTop + 1);
      EXPECT_EQ(c->points[1].y, frame().frameBottom);
    } else {
      EXPECT_EQ(c->points[0].x, frame().frameLeft + 1);
      EXPECT_EQ(c->points[1].x, frame().frameRight);
    }
    if (c->pen.color == kGridMajorColor) ++major;
  }
  EXPECT_EQ(major, 2 * 3);  // at -5, 0 and 5
  // Drawn under the axis lines: the frame, the grid, then the axes.
  const auto all = surface.Find(Op::Line);
  // The grid's 38 lines take the indices 0 to 37. An axis line drawn earlier would push a grid
  // line to index 38.
  EXPECT_EQ(all[2 * 19]->pen.color, kBlack);
}

TEST_F(PlotLookTest, AMonochromePrinterDotsTheGridOrLeavesItOut) {
  session.settings.grid = true;
  surface.colorCount = 2;
  surface.styledLines = true;
  DrawSquare(PlotDevice::Printer, 320);
  const auto dotted = GridLines();
  ASSERT_EQ(dotted.size(), 2u * 19);
  EXPECT_EQ(dotted[0]->pen.color, kBlack);
  surface.styledLines = false;
  DrawSquare(PlotDevice::Printer, 320);
  EXPECT_TRUE(GridLines().empty());
}

}  // namespace
}  // namespace plotvane::testing
