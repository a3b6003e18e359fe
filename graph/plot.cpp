#include "graph/plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "graph/curve_colors.h"
#include "graph/curve_drawing.h"
#include "graph/curve_tracing.h"
#include "graph/plot_frame.h"
#include "graph/plot_look.h"
#include "graph/tangent_line.h"
#include "graph/tick_labels.h"
#include "language/evaluator.h"
#include "language/math_functions.h"
#include "language/number_format.h"

namespace plotvane {
namespace {

constexpr int kMaxPrintedText = 199;

std::int16_t Int16(int v) { return static_cast<std::int16_t>(v); }

SurfacePoint Point(int x, int y) { return {Int16(x), Int16(y)}; }

// The % operator keeps the sign of k, so a negative k needs the second step: for k = -7 and m = 5,
// -2 + 5 = 3.
int PositiveModulo(int k, int m) { return ((k % m) + m) % m; }

// Everything the drawing steps share.
struct Drawing {
  DrawingSurface& surface;
  PlotDevice device;
  Session& session;
  const Axes& axes;
  int width, height;  // of the square the caller gave
  int bottom;         // the caller's bottom
  int charHeight = 0;
  PlotFrame frame;
  // SetUpDevice may turn these two off for a Printer; on the other devices they stay true.
  bool colorPens = true;
  bool dottedLines = true;
  PlotLook look;
};

Pen LinePen(const Drawing& d) { return Pen{kBlack, d.look.linePen, PenStyle::Solid}; }

// The grey of the graph area, all but the frame, which its white fill
// covers: each pixel is filled once.
void FillAroundFrame(Drawing& d, const SurfaceRect& area) {
  const PlotFrame& f = d.frame;
  const int left = std::max(area.left, static_cast<int>(f.frameLeft));
  const int right = std::min(area.right, f.frameRight + 1);
  const int top = std::max(area.top, static_cast<int>(f.frameTop));
  const int bottom = std::min(area.bottom, f.frameBottom + 1);
  if (left >= right || top >= bottom) {
    d.surface.FillRect(area, BackgroundColor);
    return;
  }
  for (const SurfaceRect& r : {SurfaceRect{area.left, area.top, area.right, top},
                               SurfaceRect{area.left, top, left, bottom},
                               SurfaceRect{right, top, area.right, bottom},
                               SurfaceRect{area.left, bottom, area.right, area.bottom}}) {
    if (r.left < r.right && r.top < r.bottom) d.surface.FillRect(r, BackgroundColor);
  }
}

void SetUpDevice(Drawing& d, GraphView& view) {
  DrawingSurface& s = d.surface;
  switch (d.device) {
    case PlotDevice::Screen:
      s.SetTransparentText();
      view.plotFrame = d.frame;
      view.graphArea = {0, 0, view.graphAreaRight, d.bottom + 2 * d.charHeight};
      FillAroundFrame(d, view.graphArea);
      s.SetFill(kWhite);
      break;
    case PlotDevice::Printer:
      d.colorPens = s.ColorCount() > 2;
      d.dottedLines = s.CanDrawStyledLines();
      break;
    case PlotDevice::Bitmap:
    case PlotDevice::Metafile:
      break;
  }
  s.SetPen(LinePen(d));
}

// Calls tick(position, major) for every tick of x (columns) or of y (rows)
// between the frame's edges; long ticks fall on the multiples of m * step.
template <typename Tick>
void ForEachTick(const Drawing& d, bool x, Tick tick) {
  const Axes& a = d.axes;
  const PlotFrame& f = d.frame;
  // A tick distance of 0 pixels would keep the loop from advancing, so such an axis gets no ticks.
  if (x && f.xTickPixels > 0) {
    const int m = MajorTickEvery(a.xStep);
    // n is the tick's number counted in steps, reduced by m. With xFrom = -10, xStep = 2 and m =
    // 5, -5 reduces to 0 and the first inner tick, -8, gets 1; the tick at 0 gets 5 and is long.
    int n = PositiveModulo(RoundToInt16(a.xFrom / a.xStep), m) + 1;
    for (int c = f.frameLeft + f.xTickPixels; c < f.frameRight; c += f.xTickPixels, ++n) tick(c, n % m == 0);
  }
  if (!x && f.yTickPixels > 0) {
    const int m = MajorTickEvery(a.yStep);
    // Rows run downwards from yTo, so n counts down and may go negative, which does not disturb
    // the test for 0. With yTo = 10, yStep = 2 and m = 5, the tick at 8 gets -1 and the one at 0
    // gets -5, a long one.
    int n = PositiveModulo(RoundToInt16(a.yTo / a.yStep), m) - 1;
    for (int r = f.frameTop + f.yTickPixels; r < f.frameBottom; r += f.yTickPixels, --n) tick(r, n % m == 0);
  }
}

// Light lines across the frame at every tick, darker at the long ones; on
// a black and white printer dotted, or none when it cannot dot.
void DrawGrid(Drawing& d) {
  if (!d.session.settings.grid || (!d.colorPens && !d.dottedLines)) return;
  const PlotFrame& f = d.frame;
  DrawingSurface& s = d.surface;
  auto penFor = [&d](bool major) {
    if (!d.colorPens) return Pen{kBlack, 1, PenStyle::Dotted};
    return Pen{major ? kGridMajorColor : kGridColor, d.look.linePen, PenStyle::Solid};
  };
  if (d.look.classroom && d.colorPens) {
    // The same lines as filled strips: as crisp, and much quicker on a
    // smooth surface, which the classroom's look repaints with much else.
    const int w = d.look.linePen, half = w / 2;
    ForEachTick(d, true, [&](int c, bool major) {
      s.FillRect({c - half, f.frameTop + 1, c - half + w, f.frameBottom}, major ? kGridMajorColor : kGridColor);
    });
    ForEachTick(d, false, [&](int r, bool major) {
      s.FillRect({f.frameLeft + 1, r - half, f.frameRight, r - half + w}, major ? kGridMajorColor : kGridColor);
    });
    return;
  }
  ForEachTick(d, true, [&](int c, bool major) {
    s.SetPen(penFor(major));
    s.Line(Point(c, f.frameTop + 1), Point(c, f.frameBottom));
  });
  ForEachTick(d, false, [&](int r, bool major) {
    s.SetPen(penFor(major));
    s.Line(Point(f.frameLeft + 1, r), Point(f.frameRight, r));
  });
  // The axis lines and ticks that follow set no pen of their own, so the line pen has to be put
  // back. The strips above never changed it.
  s.SetPen(LinePen(d));
}

void DrawFrameAndAxes(Drawing& d) {
  const PlotFrame& f = d.frame;
  // The rectangle comes first because its fill would cover the grid and the axis lines.
  d.surface.Rectangle(f.frameLeft, f.frameTop, f.frameRight, f.frameBottom);
  DrawGrid(d);
  if (f.yAxisColumn != 0) d.surface.Line(Point(f.yAxisColumn, f.frameBottom), Point(f.yAxisColumn, f.frameTop));
  if (f.xAxisRow != 0) d.surface.Line(Point(f.frameLeft, f.xAxisRow), Point(f.frameRight, f.xAxisRow));
}

// Ticks on all four edges and across the axis lines; none on the frame's
// own corners. Long ticks fall on the multiples of m * step.
void DrawTicks(Drawing& d) {
  const PlotFrame& f = d.frame;
  DrawingSurface& s = d.surface;
  const int tickLength = (7 * d.width) / kGraphDesignSize;
  // Short ticks are 3/7 of the long ones: 7 gives 3, and 14 gives 6.
  const int minorLength = (3 * tickLength) / 7;
  ForEachTick(d, true, [&](int c, bool major) {
    const int length = major ? tickLength : minorLength;
    s.Line(Point(c, f.frameBottom), Point(c, f.frameBottom - length));
    s.Line(Point(c, f.frameTop), Point(c, f.frameTop + length));
    if (f.xAxisRow != 0) {
      const int half = length >> 1;
      s.Line(Point(c, f.xAxisRow + half), Point(c, f.xAxisRow - half - 1));
    }
  });
  ForEachTick(d, false, [&](int r, bool major) {
    const int length = major ? tickLength : minorLength;
    s.Line(Point(f.frameLeft, r), Point(f.frameLeft + length, r));
    s.Line(Point(f.frameRight, r), Point(f.frameRight - length, r));
    if (f.yAxisColumn != 0) {
      const int half = length >> 1;
      s.Line(Point(f.yAxisColumn - half, r), Point(f.yAxisColumn + half + 1, r));
    }
  });
}

void DrawLabels(Drawing& d, const YLabels& labels, PrintedEquations printed) {
  const Axes& a = d.axes;
  const PlotFrame& f = d.frame;
  DrawingSurface& s = d.surface;
  const NumberFormat& format = d.session.settings.numberFormat;
  const int gap = (3 * d.width) / kGraphDesignSize;
  if (d.device == PlotDevice::Screen) s.SetFill(BackgroundColor);  // for the mark circle
  const int labelRight = f.frameLeft - gap;
  s.Text(labelRight, f.frameTop, labels.top, HorizontalAlign::Right, VerticalAlign::Top);
  s.Text(labelRight, f.frameBottom, labels.bottom, HorizontalAlign::Right, VerticalAlign::Bottom);
  s.Text(labelRight, f.frameTop + (5 * d.charHeight) / 2, "Y", HorizontalAlign::Right, VerticalAlign::Bottom);
  // The prefix is five characters long, so the number written at text + 5 replaces its terminator
  // and the two read as one string.
  char text[kNumberTextSize + 8] = "X    ";
  FormatNumber(text + 5, sizeof text - 5, a.xTo, FormatKind::XAxisLabel, format, a);
  s.Text(f.frameRight + gap, f.frameBottom + gap, text, HorizontalAlign::Right, VerticalAlign::Top);
  // Measured now because the buffer is reused for the lower x limit just below.
  const TextSize xTo = s.TextExtent(text);
  FormatNumber(text, sizeof text, a.xFrom, FormatKind::XAxisLabel, format, a);
  s.Text(f.frameLeft - gap, f.frameBottom + gap, text, HorizontalAlign::Left, VerticalAlign::Top);
  if (d.look.classroom) {
    const TextSize xFrom = s.TextExtent(text);
    const int h = d.charHeight, below = f.frameBottom + gap;
    // The boxes of the five labels already drawn, built from the same anchors as their Text calls.
    // A label that is moved above has to be moved here too, since the tick labels are worked out
    // with these boxes.
    const LabelBoxes limits{
        {labelRight - s.TextExtent(labels.top).width, f.frameTop, labelRight, f.frameTop + h},
        {labelRight - s.TextExtent(labels.bottom).width, f.frameBottom - h, labelRight, f.frameBottom},
        {labelRight - s.TextExtent("Y").width, f.frameTop + (5 * h) / 2 - h, labelRight, f.frameTop + (5 * h) / 2},
        {f.frameRight + gap - xTo.width, below, f.frameRight + gap, below + xTo.height},
        {f.frameLeft - gap, below, f.frameLeft - gap + xFrom.width, below + xFrom.height}};
    for (const TickLabel& l : XTickLabels(s, f, a, format, gap, limits))
      s.Text(l.x, l.y, l.text, HorizontalAlign::Left, VerticalAlign::Top);
    for (const TickLabel& l : YTickLabels(s, f, a, format, gap, limits))
      s.Text(l.x, l.y, l.text, HorizontalAlign::Left, VerticalAlign::Top);
  }
  if (d.device == PlotDevice::Printer) {
    s.Text(0, f.frameBottom + 4 * d.charHeight, printed.field1.substr(0, kMaxPrintedText), HorizontalAlign::Left,
           VerticalAlign::Top);
    s.Text(0, f.frameBottom + 6 * d.charHeight, printed.field2.substr(0, kMaxPrintedText), HorizontalAlign::Left,
           VerticalAlign::Top);
  }
}

Rgb PaletteColor(int index, const std::array<Rgb, 9>& palette = CurvePalette) {
  return index >= 0 && index < static_cast<int>(palette.size()) ? palette[index] : kBlack;
}

// Every curve of every entry, in table order, each entry in its color.
// While an input error is pending only the statements run. False when
// keepDrawing stopped it.
bool DrawCurves(Drawing& d, const KeepDrawing& keepDrawing) {
  const PlotFrame& f = d.frame;
  LanguageState& language = d.session.language;
  EquationState& equations = d.session.equations;
  const CurveTable& table = equations.curves;
  if (d.device != PlotDevice::Metafile) d.surface.SetClipRect({f.frameLeft, f.frameTop, f.frameRight, f.frameBottom});
  const int divisor = d.device == PlotDevice::Screen ? 140 : 250;
  TraceSetup setup{d.surface, d.session, {}, f, std::max(1, (f.frameRight - f.frameLeft) / divisor),
                   d.device != PlotDevice::Metafile};
  // The classroom's look: every curve in a color of its own.
  CurveColorSequence colors;
  int entryColor = 0;
  bool entryStarts = true;
  if (d.look.classroom && d.colorPens) {
    setup.beforeCurve = [&](CurveKind, int) {
      const int color = colors.Next(entryColor, entryStarts);
      entryStarts = false;
      d.surface.SetPen(Pen{PaletteColor(color, ClassroomPalette), d.look.curvePen, PenStyle::Solid});
    };
  }
  if (!d.colorPens && (d.look.grows || d.look.classroom)) d.surface.SetPen(Pen{kBlack, d.look.curvePen, PenStyle::Solid});
  const double savedY = language.letters.values[kLetterY];
  for (int i = 0; i < table.count; ++i) {
    setup.statements = EntryRun(table, i).statements;
    if (d.colorPens) d.surface.SetPen(Pen{PaletteColor(table.color[i]), d.look.curvePen, PenStyle::Solid});
    entryColor = table.color[i];
    entryStarts = true;
    language.letters.values[kLetterX] = d.axes.xFrom;
    RunStatements(language, setup.statements);
    // The counts of this run: tracing runs the statements again.
    std::array<int, kCurveKinds.size()> counts;
    for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = RulesOf(kCurveKinds[k]).CountIn(language.results);
    for (std::size_t k = 0; k < counts.size(); ++k) {
      if (counts[k] == 0 || language.error.Pending()) continue;
      DrawCurvesOfKind(setup, kCurveKinds[k], counts[k]);
      if (table.derivative[i] != 0) DrawDerivativesOfKind(setup, kCurveKinds[k], counts[k]);
    }
    if (keepDrawing && !keepDrawing()) {
      language.letters.values[kLetterY] = savedY;
      return false;
    }
  }
  language.letters.values[kLetterY] = savedY;
  return true;
}

// The marked point as a small circle, joined to the x axis (or the bottom
// edge) and the y axis (or the left edge) by guide lines.
void DrawMark(Drawing& d) {
  const PointMark& mark = d.session.equations.mark;
  const Axes& a = d.axes;
  const PlotFrame& f = d.frame;
  if (mark.kind < kMarkCurvePoint || mark.kind > kMarkTurningPoint) return;
  if (ClassifyX(mark.x, a) != ValueClass::Inside || ClassifyY(mark.y, a) != ValueClass::Inside) return;
  const int column = ColumnOf(f, a, mark.x);
  const int row = RowOf(f, a, mark.y);
  const int guideColumn = f.yAxisColumn != 0 ? f.yAxisColumn : f.frameLeft;
  const int guideRow = f.xAxisRow != 0 ? f.xAxisRow : f.frameBottom;
  const Rgb color = d.colorPens ? MarkColors[mark.kind] : kBlack;
  d.surface.SetPen(Pen{color, d.colorPens ? d.look.markPen : mark.kind * d.look.linePen, PenStyle::Solid});
  const int radius = d.look.markRadius;
  d.surface.Ellipse(column - radius, row - radius, column + radius, row + radius);
  if (d.dottedLines) d.surface.SetPen(Pen{color, d.look.linePen, PenStyle::Dotted});
  const SurfacePoint guide[3] = {Point(column, guideRow), Point(column, row), Point(guideColumn, row)};
  d.surface.Polyline(guide, 3);
}

}  // namespace

void DrawGraph(DrawingSurface& surface, PlotDevice device, int left, int right, int bottom, int top,
               Session& session, GraphView& view, PrintedEquations printed, const KeepDrawing& keepDrawing) {
  const Axes& axes = session.settings.axes;
  const YLabels labels = YLabelsOf(session.settings);
  Drawing d{surface, device, session, axes, right - left, bottom - top, bottom, 0, PlotFrame{}, true, true,
            LookFor(surface, device, right - left, session.settings.look)};
  if (d.look.grows) surface.FitFontToFrame(d.width);
  // A recording cannot be measured: its text height is estimated from the square.
  d.charHeight = device == PlotDevice::Metafile ? MulDiv(26, d.height, kGraphDesignSize)
                                                : surface.TextExtent("X").height;
  FrameRoom room = RoomOf(surface, device, d.look, d.width, session.settings, labels);
  if (device == PlotDevice::Screen) room.rightEnd = view.graphAreaRight;
  d.frame = FrameOf(axes, {left, top, right, bottom}, room);
  if (!AxesInOrder(axes)) return;

  // A recorded picture keeps every object it selected; the caller releases
  // them after closing the recording.
  const bool restore = device != PlotDevice::Metafile;
  if (restore) surface.SaveState();
  SetUpDevice(d, view);
  DrawFrameAndAxes(d);
  DrawTicks(d);
  DrawLabels(d, labels, printed);
  // Where the graph is seen, the tangent lies under the curves, so that it
  // never hides the curve it touches; the fixed formats keep their order.
  const bool tangentUnder = device == PlotDevice::Screen || device == PlotDevice::Printer;
  if (tangentUnder && session.settings.tangent) DrawTangent(d.surface, d.frame, axes, session, d.look.curvePen);
  if (DrawCurves(d, keepDrawing)) {
    if (view.area.shaded) ShadeArea(d.surface, d.frame, session, view.area, d.look.linePen);
    if (!tangentUnder && session.settings.tangent) DrawTangent(d.surface, d.frame, axes, session, d.look.curvePen);
    DrawMark(d);
  }
  if (restore) surface.RestoreState();
}

}  // namespace plotvane
