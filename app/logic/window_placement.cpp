/*
 * Chooses the scale and position of a window so that it stays on the screen, off the main window's
 * controls and, as far as possible, off the graph. PlaceWindow tries sizes from large to small;
 * ScaleWindowRect gives each one its wanted place and PlaceClearOf moves it from there.
 * ControlsToKeepClear and GraphFrameOnScreen turn the main layout into the rectangles to avoid,
 * shifted by the client area's origin because all rectangles compared here must be in the same
 * screen coordinates.
 */
#include "app/logic/window_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotvane {
namespace {

// The room a moved window leaves between itself and a control.
constexpr int kClearance = 6;

bool Overlap(const ControlRect& a, const ControlRect& b) {
  // The comparisons are strict, so rectangles that only touch do not overlap: one from 0 with
  // width 10 and one starting at 10 are apart.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

// One coordinate of the scaled window: its distance to the nearer edge of
// the screen grows with the window.
int ScaledStart(int start, int length, int scaledLength, double scale, int screenStart, int screenLength) {
  // For example, on a screen of 1000 from 0, a window at 700 of length 200 has 100 after it. At
  // scale 1.5 that gap becomes 150 and the length 300, so it starts at 1000 - 150 - 300 = 550.
  const int before = start - screenStart;
  const int after = screenStart + screenLength - (start + length);
  if (after < before) return screenStart + screenLength - Scaled(after, scale) - scaledLength;
  return screenStart + Scaled(before, scale);
}

ControlRect Inside(ControlRect r, const ControlRect& screen) {
  // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
  // not allow. A window larger than the screen thus starts at the screen's left or top edge.
  r.x = std::clamp(r.x, screen.x, std::max(screen.x, screen.x + screen.width - r.width));
  r.y = std::clamp(r.y, screen.y, std::max(screen.y, screen.y + screen.height - r.height));
  return r;
}

long long OverlapArea(const ControlRect& a, const ControlRect& b) {
  const long long across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const long long down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  // Both signs are tested because two negative extents, from rectangles apart in both directions,
  // would multiply to a positive area.
  return across > 0 && down > 0 ? across * down : 0;
}

bool CoversAny(const ControlRect& r, const std::vector<ControlRect>& keepClear) {
  return std::any_of(keepClear.begin(), keepClear.end(), [&r](const ControlRect& c) { return Overlap(r, c); });
}

}  // namespace

ControlRect ScaleWindowRect(const ControlRect& design, double scale, const ControlRect& screen) {
  ControlRect r;
  r.width = Scaled(design.width, scale);
  r.height = Scaled(design.height, scale);
  r.x = ScaledStart(design.x, design.width, r.width, scale, screen.x, screen.width);
  r.y = ScaledStart(design.y, design.height, r.height, scale, screen.y, screen.height);
  return r;
}

ControlRect PlaceClearOf(const ControlRect& wanted, const std::vector<ControlRect>& keepClear,
                         const ControlRect& screen, const ControlRect& graph) {
  const ControlRect start = Inside(wanted, screen);
  // Without a graph the default empty rectangle gives area 0, so only the controls count.
  if (!CoversAny(start, keepClear) && OverlapArea(start, graph) == 0) return start;
  // The best place is one where the window touches a control, the graph's
  // frame or the screen's edge on some side, or stays where it was asked
  // to be.
  std::vector<ControlRect> edges = keepClear;
  if (graph.width > 0 && graph.height > 0) edges.push_back(graph);
  std::vector<int> xs{start.x, screen.x, screen.x + screen.width - start.width};
  std::vector<int> ys{start.y, screen.y, screen.y + screen.height - start.height};
  for (const ControlRect& c : edges) {
    xs.push_back(c.x - kClearance - start.width);
    xs.push_back(c.x + c.width + kClearance);
    ys.push_back(c.y - kClearance - start.height);
    ys.push_back(c.y + c.height + kClearance);
  }
  ControlRect best = start;
  long long bestCovered = std::numeric_limits<long long>::max();
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const int x : xs) {
    for (const int y : ys) {
      // The candidate is moved onto the screen before the tests, since that move can push it back
      // over a control.
      const ControlRect candidate = Inside(ControlRect{x, y, start.width, start.height}, screen);
      // Controls are a hard limit, the graph a soft one: less graph covered wins, and distance
      // from the start only breaks ties.
      if (CoversAny(candidate, keepClear)) continue;
      const long long covered = OverlapArea(candidate, graph);
      const double distance = std::hypot(candidate.x - start.x, candidate.y - start.y);
      if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
        bestCovered = covered;
        bestDistance = distance;
        best = candidate;
      }
    }
  }
  // If every candidate covers a control this is still the start position, so a caller that needs a
  // clear place must check the result, as PlaceWindow does.
  return best;
}

WindowPlace PlaceWindow(const ControlRect& design, double scale, const std::vector<ControlRect>& keepClear,
                        const ControlRect& screen, const FrameMargins& margins, const ControlRect& graph) {
  const int across = margins.left + margins.right, down = margins.top + margins.bottom;
  // The client area grows; the frame around it stays as the system draws it.
  auto framed = [&](double s) {
    ControlRect r = ScaleWindowRect(design, s, screen);
    r.width += across;
    r.height += down;
    return r;
  };
  auto client = [&](ControlRect r, double s) {
    // Only the size loses the frame; x and y remain the frame's top left corner.
    r.width -= across;
    r.height -= down;
    return WindowPlace{r, s};
  };
  constexpr double kStep = 0.125;
  // A scale of 1.5 is tried as 1.5, 1.375, 1.25, 1.125 and 1. The first size that fits the screen
  // and clears the controls wins, even if it covers part of the graph.
  for (double s = scale; s >= 1; s -= kStep) {
    const ControlRect r = PlaceClearOf(framed(s), keepClear, screen, graph);
    const bool fits = r.width <= screen.width && r.height <= screen.height;
    if (fits && !CoversAny(r, keepClear)) return client(r, s);
  }
  // No size was clear, so shrinking further gains nothing: take the largest step that fits the
  // screen, without stepping below 1, and accept covered controls.
  double s = scale;
  while (s - kStep >= 1 && (framed(s).width > screen.width || framed(s).height > screen.height)) s -= kStep;
  return client(PlaceClearOf(framed(s), keepClear, screen, graph), s);
}

std::vector<ControlRect> ControlsToKeepClear(const MainWindowLayout& layout, const ButtonSlots& buttons,
                                             int originX, int originY) {
  std::vector<ControlRect> rects{layout.enterButton};
  rects.insert(rects.end(), layout.fields.begin(), layout.fields.end());
  for (int slot = 0; slot < kButtonSlotCount; ++slot) {
    if (buttons.entries[slot].defined) rects.push_back(layout.formulaButtons[slot]);
  }
  for (const ControlRect& caption : layout.valueCaptions) {
    // A caption of width 0 must be left out: Overlap would still report it when its point lies
    // inside the window.
    if (caption.width > 0) rects.push_back(caption);
  }
  for (ControlRect& r : rects) {
    r.x += originX;
    r.y += originY;
  }
  return rects;
}

ControlRect GraphFrameOnScreen(const MainWindowLayout& layout, int originX, int originY) {
  const SurfaceRect& f = layout.graphFrame;
  // The frame's right and bottom are its far edges and belong to it, hence the + 1: from 60 to 380
  // is 321 pixels wide.
  return ControlRect{f.left + originX, f.top + originY, f.right - f.left + 1, f.bottom - f.top + 1};
}

}  // namespace plotvane
