/*
 * Turns the ticks between a frame's edges into numbers with positions. Ticks lists the candidates,
 * Stride finds how many steps apart numbers must stand to fit, and Chosen keeps the multiples of
 * that stride whose boxes stay clear of the given labels. WidestYTickLabel needs no frame: it
 * walks the y steps from the limits alone, so the room for labels can be found first.
 */
#include "graph/tick_labels.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace plotvane {
namespace {

// One tick between the frame's edges: where it is, how many steps from 0,
// and its number.
struct Tick {
  int position;
  long steps;
  std::string text;
};

std::vector<Tick> Ticks(float from, float to, float step, int firstPosition, int tickPixels, int end, bool down,
                        const Axes& axes, const NumberFormat& format, FormatKind kind) {
  std::vector<Tick> ticks;
  // Without a positive distance the loop below would never reach `end`.
  if (tickPixels <= 0 || !(step > 0)) return ticks;
  // Whole steps from 0, so each number is a single product and no rounding error builds up. Down
  // the y axis they count from `to`: with to = 2 and step 0.5, first is 4 and the next tick down
  // is 3 steps, 1.5.
  const long first = std::lround(static_cast<double>(down ? to : from) / step);
  // Both edges are left out: i starts at 1, and a tick at `end` stops the loop.
  for (int i = 1;; ++i) {
    const int position = firstPosition + i * tickPixels;
    if (position >= end) break;
    const long steps = down ? first - i : first + i;
    ticks.push_back(Tick{position, steps, FormatNumber(static_cast<double>(steps) * step, kind, format, axes)});
  }
  return ticks;
}

// The size of the longest number, which the widest is (digits are all
// equally wide in the fonts of screens and paper): one measure instead of
// one for every tick.
TextSize Widest(const DrawingSurface& surface, const std::vector<Tick>& ticks) {
  const Tick* longest = nullptr;
  for (const Tick& t : ticks) {
    if (!longest || t.text.size() > longest->text.size()) longest = &t;
  }
  return longest ? surface.TextExtent(longest->text) : TextSize{};
}

// The smallest k (1, then m, 2m, 5m, 10m, ...) at which the numbers of
// ticks k steps apart leave `room` units between them.
long Stride(int tickPixels, int m, int extent) {
  if (tickPixels >= extent) return 1;
  // With ticks 10 units apart, m = 5 and extent 64, 5 steps give 50 and are too few; 10 give 100
  // and are taken. m must be at least 1, or k would never grow.
  for (long k = m; k < 100000000; k *= 10) {
    for (const long f : {1L, 2L, 5L}) {
      if (k * f * tickPixels >= extent) return k * f;
    }
  }
  return 100000000;
}

bool Touches(const SurfaceRect& a, const SurfaceRect& b, int room) {
  // Boxes exactly `room` apart do not touch.
  return a.left < b.right + room && b.left < a.right + room && a.top < b.bottom + room && b.top < a.bottom + room;
}

std::vector<TickLabel> Chosen(const DrawingSurface& surface, const std::vector<Tick>& ticks, long stride,
                              const LabelBoxes& keepClear, int room,
                              const std::function<SurfaceRect(const Tick&, TextSize)>& box) {
  std::vector<TickLabel> labels;
  for (const Tick& t : ticks) {
    // Counted from 0 and not from the frame's edge, so a pan at the same stride keeps the same
    // numbers labelled.
    if (t.steps % stride != 0) continue;
    const SurfaceRect r = box(t, surface.TextExtent(t.text));
    if (std::any_of(keepClear.begin(), keepClear.end(), [&](const SurfaceRect& k) { return Touches(r, k, room); }))
      continue;
    labels.push_back(TickLabel{r.left, r.top, t.text});
  }
  return labels;
}

}  // namespace

int WidestYTickLabel(const DrawingSurface& surface, const Axes& axes, const NumberFormat& format) {
  if (!(axes.yStep > 0) || !(axes.yTo > axes.yFrom)) return 0;
  const long first = std::lround(static_cast<double>(axes.yFrom) / axes.yStep);
  const long last = std::lround(static_cast<double>(axes.yTo) / axes.yStep);
  // Bounds the work where the step is tiny against the range; the result then asks for no room.
  if (last - first > 10000) return 0;
  std::string longest;
  for (long steps = first + 1; steps < last; ++steps) {
    std::string text = FormatNumber(static_cast<double>(steps) * axes.yStep, FormatKind::YAxisLabel, format, axes);
    if (text.size() > longest.size()) longest = std::move(text);
  }
  return longest.empty() ? 0 : surface.TextExtent(longest).width;
}

std::vector<TickLabel> XTickLabels(const DrawingSurface& surface, const PlotFrame& frame, const Axes& axes,
                                   const NumberFormat& format, int gap, const LabelBoxes& keepClear) {
  const std::vector<Tick> ticks = Ticks(axes.xFrom, axes.xTo, axes.xStep, frame.frameLeft, frame.xTickPixels,
                                        frame.frameRight, false, axes, format, FormatKind::XAxisLabel);
  const int room = surface.TextExtent("X").width;
  // Neighbours in a row need the widest number plus one character from tick to tick.
  const long stride = Stride(frame.xTickPixels, MajorTickEvery(axes.xStep), Widest(surface, ticks).width + room);
  const int top = frame.frameBottom + gap;
  return Chosen(surface, ticks, stride, keepClear, room / 2, [top](const Tick& t, TextSize size) {
    const int left = t.position - size.width / 2;
    return SurfaceRect{left, top, left + size.width, top + size.height};
  });
}

std::vector<TickLabel> YTickLabels(const DrawingSurface& surface, const PlotFrame& frame, const Axes& axes,
                                   const NumberFormat& format, int gap, const LabelBoxes& keepClear) {
  const std::vector<Tick> ticks = Ticks(axes.yFrom, axes.yTo, axes.yStep, frame.frameTop, frame.yTickPixels,
                                        frame.frameBottom, true, axes, format, FormatKind::YAxisLabel);
  const int height = surface.TextExtent("X").height;
  const int room = height / 2;
  // Stacked numbers need height, not width: at 16 units high the extent is 16 + 8 = 24.
  const long stride = Stride(frame.yTickPixels, MajorTickEvery(axes.yStep), height + room);
  const int right = frame.frameLeft - gap;
  return Chosen(surface, ticks, stride, keepClear, room / 2, [right](const Tick& t, TextSize size) {
    const int top = t.position - size.height / 2;
    return SurfaceRect{right - size.width, top, right, top + size.height};
  });
}

}  // namespace plotvane
