// The coordinate system: tick steps, the frame on each device, ticks,
// labels, curve pens and the marked point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graph/plot_frame.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

// The tests first round axis limits and steps directly, then draw whole graphs on a recording
// surface and compare the recorded calls with pixel positions worked out by hand. Most numbers
// come from one layout: 20 units on 320 pixels make 16 pixels per unit, in a frame from (34, 6) to
// (354, 326). A screen drawing also stores its frame in the view, so frame() is read only after
// drawing. Helpers pick ticks, circle and guides out of the record by their geometry or their
// place in the drawing order.
struct AxisCase {
  float from, to, step;
  float wantFrom, wantTo, wantStep;
};

TEST(NormalizeAxisTest, ChoosesOneTwoOrFiveAndWidensToWholeSteps) {
  // Limits move outwards to multiples of the chosen step: with step 20, -3 goes to -20 and 250 to
  // 260. The step passed in counts only for an empty or reversed range, where it is the distance
  // put on both sides of the lower limit: 3 with 0.5 gives 2.5 .. 3.5, and a step of 0 is taken as
  // 1.
  const AxisCase cases[] = {
      {-10, 10, 1, -10, 10, 1},
      {0, 7, 1, 0, 7, 0.5f},
      {-3, 250, 1, -20, 260, 20},
      {-0.3f, 0.01f, 1, -0.3f, 0.05f, 0.05f},  // through zero: sized by the longer half
      {0, 1000, 1, 0, 1000, 100},
      {1.01f, 1.99f, 1, 1, 2, 0.1f},
      {-10.0001f, 10, 1, -10, 10, 1},  // a whole multiple does not move outwards
      {5, 5, 0, 4, 6, 0.2f},           // empty range, no step: 5 - 1 .. 5 + 1
      {3, 1, 0.5f, 2.5f, 3.5f, 0.1f},  // reversed: around the old lower limit
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " .. " + std::to_string(c.to));
    // NormalizeAxis rewrites all three arguments, so it gets copies of the constant case.
    float from = c.from, to = c.to, step = c.step;
    NormalizeAxis(from, to, step);
    EXPECT_FLOAT_EQ(step, c.wantStep);
    EXPECT_FLOAT_EQ(from, c.wantFrom);
    EXPECT_FLOAT_EQ(to, c.wantTo);
  }
}

// Ticks of one frame edge: the positions of long (7) and short (3) ticks.
struct EdgeTicks {
  std::vector<int> longAt, shortAt;
};

// A tick is a vertical line that starts on the bottom edge and rises 7 or 3 pixels; longer lines
// from the same edge fall through both length tests. Positions stay in drawing order, so comparing
// the vectors also fixes the order from left to right.
EdgeTicks BottomTicks(const RecordingSurface& s, const PlotFrame& f) {
  EdgeTicks t;
  for (const RecordingSurface::Call* c : s.Find(Op::Line)) {
    const SurfacePoint a = c->points[0], b = c->points[1];
    if (a.y != f.frameBottom || a.x != b.x) continue;
    if (a.y - b.y == 7) t.longAt.push_back(a.x);
    if (a.y - b.y == 3) t.shortAt.push_back(a.x);
  }
  return t;
}

// The same for the left edge, where ticks run to the right and are listed from top to bottom.
EdgeTicks LeftTicks(const RecordingSurface& s, const PlotFrame& f) {
  EdgeTicks t;
  for (const RecordingSurface::Call* c : s.Find(Op::Line)) {
    const SurfacePoint a = c->points[0], b = c->points[1];
    if (a.x != f.frameLeft || a.y != b.y) continue;
    if (b.x - a.x == 7) t.longAt.push_back(a.y);
    if (b.x - a.x == 3) t.shortAt.push_back(a.y);
  }
  return t;
}

