// The classroom's look: thick curves each in a color of its own, numbers at
// the ticks that never touch, the grid; the bitmap and the metafile keep
// their fixed formats, and the program's own look is what it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "graph/curve_colors.h"
#include "graph/plot_colors.h"
#include "graph/view_operations.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

// Checks the classroom look by drawing onto a recording surface and examining the recorded calls.
// The constructor chooses the look before each test body; a test then enters equations or sets the
// axes, draws, and reads back colors, pen widths, strips or text boxes through the helpers. The
// helpers look at the surface's present recording, so they must be called after the drawing they
// are meant to judge.
class ClassroomLookTest : public GraphTest {
 protected:
  ClassroomLookTest() { ChooseLook(session, ui, Look::Classroom); }

  void DrawSquare(PlotDevice device, int side) { Draw(device, 0, side, side, 0); }

  // The colors of the curves' solid polylines, in the order first drawn.
  std::vector<Rgb> CurveColors() const {
    std::vector<Rgb> colors;
    for (const RecordingSurface::Call* c : surface.Find(Op::Polyline)) {
      if (c->pen.style != PenStyle::Solid) continue;
      // Repeats are dropped but the order of first appearance is kept, so two curves sharing a
      // color count as one entry, and a curve drawn in several pieces does too.
      if (std::find(colors.begin(), colors.end(), c->pen.color) == colors.end()) colors.push_back(c->pen.color);
    }
    return colors;
  }

  struct Box {
    SurfaceRect rect;
    std::string text;
  };
  // Every text's box, from its reference point and alignment.
  std::vector<Box> TextBoxes() const {
    std::vector<Box> boxes;
    for (const RecordingSurface::Call* c : surface.Find(Op::Text)) {
      // The width is the character count times a fixed character width. An alignment other than
      // Left puts the reference point at the box's right edge, and one other than Top puts it at
      // the bottom.
      const int w = surface.charWidth * static_cast<int>(c->text.size()), h = surface.charHeight;
      const int left = c->horizontal == HorizontalAlign::Left ? c->points[0].x : c->points[0].x - w;
      const int top = c->vertical == VerticalAlign::Top ? c->points[0].y : c->points[0].y - h;
      boxes.push_back(Box{{left, top, left + w, top + h}, c->text});
    }
    return boxes;
  }
  std::set<std::string> Texts() const {
    std::set<std::string> texts;
    for (const Box& b : TextBoxes()) texts.insert(b.text);
    return texts;
  }
};

TEST_F(ClassroomLookTest, ChoosingItSwitchesTheGridOnAndTheProgramsLookOffAgain) {
  EXPECT_EQ(session.settings.look, Look::Classroom);
  EXPECT_TRUE(session.settings.grid);
  ChooseLook(session, ui, Look::Program);
  EXPECT_EQ(session.settings.look, Look::Program);
  EXPECT_FALSE(session.settings.grid);
}

TEST_F(ClassroomLookTest, TheGridStandsAtEveryTickAsStripsInsideTheFrame) {
  DrawScreen();
  int strips = 0, major = 0;
  for (const RecordingSurface::Call* c : surface.Find(Op::FillRect)) {
    if (c->color != kGridColor && c->color != kGridMajorColor) continue;
    ++strips;
    if (c->color == kGridMajorColor) ++major;
    // A strip has to begin beyond the left and top frame edges but may end exactly on the right
    // and bottom ones.
    EXPECT_GT(c->rect.left, frame().frameLeft);
    EXPECT_LE(c->rect.right, frame().frameRight);
    EXPECT_GT(c->rect.top, frame().frameTop);
    EXPECT_LE(c->rect.bottom, frame().frameBottom);
  }
  // The ticks run from -9 to 9 in steps of 1, which makes 19 on each axis. The major ones stand at
  // -5, 0 and 5.
  EXPECT_EQ(strips, 2 * 19);  // the ticks between -10 and 10, on both axes
  EXPECT_EQ(major, 2 * 3);
}

