#include "graph/plot_frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "graph/tick_labels.h"
#include "language/math_functions.h"

namespace plotvane {
namespace {

std::int16_t Int16(int v) { return static_cast<std::int16_t>(v); }

// Scales snapped to whole tick distances; the frame's far edges follow.
void SnapScales(const Axes& a, PlotFrame& f) {
  f.xScale = static_cast<float>(f.frameRight - f.frameLeft) / (a.xTo - a.xFrom);
  f.yScale = static_cast<float>(f.frameBottom - f.frameTop) / (a.yTo - a.yFrom);
  f.xTickPixels = RoundToInt16(a.xStep * f.xScale);
  f.yTickPixels = RoundToInt16(a.yStep * f.yScale);
  f.xScale = f.xTickPixels / a.xStep;
  f.yScale = f.yTickPixels / a.yStep;
  f.frameRight = Int16(f.frameLeft + RoundToInt16((a.xTo - a.xFrom) * f.xScale));
  f.frameBottom = Int16(f.frameTop + RoundToInt16((a.yTo - a.yFrom) * f.yScale));
  // A limit of exactly 0 draws no axis line: the frame edge is the axis.
  f.yAxisColumn = a.xFrom * a.xTo < 0 ? Int16(f.frameLeft - RoundToInt16(a.xFrom * f.xScale)) : 0;
  f.xAxisRow = a.yFrom * a.yTo < 0 ? Int16(f.frameBottom + RoundToInt16(a.yFrom * f.yScale)) : 0;
}

}  // namespace

bool AxesInOrder(const Axes& a) { return a.xTo > a.xFrom && a.yTo > a.yFrom && a.xStep > 0 && a.yStep > 0; }

PlotFrame FrameOf(const Axes& axes, const SurfaceRect& square, const FrameRoom& room) {
  const int w = square.right - square.left, h = square.bottom - square.top;
  const int frameLeft = (4 * w) / kGraphDesignSize + room.labelWidth;
  int frameRight = frameLeft + w;
  int frameBottom = square.bottom;
  if (room.pageWidth != 0 && frameRight >= room.pageWidth) {  // shrink to fit the page
    frameRight = room.pageWidth - 1;
    frameBottom = square.top + MulDiv(h, frameRight - frameLeft, w);
  }
  // The x label stands a gap right of the frame; both end before the
  // room's end, the frame staying square and at least a quarter as large.
  const int lastRight = std::max(room.rightEnd - (3 * w) / kGraphDesignSize, frameLeft + w / 4);
  const bool limited = room.rightEnd != 0 && frameRight > lastRight;
  PlotFrame frame;
  for (int shrink = 0;; ++shrink) {
    if (limited) {
      frameRight = lastRight - shrink;
      frameBottom = square.top + MulDiv(h, frameRight - frameLeft, w);
    }
    frame = PlotFrame{};
    frame.frameLeft = Int16(frameLeft);
    frame.frameRight = Int16(frameRight);
    frame.frameBottom = Int16(frameBottom);
    frame.frameTop = Int16(square.top);
    if (AxesInOrder(axes)) SnapScales(axes, frame);
    // Snapped to whole ticks the frame can grow past the end again: a
    // little smaller then.
    if (!limited || frame.frameRight <= lastRight || frameRight - frameLeft <= w / 8) return frame;
  }
}

YLabels YLabelsOf(const Settings& settings) {
  const Axes& axes = settings.axes;
  YLabels labels;
  FormatNumber(labels.top, sizeof labels.top, axes.yTo, FormatKind::YAxisLabel, settings.numberFormat, axes);
  FormatNumber(labels.bottom, sizeof labels.bottom, axes.yFrom, FormatKind::YAxisLabel, settings.numberFormat, axes);
  return labels;
}

FrameRoom RoomOf(const DrawingSurface& surface, PlotDevice device, const PlotLook& look, int width,
                 const Settings& settings, const YLabels& labels) {
  FrameRoom room;
  if (device == PlotDevice::Metafile) {
    // A recording cannot be measured: estimate from the size of the square.
    const int charWidth = MulDiv(13, width, kGraphDesignSize);
    const int longest =
        static_cast<int>(std::max({std::strlen(labels.top), std::strlen(labels.bottom), std::size_t{2}}));
    room.labelWidth = charWidth * longest;
  } else {
    room.labelWidth = std::max({surface.TextExtent(labels.top).width, surface.TextExtent(labels.bottom).width,
                                MulDiv(30, width, kGraphDesignSize)});
    // The numbers at the y ticks stand there too.
    if (look.classroom) {
      room.labelWidth = std::max(room.labelWidth, WidestYTickLabel(surface, settings.axes, settings.numberFormat));
    }
  }
  if (device == PlotDevice::Printer) room.pageWidth = surface.PageWidth();
  return room;
}

PlotFrame MeasureFrame(DrawingSurface& surface, PlotDevice device, const SurfaceRect& square,
                       const Settings& settings, int rightEnd) {
  const int width = square.right - square.left;
  const PlotLook look = LookFor(surface, device, width, settings.look);
  if (look.grows) surface.FitFontToFrame(width);
  FrameRoom room = RoomOf(surface, device, look, width, settings, YLabelsOf(settings));
  room.rightEnd = rightEnd;
  return FrameOf(settings.axes, square, room);
}

}  // namespace plotvane