TEST_F(GraphTest, DefaultAxesGiveSixteenPixelsPerUnitAndLongTicksAtFives) {
  DrawScreen();
  const PlotFrame& f = frame();
  EXPECT_EQ(f.xScale, 16);
  EXPECT_EQ(f.yScale, 16);
  // The labels "10" and "-10" are narrower than 30 pixels: 4 + 30.
  EXPECT_EQ(f.frameLeft, 34);
  EXPECT_EQ(f.frameRight, 354);
  EXPECT_EQ(f.frameTop, 6);
  EXPECT_EQ(f.frameBottom, 326);
  // Zero lies 10 units from either limit, and 10 * 16 = 160.
  EXPECT_EQ(f.yAxisColumn, f.frameLeft + 160);
  EXPECT_EQ(f.xAxisRow, f.frameBottom - 160);
  EXPECT_EQ(f.xTickPixels, 16);
  EXPECT_EQ(f.yTickPixels, 16);

  const RecordingSurface::Call* outline = FrameCall();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->points, (Points{{34, 6}, {354, 326}}));
  EXPECT_EQ(outline->color, kWhite);

  const EdgeTicks x = BottomTicks(surface, f);
  EXPECT_EQ(x.longAt, (std::vector<int>{34 + 80, 34 + 160, 34 + 240}));  // x = -5, 0, 5
  // Of the 19 ticks between the limits three are long, which leaves 16.
  EXPECT_EQ(x.shortAt.size(), 16u);
  const EdgeTicks y = LeftTicks(surface, f);
  EXPECT_EQ(y.longAt, (std::vector<int>{6 + 80, 6 + 160, 6 + 240}));  // y = 5, 0, -5
  EXPECT_EQ(y.shortAt.size(), 16u);
}

TEST_F(GraphTest, HalfStepsGetALongTickOnEveryWholeNumber) {
  axes().yFrom = 0;
  axes().yTo = 7;
  NormalizeAxes(axes());
  ASSERT_FLOAT_EQ(axes().yStep, 0.5f);
  DrawScreen();
  const PlotFrame& f = frame();
  EXPECT_EQ(f.yTickPixels, 23);  // 320 / 14 = 22.9
  // Rounding the tick distance up makes the frame 14 * 23 = 322 pixels high, a little more than
  // the 320 asked for.
  EXPECT_EQ(f.frameBottom, 6 + 14 * 23);
  // Row 0 stands for "no axis line"; it can't be mistaken for a real row here, since the frame
  // begins at row 6.
  EXPECT_EQ(f.xAxisRow, 0);  // y = 0 is the bottom edge: no axis line
  EXPECT_EQ(LeftTicks(surface, f).longAt, (std::vector<int>{52, 98, 144, 190, 236, 282}));  // y = 6 .. 1
  for (const RecordingSurface::Call* c : surface.Find(Op::Line)) {
    EXPECT_FALSE(c->points[0].x == f.frameLeft && c->points[1].x == f.frameRight) << "an x axis line";
  }
}

TEST_F(GraphTest, AxesOutOfOrderDrawNothing) {
  // The -1 is a marker no drawing would store as a scale: finding it afterwards proves that the
  // stored frame was left alone.
  view.plotFrame.xScale = -1;
  axes().yTo = axes().yFrom;
  DrawScreen();
  EXPECT_TRUE(surface.calls.empty());
  EXPECT_EQ(frame().xScale, -1);
  // The range is made valid again so that the zero step alone stops the second drawing.
  axes().yTo = 10;
  axes().xStep = 0;
  DrawScreen();
  EXPECT_TRUE(surface.calls.empty());
}

TEST_F(GraphTest, LabelsStandAtTheLimits) {
  DrawScreen();
  std::vector<std::string> texts;
  for (const RecordingSurface::Call* c : surface.Find(Op::Text)) texts.push_back(c->text);
  // The name X and the upper limit are one text, while Y is drawn on its own, 40 pixels below the
  // top.
  EXPECT_EQ(texts, (std::vector<std::string>{"10", "-10", "Y", "X    10", "-10"}));
  const auto calls = surface.Find(Op::Text);
  // gap = 3: right of the labels, below the frame
  EXPECT_EQ(calls[0]->points[0], (SurfacePoint{31, 6}));
  EXPECT_EQ(calls[0]->horizontal, HorizontalAlign::Right);
  EXPECT_EQ(calls[1]->points[0], (SurfacePoint{31, 326}));
  EXPECT_EQ(calls[1]->vertical, VerticalAlign::Bottom);
  EXPECT_EQ(calls[2]->points[0], (SurfacePoint{31, 6 + 40}));
  // Aligned to the right at 354 + 3, this label ends 3 pixels beyond the frame, an overhang that
  // any limit on the frame's right side has to allow for.
  EXPECT_EQ(calls[3]->points[0], (SurfacePoint{357, 329}));
  EXPECT_EQ(calls[3]->horizontal, HorizontalAlign::Right);
  EXPECT_EQ(calls[4]->points[0], (SurfacePoint{31, 329}));
  EXPECT_EQ(calls[4]->horizontal, HorizontalAlign::Left);
}

