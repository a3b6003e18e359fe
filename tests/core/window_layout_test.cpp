// The main window's layout on the screens of a classroom: the design
// layout on 4:3, the wide layout beside a graph that takes the height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/logic/window_layout.h"

namespace plotvane {
namespace {

// Lays out the main window for a range of client sizes and checks the resulting rectangles against
// each other and against the screen. LayOutMainWindow takes a size and optional choices, the
// number of formula buttons and whether captions are shown, and the tests read only the layout it
// returns, so they share no state and need no order. The last test places an error box beside a
// field in the same pixel coordinates. Rectangles that merely touch do not count as overlapping,
// so controls may stand edge to edge.
bool Overlap(const ControlRect& a, const ControlRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The Enter button comes first, then the fields, then the formula buttons; the indices in failure
// messages follow this order. The value captions are left out.
std::vector<ControlRect> Controls(const MainWindowLayout& l) {
  std::vector<ControlRect> all{l.enterButton};
  all.insert(all.end(), l.fields.begin(), l.fields.end());
  all.insert(all.end(), l.formulaButtons.begin(), l.formulaButtons.end());
  return all;
}

struct Screen {
  int width, height;
};

// Client areas of common screens, the menu bar taken off some of them.
constexpr Screen kScreens[] = {{640, 480},   {800, 600},  {1024, 768},  {1280, 994},  {1280, 1024},
                               {1366, 738},  {1440, 870}, {1920, 1050}, {1920, 1080}, {1920, 1170},
                               {2560, 1380}, {800, 1000}, {3840, 2130}};

TEST(WindowLayoutTest, TheGraphIsSquareAndEveryControlLiesInsideWithoutOverlapping) {
  for (const Screen screen : kScreens) {
    SCOPED_TRACE(::testing::Message() << screen.width << " x " << screen.height);
    const MainWindowLayout l = LayOutMainWindow(screen.width, screen.height);
    const SurfaceRect& f = l.graphFrame;
    EXPECT_EQ(f.right - f.left, f.bottom - f.top);
    EXPECT_LE(l.graphAreaBottom, screen.height);
    EXPECT_LE(l.graphAreaRight, screen.width);
    const ControlRect graphArea{0, 0, l.graphAreaRight, l.graphAreaBottom};
    const std::vector<ControlRect> controls = Controls(l);
    int rightmost = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const ControlRect& c = controls[i];
      EXPECT_GE(c.x, 0) << i;
      EXPECT_GE(c.y, 0) << i;
      EXPECT_LE(c.x + c.width, screen.width) << i;
      EXPECT_LE(c.y + c.height, screen.height) << i;
      EXPECT_GT(c.width, 0) << i;
      for (std::size_t j = i + 1; j < controls.size(); ++j) EXPECT_FALSE(Overlap(c, controls[j])) << i << ", " << j;
      rightmost = std::max(rightmost, c.x + c.width);
      // Below the frame the grey area only holds the x labels, which end
      // at the frame's right edge.
      if (c.y < f.bottom) {
        EXPECT_FALSE(Overlap(c, graphArea)) << i;
      }
    }
    // No strip at the right is left empty.
    EXPECT_GE(rightmost, screen.width - l.scale.Y(40));
  }
}

// 1280 x 960 is twice the 640 x 480 design, so these numbers are design units doubled: the frame's
// left edge at 60 becomes 120, and its side of 320 becomes 640.
TEST(WindowLayoutTest, A4To3ScreenGetsTheDesignLayout) {
  const MainWindowLayout l = LayOutMainWindow(1280, 960);
  EXPECT_EQ(l.graphFrame.left, 120);
  EXPECT_EQ(l.graphFrame.top, 12);
  EXPECT_EQ(l.graphFrame.right, 760);
  EXPECT_EQ(l.graphAreaRight, 970);
  EXPECT_EQ(l.enterButton.x, 980);
  EXPECT_EQ(l.enterButton.y, 688);
  EXPECT_EQ(l.fields[0].width, 856);
  EXPECT_EQ(l.formulaButtons[1].y, 72 + 60);
}

TEST(WindowLayoutTest, AWideScreenGivesTheGraphTheHeightAndTheControlsTheRightSide) {
  const MainWindowLayout l = LayOutMainWindow(1920, 1050);
  const DesignScale& s = l.scale;
  // The design layout gives the frame 320 units of height, so more than 400 shows that the wide
  // layout has enlarged it.
  EXPECT_GT(l.graphFrame.bottom - l.graphFrame.top, s.Y(400));
  for (const ControlRect& c : Controls(l)) EXPECT_GE(c.x, l.graphAreaRight);
  EXPECT_GT(l.fields[0].width, s.Y(280));
}

TEST(WindowLayoutTest, OnAWideScreenButtonsFieldsAndEnterFormOneCentredColumnWithoutABand) {
  for (const int buttons : {0, 1, 2, 3, 8}) {
    SCOPED_TRACE(buttons);
    const MainWindowLayout l = LayOutMainWindow(1920, 1050, LayoutChoices{buttons, false, {}});
    const int lastRow = std::max(0, (buttons - 1) / 2);
    const ControlRect& lowest = l.formulaButtons[2 * lastRow];
    const int band = l.fields[0].y - (lowest.y + lowest.height);
    EXPECT_GT(band, 0);
    EXPECT_LE(band, l.scale.Y(30));  // the room of one row of buttons at most
    const int top = l.formulaButtons[0].y - l.graphFrame.top;
    const int bottom = l.graphFrame.bottom - (l.enterButton.y + l.enterButton.height);
    EXPECT_LE(std::abs(top - bottom), 1);
  }
}

TEST(WindowLayoutTest, TheClassroomsCaptionsStandLeftOfTheSmallFields) {
  for (const Screen screen : {Screen{1280, 994}, Screen{1920, 1050}}) {
    SCOPED_TRACE(screen.width);
    const MainWindowLayout plain = LayOutMainWindow(screen.width, screen.height);
    const MainWindowLayout l = LayOutMainWindow(screen.width, screen.height, LayoutChoices{8, true, {}});
    for (int i = 0; i < 2; ++i) {
      const ControlRect& caption = l.valueCaptions[i];
      const ControlRect& field = l.fields[2 + i];
      EXPECT_EQ(plain.valueCaptions[i].width, 0);
      EXPECT_GT(caption.width, l.controlTextPixels / 2);
      EXPECT_EQ(caption.x + caption.width, field.x);
      EXPECT_GE(caption.y, field.y);  // level with it
      EXPECT_LE(caption.y + caption.height, field.y + field.height);
      EXPECT_LE(std::abs((caption.y + caption.height / 2) - (field.y + field.height / 2)), 1);
      EXPECT_EQ(field.x + field.width, plain.fields[2 + i].x + plain.fields[2 + i].width);
    }
  }
}

// The lesson windows open: the graph, still square, gives up what they
// need; they stand inside the client area, off the graph's area (labels
// included), off every control and off each other, the Table below the
// Sliders. A screen too narrow for that keeps its layout.
TEST(WindowLayoutTest, TheLessonWindowsGetAColumnBesideTheSquareGraph) {
  const DockedWindow sliders{358, 210, 0}, table{358, 420, 200};
  for (const Screen screen : kScreens) {
    for (const int buttons : {1, 8}) {
      for (const int opened : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << screen.width << " x " << screen.height << ", " << buttons << " buttons, "
                                          << opened);
        LayoutChoices choices{buttons, true, {}};
        if (opened & 1) choices.dock.sliders = sliders;
        if (opened & 2) choices.dock.table = table;
        choices.dock.frameAcross = 2;
        choices.dock.frameDown = 24;
        const MainWindowLayout l = LayOutMainWindow(screen.width, screen.height, choices);
        const MainWindowLayout alone = LayOutMainWindow(screen.width, screen.height, LayoutChoices{buttons, true, {}});
        const SurfaceRect& f = l.graphFrame;
        const int side = f.right - f.left;
        EXPECT_EQ(side, f.bottom - f.top);
        EXPECT_GE(2 * side, alone.graphFrame.right - alone.graphFrame.left);
        std::vector<ControlRect> docks;
        for (const ControlRect& d : {l.slidersDock, l.tableDock}) {
          if (d.width > 0) docks.push_back({d.x, d.y, d.width + 2, d.height + 24});  // with the frame
        }
        if (docks.empty()) {  // too narrow: as without them
          EXPECT_EQ(f.right, alone.graphFrame.right);
          EXPECT_LT(screen.width, 1280);
          continue;
        }
        ASSERT_EQ(docks.size(), opened == 3 ? 2u : 1u);
        const ControlRect graphArea{0, 0, l.graphAreaRight, l.graphAreaBottom};
        for (const ControlRect& d : docks) {
          EXPECT_FALSE(Overlap(d, graphArea));
          for (const ControlRect& c : Controls(l)) EXPECT_FALSE(Overlap(d, c));
          EXPECT_GE(d.x, 0);
          EXPECT_LE(d.x + d.width, screen.width);
          EXPECT_LE(d.y + d.height, screen.height);
        }
        EXPECT_GE(l.dockScale, 1);
        EXPECT_GE(std::max(l.slidersDock.width, l.tableDock.width), 358);
        // Where the screen has the room: larger than their own size, one
        // above the other.
        if (screen.height >= 960 && buttons == 1) {
          EXPECT_GT(l.dockScale, 1.2);
          if (opened == 3) {
            EXPECT_GE(docks[1].y, docks[0].y + docks[0].height);
          }
        }
      }
    }
  }
}

// The box keeps 8 pixels from the field. For the field at y = 40, above would be 40 - 8 - 280 =
// -248, so it goes below, to 72. The last case gives 2000 - 8 - 280 = 1712, which is then pulled
// up to 1080 - 280 = 800, and x = -50 is moved to 0.
TEST(WindowLayoutTest, TheErrorBoxGoesAboveItsFieldOrBelowItAndStaysOnTheScreen) {
  struct Case {
    ControlRect field;
    int x, y;
  };
  for (const Case c : {Case{{1300, 800, 600, 50}, 1300, 800 - 8 - 280},  // room above
                       Case{{20, 40, 400, 24}, 20, 40 + 24 + 8},           // none above: below
                       Case{{1800, 1000, 100, 24}, 1920 - 300, 1000 - 8 - 280},
                       Case{{-50, 2000, 100, 24}, 0, 1080 - 280}}) {
    const ControlRect box = PlaceNextTo(c.field, 300, 280, 1920, 1080);
    EXPECT_EQ(box.x, c.x) << c.field.x;
    EXPECT_EQ(box.y, c.y) << c.field.y;
    EXPECT_EQ(box.width, 300);
  }
}

}  // namespace
}  // namespace plotvane