TEST_F(ClassroomLookTest, CurvesAreAHundredAndFiftiethOfTheFrameWide) {
  Enter("y = x / 2");
  for (const bool smooth : {false, true}) {
    surface.smooth = smooth;
    // The pen is the side divided by 150: 1050 gives 7, 4200 gives 28, and 320 gives 2.13, cut to
    // 2.
    for (const auto& [device, side, pen] : {std::tuple{PlotDevice::Screen, 1050, 7}, {PlotDevice::Printer, 4200, 28},
                                            {PlotDevice::Screen, 320, 2}}) {
      SCOPED_TRACE(side);
      DrawSquare(device, side);
      const auto curves = PolylinesIn(CurvePalette[0]);
      ASSERT_FALSE(curves.empty());
      for (const RecordingSurface::Call* c : surface.Find(Op::Polyline)) {
        // Polylines in other colors or styles are skipped, because the width rule tested here
        // concerns the curve only.
        if (c->pen.color != CurvePalette[0] || c->pen.style != PenStyle::Solid) continue;
        EXPECT_EQ(c->pen.width, pen);
      }
    }
  }
}

TEST_F(ClassroomLookTest, EveryCurveOfOneEnterGetsTheNextColorWithoutYellow) {
  Enter("y = x, y = 2 * x, y = 3 * x, y = 4 * x");
  DrawScreen();
  // Black first (the current color), then dark red, red and, past yellow, green.
  const std::vector<Rgb> expected{ClassroomPalette[0], ClassroomPalette[1], ClassroomPalette[2], ClassroomPalette[4]};
  EXPECT_EQ(CurveColors(), expected);
}

TEST_F(ClassroomLookTest, AFrozenCurveKeepsItsColorAndTheNextEntryTakesAnother) {
  Enter("y = x");
  // Freezing the first curve keeps it on the graph when the next Enter replaces the entry, so two
  // curves compete for black.
  session.equations.curves.frozen[0] = 1;
  Enter("y = -x");  // also the current color, black
  DrawScreen();
  const std::vector<Rgb> expected{ClassroomPalette[0], ClassroomPalette[1]};
  EXPECT_EQ(CurveColors(), expected);
  // A color chosen for an entry in Colors / Freeze is kept while it is free.
  session.equations.curves.color[1] = 7;
  DrawScreen();
  const std::vector<Rgb> chosen{ClassroomPalette[0], ClassroomPalette[7]};
  EXPECT_EQ(CurveColors(), chosen);
}

TEST_F(ClassroomLookTest, ACurveKeepsItsColorWhenAnotherIsEntered) {
  struct Step {
    const char* field1;
    const char* field2;
    bool freezeFirst;
  };
  // After each second step the first curve is still black.
  for (const auto& [first, second] : {std::pair{Step{"y = x", "", false}, Step{"y = x, y = -x", "", false}},
                                      {Step{"y = x", "", false}, Step{"y = x", "y = -x", false}},
                                      {Step{"y = x", "", true}, Step{"y = -x", "", false}},
                                      {Step{"y = x, y = x / 2", "", true}, Step{"y = -x", "", false}}}) {
    SCOPED_TRACE(std::string(first.field1) + " then " + second.field1 + " | " + second.field2);
    // Curves frozen by the previous case would otherwise stay and shift the colors of this one.
    session.equations.curves.Clear();
    Enter(first.field1, first.field2);
    if (first.freezeFirst) session.equations.curves.frozen[0] = 1;
    DrawScreen();
    const std::vector<Rgb> before = CurveColors();
    Enter(second.field1, second.field2);
    DrawScreen();
    const std::vector<Rgb> after = CurveColors();
    ASSERT_GT(after.size(), before.size());
    // The old colors must be a prefix of the new ones. In the last case black and dark red stay in
    // front and the added curve brings a third color. The size check above also keeps this
    // comparison inside the second list.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
  }
}

TEST_F(ClassroomLookTest, TheTangentLiesUnderTheCurveItTouches) {
  Enter("y = x * x");
  session.equations.mark = PointMark{kMarkCurvePoint, 1, 1};
  session.settings.tangent = true;
  for (const PlotDevice device : {PlotDevice::Screen, PlotDevice::Printer}) {
    DrawSquare(device, 1000);
    // The index of a recorded call is its drawing order, so the smaller index lies underneath. The
    // curve is the first solid black polyline; the tangent is the first solid one of another color
    // with just two points.
    int tangent = -1, curve = -1;
    for (std::size_t i = 0; i < surface.calls.size(); ++i) {
      const RecordingSurface::Call& c = surface.calls[i];
      if (c.op != Op::Polyline || c.pen.style != PenStyle::Solid) continue;
      if (c.pen.color == ClassroomPalette[0] && curve < 0) curve = static_cast<int>(i);
      if (c.pen.color != ClassroomPalette[0] && c.points.size() == 2 && tangent < 0) tangent = static_cast<int>(i);
    }
    ASSERT_GE(tangent, 0);
    ASSERT_GE(curve, 0);
    EXPECT_LT(tangent, curve);
  }
}