struct DeviceCase {
  PlotDevice device;
  // The square asked for. Its size and top carry over to the frame, apart from snapping, but its
  // left edge does not: the screen's 60 .. 380 is drawn at 34 .. 354, after the room for the y
  // labels.
  int left, right, bottom, top;
  Points frame;          // the outline's corners
  bool grey;             // grey graph area and transparent text
  bool clipped;
  bool restored;         // the surface state is put back at the end
  bool plotFrameKept;    // PlotFrame updated
  bool equationTexts;
  int sampleStep;        // between the points of a straight curve
};

// GoogleTest finds this overload by the argument's type and prints its text for a failing case
// instead of the raw bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << "device " << static_cast<int>(c.device); }

class DeviceTest : public GraphTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceTest, DrawsWithTheDevicesDifferences) {
  const DeviceCase& t = GetParam();
  // An entry takes the current colour when it is entered, so this has to come before Enter.
  session.settings.currentColor = 7;
  Enter("y = 2");
  printed = {"y = 2", ""};
  view.plotFrame.xScale = -1;
  Draw(t.device, t.left, t.right, t.bottom, t.top);

  ASSERT_NE(FrameCall(), nullptr);
  EXPECT_EQ(FrameCall()->points, t.frame);
  const auto fills = surface.Find(Op::FillRect);
  EXPECT_EQ(!fills.empty(), t.grey);
  if (t.grey) {
    // The graph area's grey covers it all but the frame, which is filled
    // white: every pixel once.
    const SurfaceRect area{0, 0, 485, t.bottom + 2 * 16};
    const SurfacePoint a = t.frame[0], b = t.frame[1];
    long covered = 0;
    for (const RecordingSurface::Call* c : fills) {
      if (c->color != BackgroundColor) continue;
      const SurfaceRect& r = c->rect;
      EXPECT_TRUE(area.left <= r.left && r.right <= area.right && area.top <= r.top && r.bottom <= area.bottom);
      // Fill rectangles exclude their right and bottom edges, while the frame's corners belong to
      // the frame; hence the mix of < and <=.
      EXPECT_FALSE(r.left <= b.x && a.x < r.right && r.top <= b.y && a.y < r.bottom);
      covered += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    }
    // On the screen the area is 485 * 358 = 173630 pixels and the frame 321 * 321 = 103041, which
    // leaves 70589 to be grey.
    EXPECT_EQ(covered, 485L * area.bottom - static_cast<long>(b.x - a.x + 1) * (b.y - a.y + 1));
  }
  EXPECT_EQ(surface.Count(Op::SetTransparentText), t.grey ? 1 : 0);
  EXPECT_EQ(surface.Count(Op::SaveState), t.restored ? 1 : 0);
  EXPECT_EQ(surface.Count(Op::RestoreState), t.restored ? 1 : 0);
  EXPECT_EQ(frame().xScale != -1, t.plotFrameKept);

