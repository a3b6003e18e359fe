// The windows other than the main window: grown with the main window's
// scale, inside the screen, clear of the fields and buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/logic/window_placement.h"

namespace plotvane {
namespace {

bool Overlap(const ControlRect& a, const ControlRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(WindowPlacementTest, TheScaleIsTheMainWindowsDesignScaleNeverBelowOne) {
  EXPECT_DOUBLE_EQ(WindowScaleFor(DesignScale(640, 480)), 1.0);
  EXPECT_DOUBLE_EQ(WindowScaleFor(DesignScale(1920, 1080)), 2.25);
  EXPECT_DOUBLE_EQ(WindowScaleFor(DesignScale(1280, 1024)), 2.0);  // 4:3 inside 5:4
  EXPECT_DOUBLE_EQ(WindowScaleFor(DesignScale(320, 240)), 1.0);
}

TEST(WindowPlacementTest, AWindowKeepsItsDistanceToTheNearerScreenEdgeScaled) {
  const ControlRect screen{0, 0, 1920, 1080};
  // Near the top left: both distances grow.
  const ControlRect left = ScaleWindowRect({32, 30, 384, 300}, 2, screen);
  EXPECT_EQ(left.x, 64);
  EXPECT_EQ(left.y, 60);
  EXPECT_EQ(left.width, 768);
  EXPECT_EQ(left.height, 600);
  // Near the bottom right (10 and 10 pixels from the edges): it stays there.
  const ControlRect right = ScaleWindowRect({1920 - 300, 1080 - 302, 290, 292}, 2, screen);
  EXPECT_EQ(right.x, 1920 - 20 - 580);
  EXPECT_EQ(right.y, 1080 - 20 - 584);
  // A screen area that does not start at 0 (a panel on the left).
  const ControlRect shifted = ScaleWindowRect({100, 30, 100, 100}, 1.5, {40, 0, 1880, 1080});
  EXPECT_EQ(shifted.x, 40 + 90);
}

TEST(WindowPlacementTest, AWindowThatCoversNothingStaysAndOneOffTheScreenComesBack) {
  const std::vector<ControlRect> controls{{800, 800, 200, 40}};
  const ControlRect screen{0, 0, 1920, 1080};
  const ControlRect free = PlaceClearOf({100, 100, 300, 200}, controls, screen);
  EXPECT_EQ(free.x, 100);
  EXPECT_EQ(free.y, 100);
  const ControlRect off = PlaceClearOf({1800, -50, 300, 200}, controls, screen);
  EXPECT_EQ(off.x, 1620);
  EXPECT_EQ(off.y, 0);
  // Larger than the screen: its top left corner stays on it.
  const ControlRect huge = PlaceClearOf({10, 10, 3000, 2000}, {}, screen);
  EXPECT_EQ(huge.x, 0);
  EXPECT_EQ(huge.y, 0);
}

TEST(WindowPlacementTest, AWindowOverAFieldMovesToTheNearestClearPlace) {
  const ControlRect screen{0, 0, 1000, 1000};
  // A field under the window's bottom edge: the window moves up just enough.
  const ControlRect up = PlaceClearOf({100, 100, 300, 300}, {{50, 380, 500, 30}}, screen);
  EXPECT_EQ(up.x, 100);
  EXPECT_EQ(up.y, 380 - 6 - 300);
  // A button under its right edge: it moves left.
  const ControlRect left = PlaceClearOf({100, 100, 300, 300}, {{390, 50, 100, 600}}, screen);
  EXPECT_EQ(left.x, 390 - 6 - 300);
  EXPECT_EQ(left.y, 100);
}

TEST(WindowPlacementTest, AWindowOverTheGraphMovesBesideItOrToItsEdge) {
  const ControlRect screen{0, 0, 1000, 600};
  const ControlRect graph{0, 0, 600, 600};
  // Room beside the graph: the window moves there, at the same height.
  const ControlRect beside = PlaceClearOf({200, 200, 300, 200}, {}, screen, graph);
  EXPECT_EQ(beside.x, 600 + 6);
  EXPECT_EQ(beside.y, 200);
  // Too wide for that room: it covers only the graph's right edge.
  const ControlRect edge = PlaceClearOf({200, 200, 500, 200}, {}, screen, graph);
  EXPECT_EQ(edge.x, 1000 - 500);
  // A field there: the window keeps clear of it and covers more of the graph.
  const ControlRect field = PlaceClearOf({200, 200, 300, 200}, {{620, 0, 380, 600}}, screen, graph);
  EXPECT_LE(field.x + field.width, 620 - 6);
}

struct Screen {
  int width, height;
};

// The tool windows, dialogs and the explanation window as their code
// places them on a screen of width w and height h (the Sliders window with
// eight rows and with two).
constexpr std::size_t kExitDialog = 6, kPrintSizeDialog = 10, kTwoSliders = 13;
std::vector<ControlRect> DesignedWindows(int w, int h) {
  return {{w - 430, 50, 420, 218},  {w - 300, h - 302, 290, 292}, {50, 30, 418, 262},  {32, 30, 384, 300},
          {100, 60, 345, 210},      {170, 10, 300, 280},          {200, 150, 220, 110}, {28, 42, 294, 442},
          {150, 120, 420, 170},     {200, 140, 374, 140},         {240, 180, 250, 130}, {180, 110, 360, 240},
          {w - 640, h - 438, 630, 398}, {w - 640, h - 438, 630, 194}, {w - 450, 40, 440, 420}};
}

TEST(WindowPlacementTest, EveryWindowOnEveryLayoutStaysOnTheScreenAndOffTheControls) {
  ButtonSlots buttons;
  for (int slot = 0; slot < kButtonSlotCount; ++slot) buttons.entries[slot].defined = true;
  // (On a screen of 800 x 600 the Export dialog is taller than the room
  // above the fields, whatever its scale.) The client area starts below
  // the menu bar.
  constexpr int kMenuBar = 30;
  for (const bool captions : {false, true})
  for (const Screen screen : {Screen{1024, 768}, Screen{1280, 1024}, Screen{1366, 768}, Screen{1920, 1080},
                              Screen{2560, 1440}, Screen{3840, 2160}}) {
    SCOPED_TRACE(::testing::Message() << screen.width << " x " << screen.height << (captions ? ", captions" : ""));
    const MainWindowLayout layout =
        LayOutMainWindow(screen.width, screen.height - kMenuBar, LayoutChoices{kButtonSlotCount, captions, {}});
    const std::vector<ControlRect> controls = ControlsToKeepClear(layout, buttons, 0, kMenuBar);
    ASSERT_EQ(controls.size(), captions ? 15u : 13u);
    const ControlRect area{0, 0, screen.width, screen.height};
    const ControlRect graph = GraphFrameOnScreen(layout, 0, kMenuBar);
    const double scale = WindowScaleFor(layout.scale);
    for (const ControlRect& design : DesignedWindows(screen.width, screen.height)) {
      const FrameMargins margins{2, 30, 2, 2};
      const WindowPlace place = PlaceWindow(design, scale, controls, area, margins, graph);
      const ControlRect r{place.rect.x, place.rect.y, place.rect.width + 4, place.rect.height + 32};
      EXPECT_GE(place.scale, 1);
      SCOPED_TRACE(::testing::Message() << design.x << ", " << design.y << ": " << r.x << ", " << r.y);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.width, screen.width);
      EXPECT_LE(r.y + r.height, screen.height);
      for (const ControlRect& c : controls) EXPECT_FALSE(Overlap(r, c));
      // Only a window too tall for a clear place at the full scale is smaller.
      if (place.scale < scale) {
        const ControlRect full = PlaceClearOf(ScaleWindowRect(design, scale, area), controls, area, graph);
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [&](const ControlRect& c) { return Overlap(full, c); }));
      }
    }
  }
}