TEST_F(ClassroomLookTest, TheSequenceTakesUnusedColorsFirstAndWrapsAfterMagenta) {
  CurveColorSequence colors;
  // With true the given color is used if it is still free, otherwise the first unused one. With
  // false the sequence picks the first unused color by itself.
  EXPECT_EQ(colors.Next(8, true), 8);   // magenta, as the entry has it
  EXPECT_EQ(colors.Next(8, false), 0);  // then black
  EXPECT_EQ(colors.Next(0, true), 1);   // black is taken: dark red
  std::set<int> seen{8, 0, 1};
  // Five more colors join 8, 0 and 1 to make eight different ones, which uses up the palette apart
  // from yellow. The call after that has to start again.
  for (int i = 0; i < 5; ++i) seen.insert(colors.Next(0, false));
  EXPECT_EQ(seen.size(), 8u);  // every color but yellow
  EXPECT_EQ(seen.count(kYellowIndex), 0u);
  EXPECT_NE(colors.Next(0, false), kYellowIndex);  // all used: round again, still no yellow
}

TEST_F(ClassroomLookTest, NumbersStandAtTheTicksWithoutTouchingEachOtherOrTheLimits) {
  struct Case {
    float xFrom, xTo, yFrom, yTo;
    int side;
  };
  for (const Case c : {Case{-10, 10, -10, 10, 1000}, Case{-10, 10, -10, 10, 320}, Case{-0.5f, 0.75f, 1000, 1200, 320},
                       Case{-3, 3, -2, 2, 600}}) {
    SCOPED_TRACE(::testing::Message() << c.xFrom << " .. " << c.xTo << ", " << c.side);
    axes() = Axes{c.xFrom, c.xTo, c.yFrom, c.yTo, 1, 1};
    // The axes assigned above are raw, so they are normalized before drawing, as entered limits
    // would be.
    NormalizeAxes(axes());
    DrawSquare(PlotDevice::Screen, c.side);
    const std::vector<Box> boxes = TextBoxes();
    EXPECT_GT(boxes.size(), 6u);  // the five limit labels and more
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const SurfaceRect& a = boxes[i].rect;
      EXPECT_GE(a.left, 0) << boxes[i].text;
      // Starting at i + 1 compares each pair once and keeps a box from being compared with itself.
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const SurfaceRect& b = boxes[j].rect;
        // Boxes overlap only if they do so both horizontally and vertically. The strict
        // comparisons let them share an edge: one from 0 to 10 and one from 10 to 20 pass.
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << boxes[i].text << " and " << boxes[j].text;
      }
    }
  }
  // On a large frame the default axes get the long ticks' numbers.
  axes() = Axes{};
  DrawSquare(PlotDevice::Screen, 1000);
  const std::vector<Box> numbers = TextBoxes();
  for (const std::string n : {"-5", "0", "5"}) {
    // Each number is expected once per axis, so exactly two catches both a missing label and a
    // repeated one.
    EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(), [&n](const Box& b) { return b.text == n; }), 2) << n;
  }
}

TEST_F(ClassroomLookTest, TheBitmapAndTheMetafileKeepTheirFixedFormats) {
  Enter("y = x, y = -x");
  for (const PlotDevice device : {PlotDevice::Bitmap, PlotDevice::Metafile}) {
    SCOPED_TRACE(static_cast<int>(device));
    DrawSquare(device, 1000);
    // Two curves are drawn, but the helper lists distinct colors, so a single entry means that
    // both use the first one.
    const std::vector<Rgb> one{CurvePalette[0]};
    EXPECT_EQ(CurveColors(), one);
    for (const RecordingSurface::Call* c : surface.Find(Op::Polyline)) EXPECT_EQ(c->pen.width, 1);
    // Zero is a tick number and not a limit of the default axes, so its absence shows that tick
    // numbers are left out.
    EXPECT_EQ(Texts().count("0"), 0u);
  }
}

}  // namespace
}  // namespace plotvane::testing