  const std::vector<Points> curves = PolylinesIn(CurvePalette[7]);
  ASSERT_EQ(curves.size(), 1u);
  const Points& line = curves[0];
  EXPECT_EQ(line[2].x - line[1].x, t.sampleStep);
  const RecordingSurface::Call* curve = surface.Find(Op::Polyline).front();
  EXPECT_EQ(curve->clipped, t.clipped);
  if (t.clipped) {
    EXPECT_EQ(curve->clip.left, t.frame[0].x);
    EXPECT_EQ(curve->clip.top, t.frame[0].y);
    EXPECT_EQ(curve->clip.right, t.frame[1].x);
    EXPECT_EQ(curve->clip.bottom, t.frame[1].y);
  }
  bool printedText = false;
  // The axis labels are texts as well; the printed equation is told apart by its wording and by
  // starting at column 0.
  for (const RecordingSurface::Call* c : surface.Find(Op::Text)) printedText |= c->text == "y = 2" && c->points[0].x == 0;
  EXPECT_EQ(printedText, t.equationTexts);
}

// The printer's side of 640 is twice 320, so its left edge doubles from 34 to 68. The metafile's
// 66 is a gap of 4 * 500 / 320 = 6 plus three characters of 20.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceTest,
    ::testing::Values(
        DeviceCase{PlotDevice::Screen, 60, 380, 326, 6, {{34, 6}, {354, 326}}, true, true, true, true, false, 2},
        DeviceCase{PlotDevice::Printer, 0, 640, 652, 12, {{68, 12}, {708, 652}}, false, true, true, false, true, 2},
        // 250 / 20 = 12.5 pixels per unit rounds to 12: the frame ends narrower.
        DeviceCase{PlotDevice::Bitmap, 0, 250, 259, 9, {{27, 9}, {267, 249}}, false, true, true, false, false, 1},
        // Text measures estimated: 20 units per character, labels of 3.
        DeviceCase{PlotDevice::Metafile, 0, 500, 532, 32, {{66, 32}, {566, 532}}, false, false, false, false, false,
                   2}));

TEST_F(GraphTest, APrinterPageNarrowerThanTheSquareShrinksTheFrame) {
  surface.pageWidth = 200;
  Draw(PlotDevice::Printer, 0, 320, 326, 6);
  // 199 - 34 = 165 wide and high, then snapped to 8 pixels per unit.
  ASSERT_NE(FrameCall(), nullptr);
  // 8 pixels for each of 20 units make 160, so the frame ends at 34 + 160 = 194 and 6 + 160 = 166;
  // left and top stay where they were.
  EXPECT_EQ(FrameCall()->points, (Points{{34, 6}, {194, 166}}));
}

// On the screen, y labels too long for the room left of the frame shrink
// the frame, square as ever, so that neither it nor its x label reaches the
// column of the window's controls.
TEST_F(GraphTest, VeryLongYLabelsShrinkTheFrameBeforeTheControls) {
  const SurfaceRect square{60, 6, 380, 326};
  const PlotFrame usual = FrameOf(axes(), square, FrameRoom{40, 0, 485});
  EXPECT_EQ(usual.frameRight - usual.frameLeft, 320);  // the room is not touched
  for (const int labelWidth : {160, 300, 2000}) {
    SCOPED_TRACE(labelWidth);
    const PlotFrame f = FrameOf(axes(), square, FrameRoom{labelWidth, 0, 485});
    EXPECT_EQ(f.frameLeft, 4 + labelWidth);
    // With labels 2000 wide the frame starts at 2004, already past 485. The bound is then the
    // smallest frame, a quarter of 320 or 80 pixels, plus the 3 by which the x label overhangs.
    EXPECT_LE(f.frameRight + 3, std::max(485, f.frameLeft + 80 + 3));
    EXPECT_EQ(f.frameRight - f.frameLeft, f.frameBottom - f.frameTop);
    EXPECT_GE(f.frameRight - f.frameLeft, 320 / 4 - 8);  // never smaller than a quarter (snapped)
  }
  // Without an end (a picture, the calculator's own measure) it is pushed as before.
  EXPECT_EQ(FrameOf(axes(), square, FrameRoom{300, 0, 0}).frameRight, 304 + 320);
}