// How much of the graph's frame a window covers, as a share of the frame.
double GraphShare(const ControlRect& r, const ControlRect& graph) {
  const int across = std::min(r.x + r.width, graph.x + graph.width) - std::max(r.x, graph.x);
  const int down = std::min(r.y + r.height, graph.y + graph.height) - std::max(r.y, graph.y);
  return across > 0 && down > 0 ? static_cast<double>(across) * down / (static_cast<double>(graph.width) * graph.height)
                                 : 0;
}

bool Holds(const ControlRect& r, int x, int y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

// Among the clear places a window takes the one that covers the least of
// the graph: never more than the nearest clear place, only the frame's edge
// where it can, and on a wide screen the Sliders window of a lesson leaves
// the middle of the graph free.
TEST(WindowPlacementTest, AWindowCoversAsLittleOfTheGraphAsAClearPlaceAllows) {
  ButtonSlots buttons;
  for (int slot = 0; slot < kButtonSlotCount; ++slot) buttons.entries[slot].defined = true;
  constexpr int kMenuBar = 30;
  const FrameMargins margins{2, 30, 2, 2};
  const auto framed = [](const WindowPlace& p) {
    return ControlRect{p.rect.x, p.rect.y, p.rect.width + 4, p.rect.height + 32};
  };
  for (const Screen screen : {Screen{1024, 768}, Screen{1280, 1024}, Screen{1366, 768}, Screen{1920, 1080},
                              Screen{2560, 1440}, Screen{3840, 2160}}) {
    SCOPED_TRACE(::testing::Message() << screen.width << " x " << screen.height);
    const MainWindowLayout layout = LayOutMainWindow(screen.width, screen.height - kMenuBar);
    const std::vector<ControlRect> controls = ControlsToKeepClear(layout, buttons, 0, kMenuBar);
    const ControlRect graph = GraphFrameOnScreen(layout, 0, kMenuBar);
    const ControlRect area{0, 0, screen.width, screen.height};
    const double scale = WindowScaleFor(layout.scale);
    const bool wide = screen.width * 3 > screen.height * 4;
    const std::vector<ControlRect> designs = DesignedWindows(screen.width, screen.height);
    for (std::size_t i = 0; i < designs.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "window " << i);
      const ControlRect r = framed(PlaceWindow(designs[i], scale, controls, area, margins, graph));
      const ControlRect nearest = framed(PlaceWindow(designs[i], scale, controls, area, margins));
      EXPECT_LE(GraphShare(r, graph), GraphShare(nearest, graph));
      for (const ControlRect& c : controls) EXPECT_FALSE(Overlap(r, c));
      // The two smallest dialogs: beside the graph.
      if (wide && (i == kExitDialog || i == kPrintSizeDialog)) {
        EXPECT_LE(GraphShare(r, graph), 0.01);
      }
      if (wide && i == kTwoSliders) {
        EXPECT_FALSE(Holds(r, graph.x + graph.width / 2, graph.y + graph.height / 2)) << r.x << ", " << r.y;
      }
    }
  }
}

}  // namespace
}  // namespace plotvane
