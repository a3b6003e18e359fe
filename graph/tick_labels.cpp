#include "graph/tick_labels.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "language/math_functions.h"

namespace plotvane {
namespace {

// One tick between the frame's edges: where it is, how many steps from 0,
// and its number.
struct Tick {
  int position;
  long steps;
  std::string text;
  TextSize size;
};

std::vector<Tick> Ticks(const DrawingSurface& surface, float from, float to, float step, int firstPosition,
                        int tickPixels, int end, bool down, const Axes& axes, const NumberFormat& format, FormatKind kind) {
  std::vector<Tick> ticks;
  if (tickPixels <= 0 || !(step > 0)) return ticks;
  const long first = std::lround(static_cast<double>(down ? to : from) / step);
  for (int i = 1;; ++i) {
    const int position = firstPosition + i * tickPixels;
    if (position >= end) break;
    const long steps = down ? first - i : first + i;
    const std::string text = FormatNumber(static_cast<double>(steps) * step, kind, format, axes);
    ticks.push_back(Tick{position, steps, text, surface.TextExtent(text)});
  }
  return ticks;
}

// The smallest k (1, then m, 2m, 5m, 10m, ...) at which the numbers of
// ticks k steps apart leave `room` units between them.
long Stride(const std::vector<Tick>& ticks, int tickPixels, int m, int room, bool across) {
  int widest = 0;
  for (const Tick& t : ticks) widest = std::max(widest, across ? t.size.width : t.size.height);
  if (tickPixels >= widest + room) return 1;
  for (long k = m;; k *= 10) {
    for (const long f : {1L, 2L, 5L}) {
      if (k * f * tickPixels >= widest + room) return k * f;
    }
    if (k > 1000000) return k;
  }
}

bool Touches(const SurfaceRect& a, const SurfaceRect& b, int room) {
  return a.left < b.right + room && b.left < a.right + room && a.top < b.bottom + room && b.top < a.bottom + room;
}

std::vector<TickLabel> Chosen(const std::vector<Tick>& ticks, long stride, const LabelBoxes& keepClear, int room,
                              const std::function<SurfaceRect(const Tick&)>& box) {
  std::vector<TickLabel> labels;
  for (const Tick& t : ticks) {
    if (t.steps % stride != 0) continue;
    const SurfaceRect r = box(t);
    if (std::any_of(keepClear.begin(), keepClear.end(), [&](const SurfaceRect& k) { return Touches(r, k, room); }))
      continue;
    labels.push_back(TickLabel{r.left, r.top, t.text});
  }
  return labels;
}

}  // namespace

int WidestYTickLabel(const DrawingSurface& surface, const Axes& axes, const NumberFormat& format) {
  int widest = 0;
  if (!(axes.yStep > 0) || !(axes.yTo > axes.yFrom)) return 0;
  const long first = std::lround(static_cast<double>(axes.yFrom) / axes.yStep);
  const long last = std::lround(static_cast<double>(axes.yTo) / axes.yStep);
  if (last - first > 10000) return 0;
  for (long steps = first + 1; steps < last; ++steps) {
    const std::string text =
        FormatNumber(static_cast<double>(steps) * axes.yStep, FormatKind::YAxisLabel, format, axes);
    widest = std::max(widest, surface.TextExtent(text).width);
  }
  return widest;
}

std::vector<TickLabel> XTickLabels(const DrawingSurface& surface, const PlotFrame& frame, const Axes& axes,
                                   const NumberFormat& format, int gap, const LabelBoxes& keepClear) {
  const std::vector<Tick> ticks = Ticks(surface, axes.xFrom, axes.xTo, axes.xStep, frame.frameLeft,
                                        frame.xTickPixels, frame.frameRight, false, axes, format, FormatKind::XAxisLabel);
  const int room = surface.TextExtent("X").width;
  const long stride = Stride(ticks, frame.xTickPixels, MajorTickEvery(axes.xStep), room, true);
  const int top = frame.frameBottom + gap;
  return Chosen(ticks, stride, keepClear, room / 2, [top](const Tick& t) {
    const int left = t.position - t.size.width / 2;
    return SurfaceRect{left, top, left + t.size.width, top + t.size.height};
  });
}

std::vector<TickLabel> YTickLabels(const DrawingSurface& surface, const PlotFrame& frame, const Axes& axes,
                                   const NumberFormat& format, int gap, const LabelBoxes& keepClear) {
  const std::vector<Tick> ticks = Ticks(surface, axes.yFrom, axes.yTo, axes.yStep, frame.frameTop,
                                        frame.yTickPixels, frame.frameBottom, true, axes, format, FormatKind::YAxisLabel);
  const int room = surface.TextExtent("X").height / 2;
  const long stride = Stride(ticks, frame.yTickPixels, MajorTickEvery(axes.yStep), room, false);
  const int right = frame.frameLeft - gap;
  return Chosen(ticks, stride, keepClear, room / 2, [right](const Tick& t) {
    const int top = t.position - t.size.height / 2;
    return SurfaceRect{right - t.size.width, top, right, top + t.size.height};
  });
}

}  // namespace plotvane