// A click and the tracing keys turn the pointer back through the frame
// measured without drawing: it must be the frame the drawing stands in,
// for short and long labels, tiny and wide ranges, both looks and a narrow
// page.
TEST_F(GraphTest, TheFrameMeasuredWithoutDrawingIsTheOneDrawn) {
  const Axes cases[] = {
      Axes{},
      Axes{-1234.5f, 5678, -0.5f, 0.25f, 1000, 0.05f},
      Axes{-0.001f, 0.001f, -0.001f, 0.001f, 0.0002f, 0.0002f},
      Axes{0, 5, -3e6f, 1e7f, 1, 1e6f},
  };
  for (const Look look : {Look::Program, Look::Classroom})
  for (const Axes& a : cases) {
    session.settings.look = look;
    axes() = a;
    session.settings.numberFormat.digits = a.xTo > 1000 ? 8 : 5;
    // Measuring gets a surface of its own, so that its empty record can be checked apart from the
    // drawing's calls.
    RecordingSurface measuring;
    const PlotFrame measured =
        MeasureFrame(measuring, PlotDevice::Screen, {60, 6, 380, 326}, session.settings, view.graphAreaRight);
    DrawScreen();
    // Comparing bytes takes in every field, including any added later. It relies on PlotFrame
    // being plain data without padding, whose bytes could differ between equal frames.
    EXPECT_EQ(std::memcmp(&measured, &frame(), sizeof measured), 0) << a.xFrom << " .. " << a.xTo;
    EXPECT_TRUE(measuring.calls.empty()) << "nothing is drawn to measure";

    surface.pageWidth = 200;
    RecordingSurface page;
    // The page width is a property of the surface, so both surfaces need the same one for the
    // frames to agree.
    page.pageWidth = 200;
    const PlotFrame printed = MeasureFrame(page, PlotDevice::Printer, {0, 6, 320, 326}, session.settings);
    Draw(PlotDevice::Printer, 0, 320, 326, 6);
    ASSERT_NE(FrameCall(), nullptr);
    EXPECT_EQ(FrameCall()->points, (Points{{printed.frameLeft, printed.frameTop}, {printed.frameRight, printed.frameBottom}}));
    // 0 lifts the page limit again before the next round draws on the screen with this surface.
    surface.pageWidth = 0;
  }
}

// The mark is set directly here instead of by a click, so these tests depend on the drawing alone
// and can use any point and kind.
class MarkTest : public GraphTest {
 protected:
  void Mark(int kind, double x, double y) { session.equations.mark = {kind, x, y}; }
  const RecordingSurface::Call* Circle() const {
    const auto e = surface.Find(Op::Ellipse);
    return e.empty() ? nullptr : e.front();
  }
  // Guides are drawn after the curves, so the last polyline is the guide, provided a mark was
  // drawn; otherwise it could be a curve.
  const RecordingSurface::Call* Guide() const {
    const auto p = surface.Find(Op::Polyline);
    return p.empty() ? nullptr : p.back();
  }
};

TEST_F(MarkTest, AnIntersectionIsARedCircleWithDottedGuides) {
  Mark(kMarkIntersection, 2, 3);
  DrawScreen();
  ASSERT_NE(Circle(), nullptr);
  // x = 2 is column 194 + 2 * 16 = 226 and y = 3 is row 166 - 3 * 16 = 118.
  EXPECT_EQ(Circle()->points, (Points{{223, 115}, {229, 121}}));  // (226, 118), radius 3
  EXPECT_EQ(Circle()->pen.color, MarkColors[kMarkIntersection]);
  EXPECT_EQ(Circle()->color, BackgroundColor);
  ASSERT_NE(Guide(), nullptr);
  // One line in three points: from the x axis up to the mark, then left to the y axis.
  EXPECT_EQ(Guide()->points, (Points{{226, 166}, {226, 118}, {194, 118}}));
  EXPECT_EQ(Guide()->pen.style, PenStyle::Dotted);
  EXPECT_EQ(Guide()->pen.color, MarkColors[kMarkIntersection]);
  EXPECT_TRUE(Guide()->clipped);
}

TEST_F(MarkTest, WithoutAnAxisLineTheGuidesEndOnTheFrame) {
  axes().xFrom = 0;
  axes().yFrom = 0;
  Mark(kMarkAxisPoint, 5, 5);
  DrawScreen();
  ASSERT_NE(Guide(), nullptr);
  // Ten units on 320 pixels make 32 per unit, so (5, 5) lies 160 pixels from the left and bottom
  // edges. The guide ends on those edges, at row 326 and column 34.
  EXPECT_EQ(Guide()->points, (Points{{194, 326}, {194, 166}, {34, 166}}));
  EXPECT_EQ(Guide()->pen.color, MarkColors[kMarkAxisPoint]);
}

TEST_F(MarkTest, AMarkOutsideTheRangeIsNotDrawn) {
  Mark(kMarkCurvePoint, 11, 0);
  DrawScreen();
  EXPECT_EQ(Circle(), nullptr);
  // This point is inside the range, so only its kind keeps it from being drawn.
  Mark(kMarkNone, 1, 1);
  DrawScreen();
  EXPECT_EQ(Circle(), nullptr);
}

TEST_F(MarkTest, AMonochromePrinterDrawsEverythingBlackAndTheMarkThicker) {
  surface.colorCount = 2;
  surface.styledLines = false;
  session.settings.currentColor = 7;
  Enter("y = x");
  Mark(kMarkIntersection, 1, 1);
  Draw(PlotDevice::Printer, 0, 320, 326, 6);
  EXPECT_TRUE(PolylinesIn(CurvePalette[7]).empty());
  ASSERT_NE(Circle(), nullptr);
  EXPECT_EQ(Circle()->pen.color, kBlack);
  EXPECT_EQ(Circle()->pen.width, 3);
  EXPECT_EQ(Circle()->color, kWhite);
  // Without styled lines dots are not available, so the guide is solid and stands out by its width
  // instead.
  EXPECT_EQ(Guide()->pen.style, PenStyle::Solid);
  EXPECT_EQ(Guide()->pen.width, 3);
  surface.colorCount = 256;
  Draw(PlotDevice::Printer, 0, 320, 326, 6);
  EXPECT_EQ(PolylinesIn(CurvePalette[7]).size(), 1u);
}

TEST_F(GraphTest, EachEntryIsDrawnInItsColorInTableOrder) {
  session.settings.currentColor = 2;
  Enter("y = x");
  // Freezing keeps this entry in the table; the next Enter would otherwise replace it.
  session.equations.curves.frozen[0] = 1;
  session.settings.currentColor = 7;
  Enter("y = -x", "y = x ^ 2 - 5");
  ASSERT_EQ(Curves().count, 2);
  // The equations assign to y, yet drawing them must not change the letter's value for later
  // calculations.
  session.language.letters.values[kLetterY] = 42;
  DrawScreen();
  const auto polylines = surface.Find(Op::Polyline);
  // Three lines from two entries: the second entry holds both fields, and its two curves share one
  // colour.
  ASSERT_EQ(polylines.size(), 3u);
  EXPECT_EQ(polylines[0]->pen.color, CurvePalette[2]);
  EXPECT_EQ(polylines[1]->pen.color, CurvePalette[7]);
  EXPECT_EQ(polylines[2]->pen.color, CurvePalette[7]);
  EXPECT_EQ(session.language.letters.values[kLetterY], 42);
}

TEST_F(GraphTest, APendingInputErrorLeavesTheFrameLabelsAndMarkButNoCurve) {
  session.settings.currentColor = 2;
  Enter("y = x ^ 2");
  session.equations.curves.frozen[0] = 1;
  Enter("y = 2 (x)");
  ASSERT_NE(Error(), 0);
  // The failed input adds no entry, so the frozen one is all that is left in the table.
  ASSERT_EQ(Curves().count, 1);
  session.equations.mark = {kMarkCurvePoint, 1, 1};
  DrawScreen();
  EXPECT_NE(FrameCall(), nullptr);
  EXPECT_EQ(surface.Count(Op::Text), 5);
  EXPECT_EQ(surface.Count(Op::Ellipse), 1);
  EXPECT_TRUE(PolylinesIn(CurvePalette[2]).empty());
  Enter("y = 2 * x");  // mended: the frozen curve is back
  DrawScreen();
  // The current colour is still 2, so the frozen parabola and the new line both count.
  EXPECT_EQ(PolylinesIn(CurvePalette[2]).size(), 2u);
}

}  // namespace
}  // namespace plotvane::testing
