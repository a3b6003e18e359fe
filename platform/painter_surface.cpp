#include "platform/painter_surface.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPoint>
#include <QVarLengthArray>

#include "platform/text_codec.h"

namespace plotvane {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QString ToQString(std::string_view text) { return QStringFromWindows1252(std::string(text)); }

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, SurfaceLook look) : painter_(painter), look_(look) {
  painter_.setRenderHint(QPainter::Antialiasing, look_ == SurfaceLook::Smooth);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  SetPen(Pen{});
  SetFill(kWhite);
  painter_.setBackground(QBrush(Qt::white));
  painter_.setBackgroundMode(Qt::OpaqueMode);
  painter_.setClipping(false);
}

int PainterSurface::PageWidth() const {
  const QPaintDevice* device = painter_.device();
  return device ? device->width() : 0;
}

int PainterSurface::ColorCount() const {
  const QPaintDevice* device = painter_.device();
  return device ? device->colorCount() : 0;
}

// A cosmetic pen is as wide in the device's own pixels: on a screen with
// a device-pixel ratio the smooth look keeps its width in units.
double PainterSurface::PixelsPerUnit() const {
  const QPaintDevice* device = painter_.device();
  return look_ == SurfaceLook::Smooth && device ? device->devicePixelRatioF() : 1.0;
}

void PainterSurface::SaveState() {
  painter_.save();
}

void PainterSurface::RestoreState() { painter_.restore(); }

void PainterSurface::SetPen(const Pen& pen) {
  QPen qpen(ToQColor(pen.color));
  const int width = pen.width < 1 ? 1 : pen.width;
  qpen.setWidthF(width * PixelsPerUnit());
  qpen.setCosmetic(true);
  // Heavy curves on a smooth surface join and end round.
  const bool round = look_ == SurfaceLook::Smooth && width > 1;
  qpen.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
  qpen.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
  if (pen.style == PenStyle::Dotted) qpen.setDashPattern({1.0, 1.0});
  painter_.setPen(qpen);
}

void PainterSurface::FitFontToFrame(int frameWidth) {
  QFont font = painter_.font();
  font.setPixelSize(std::max(8, frameWidth / 20));
  painter_.setFont(font);
}

void PainterSurface::SetFill(Rgb color) { painter_.setBrush(QBrush(ToQColor(color))); }

void PainterSurface::SetTransparentText() { painter_.setBackgroundMode(Qt::TransparentMode); }

void PainterSurface::SetClipRect(const SurfaceRect& rect) {
  painter_.setClipRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

QPointF PainterSurface::StrokePoint(int x, int y) const {
  const double shift = std::lround(painter_.pen().widthF() / PixelsPerUnit()) % 2 == 1 ? 0.5 : 0.0;
  return QPointF(x + shift, y + shift);
}

// Qt strokes a wide smoothed line through a general path filler, several
// times slower than its smoothed hairlines (a cosmetic pen one device
// pixel wide); on a pixel device a solid curve a few pixels wide is
// therefore drawn from hairlines and plain fills.
//
// Up to kNarrowHairlines pixels there are as many smoothed hairlines as
// pixels, a little closer than a pixel apart, so that their smoothed edges
// overlap into one even stroke, with a plain line along the middle. A
// wider band of them would come out thinner than the pen and grey inside
// where it runs at a slant, and costs a hairline per pixel; a wider pen is
// instead a plain filled core one pixel narrower than the pen with a
// smoothed hairline on each of its edges. The core covers every pixel
// whose middle is nearer the curve than the hairlines, and a hairline
// fades from the full color on its own line to nothing a pixel outside
// it, as a smoothed edge of the whole pen does, so the core's steps never
// show.
constexpr long kNarrowHairlines = 3;
constexpr double kNarrowSpacing = 0.8;
// The longest miter of a bend, in offsets: twice, at a turn of 120 degrees.
constexpr double kLongestMiter = 2.0;

namespace {

// The width of a cosmetic pen is in device pixels.
long DevicePixels(const QPen& pen) { return std::lround(pen.widthF()); }

double Length(QPointF v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }

QPointF NormalOf(QPointF from, QPointF to) {
  const QPointF d = to - from;
  const double length = Length(d);
  return length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF();
}

}  // namespace

bool PainterSurface::HairlineStrokes() const {
  const QPen& pen = painter_.pen();
  const QPaintEngine* engine = painter_.paintEngine();
  return DevicePixels(pen) > 1 && pen.style() == Qt::SolidLine && engine && engine->type() == QPaintEngine::Raster;
}

// The points a wide stroke needs of a curve: each run of points that lie
// within kStraightEnough device pixels of the line through its two ends is
// that line. The traced points stand on whole units, up to half a unit off
// the curve, so a smooth curve keeps about one point in two or three; each
// point costs a wide stroke three times (two edges and the core's outline).
constexpr double kStraightEnough = 0.35;
constexpr int kLongestRun = 32;

namespace {

int Straightened(const QPointF* points, int count, double tolerance, QPointF* kept) {
  int n = 0;
  kept[n++] = points[0];
  for (int from = 0; from + 1 < count;) {
    int to = from + 1;
    while (to + 1 < count && to + 1 - from <= kLongestRun) {
      const QPointF chord = points[to + 1] - points[from];
      const double length = Length(chord);
      bool straight = length > 0;
      for (int k = from + 1; straight && k <= to; ++k) {
        const QPointF v = points[k] - points[from];
        const double along = QPointF::dotProduct(v, chord);
        straight = along > 0 && along < length * length &&
                   std::fabs(v.x() * chord.y() - v.y() * chord.x()) <= tolerance * length;
      }
      if (!straight) break;
      ++to;
    }
    kept[n++] = points[to];
    from = to;
  }
  return n;
}

}  // namespace

void PainterSurface::DrawAsHairlines(const QPointF* traced, int tracedCount, bool straighten) {
  const QPen wide = painter_.pen();
  const long width = DevicePixels(wide);
  QVarLengthArray<QPointF, 512> straightened(tracedCount);
  const QPointF* points = traced;
  int count = tracedCount;
  if (width > kNarrowHairlines && straighten) {
    count = Straightened(traced, tracedCount, kStraightEnough / PixelsPerUnit(), straightened.data());
    points = straightened.constData();
  }
  QPen hairline = wide;
  hairline.setWidthF(1.0);
  hairline.setCapStyle(Qt::FlatCap);
  painter_.setPen(hairline);
  // Each point moves along the bisector of its two segments' normals, so
  // that the hairlines stay parallel through the bends.
  QVarLengthArray<QPointF, 512> normals(count);
  for (int i = 0; i < count; ++i) {
    const QPointF before = i > 0 ? NormalOf(points[i - 1], points[i]) : QPointF();
    const QPointF after = i + 1 < count ? NormalOf(points[i], points[i + 1]) : QPointF();
    QPointF n = before + after;
    const double length = Length(n);
    const QPointF edge = after.isNull() ? before : after;
    if (length < 1e-9) {
      normals[i] = edge;
      continue;
    }
    n /= length;
    // Longer at a bend, but never more than kLongestMiter times the offset.
    const double cosine = std::max(1 / kLongestMiter, std::fabs(QPointF::dotProduct(n, edge)));
    normals[i] = n / cosine;
  }
  // The offsets are in device pixels; the points are in units.
  const bool narrow = width <= kNarrowHairlines;
  const long lines = narrow ? width : 2;
  const double spacing = (narrow ? kNarrowSpacing : width - 1.0) / PixelsPerUnit();
  QVarLengthArray<QPointF, 512> shifted(count);
  for (long k = 0; k < lines; ++k) {
    const double offset = (k - (lines - 1) / 2.0) * spacing;
    for (int i = 0; i < count; ++i) shifted[i] = points[i] + normals[i] * offset;
    painter_.drawPolyline(shifted.constData(), count);
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  if (narrow) {
    // A core in the full color along the middle, as a wide stroke has.
    painter_.drawPolyline(points, count);
  } else {
    DrawPlainCore(points, normals.constData(), count, spacing / 2);
  }
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(wide);
}

// The core is filled as the outline of the points moved `half` along their
// normals to either side. Where a bend is too sharp for that outline (its
// inner side would fold back over itself) the outline ends and a new one
// starts, each square to its own segment there, and the outer side of the
// bend is filled out to the edges' miter.
void PainterSurface::DrawPlainCore(const QPointF* points, const QPointF* normals, int count, double half) {
  const QPen hairline = painter_.pen();
  const QBrush fill = painter_.brush();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(hairline.color());
  QVarLengthArray<QPointF, 1024> outline;
  const auto fillPiece = [&](int first, int last, QPointF firstNormal, QPointF lastNormal) {
    outline.clear();
    const auto normal = [&](int i) { return i == first ? firstNormal : i == last ? lastNormal : normals[i]; };
    for (int i = first; i <= last; ++i) outline.append(points[i] + normal(i) * half);
    for (int i = last; i >= first; --i) outline.append(points[i] - normal(i) * half);
    painter_.drawPolygon(outline.constData(), outline.size(), Qt::WindingFill);
  };
  int first = 0;
  QPointF firstNormal = normals[0];
  for (int i = 1; i + 1 < count; ++i) {
    const QPointF before = NormalOf(points[i - 1], points[i]), after = NormalOf(points[i], points[i + 1]);
    if (before.isNull() || after.isNull()) continue;
    // 1 + cos(turn) is twice the squared cosine of half the turn, and the
    // miter runs half * tan(half the turn) along the segments.
    const double cross = before.x() * after.y() - before.y() * after.x();
    const double twiceCosSquared = 1 + QPointF::dotProduct(before, after);
    const double shorter = std::min(Length(points[i] - points[i - 1]), Length(points[i + 1] - points[i]));
    const bool capped = twiceCosSquared < 2 / (kLongestMiter * kLongestMiter);
    if (!capped && half * std::fabs(cross) <= twiceCosSquared * shorter / 2) continue;
    fillPiece(first, i, firstNormal, before);
    const double outer = cross > 0 ? -half : half;
    const QPointF bend[] = {points[i], points[i] + before * outer, points[i] + normals[i] * outer,
                            points[i] + after * outer};
    painter_.drawConvexPolygon(bend, 4);
    first = i;
    firstNormal = after;
  }
  fillPiece(first, count - 1, firstNormal, normals[count - 1]);
  painter_.setBrush(fill);
  painter_.setPen(hairline);
}

void PainterSurface::Line(SurfacePoint from, SurfacePoint to) {
  if (look_ == SurfaceLook::Smooth) {
    painter_.drawLine(StrokePoint(from.x, from.y), StrokePoint(to.x, to.y));
  } else {
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
  }
}

void PainterSurface::Polyline(const SurfacePoint* points, int count) {
  if (count < 2) return;
  if (look_ == SurfaceLook::Smooth) {
    QVarLengthArray<QPointF, 512> qpoints(count);
    for (int i = 0; i < count; ++i) qpoints[i] = StrokePoint(points[i].x, points[i].y);
    StrokeSmooth(qpoints.constData(), count, true);
    return;
  }
  QVarLengthArray<QPoint, 512> qpoints(count);
  for (int i = 0; i < count; ++i) qpoints[i] = QPoint(points[i].x, points[i].y);
  painter_.drawPolyline(qpoints.constData(), count);
}

void PainterSurface::StrokeSmooth(const QPointF* points, int count, bool straighten) {
  if (HairlineStrokes()) {
    DrawAsHairlines(points, count, straighten);
  } else {
    painter_.drawPolyline(points, count);
  }
}

// Fine points are already within a fraction of a unit of the curve; each
// is drawn at the middle of its unit, as the frame's lines are.
void PainterSurface::FinePolyline(const FinePoint* points, int count) {
  if (count < 2) return;
  if (look_ != SurfaceLook::Smooth) {
    DrawingSurface::FinePolyline(points, count);
    return;
  }
  QVarLengthArray<QPointF, 512> qpoints(count);
  for (int i = 0; i < count; ++i) qpoints[i] = QPointF(points[i].x + 0.5, points[i].y + 0.5);
  StrokeSmooth(qpoints.constData(), count, false);
}

void PainterSurface::Rectangle(int left, int top, int right, int bottom) {
  if (look_ == SurfaceLook::Smooth) {
    // The fill on the grid, the outline through the middle of the edge units.
    FillUnits(QRect(left, top, right - left + 1, bottom - top + 1), painter_.brush());
    const QPointF corner = StrokePoint(left, top);
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(corner.x(), corner.y(), right - left, bottom - top));
    painter_.restore();
    return;
  }
  painter_.drawRect(left, top, right - left, bottom - top);
}

void PainterSurface::Ellipse(int left, int top, int right, int bottom) {
  if (look_ == SurfaceLook::Smooth) {
    const QPointF corner = StrokePoint(left, top);
    painter_.drawEllipse(QRectF(corner.x(), corner.y(), right - left, bottom - top));
    return;
  }
  painter_.drawEllipse(left, top, right - left, bottom - top);
}

void PainterSurface::FillRect(const SurfaceRect& rect, Rgb color) {
  FillUnits(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), QBrush(ToQColor(color)));
}

// Whole units need no smoothing, and Qt fills a rectangle several times
// quicker without it (the grid's tall strips most of all).
void PainterSurface::FillUnits(const QRect& rect, const QBrush& brush) {
  const bool smooth = painter_.testRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.fillRect(rect, brush);
  painter_.setRenderHint(QPainter::Antialiasing, smooth);
}

TextSize PainterSurface::TextExtent(std::string_view text) const {
  const QFontMetrics metrics(painter_.font());
  return TextSize{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void PainterSurface::Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) {
  const QString qtext = ToQString(text);
  const QFontMetrics metrics(painter_.font());
  const int width = metrics.horizontalAdvance(qtext);
  const int height = metrics.height();
  const int left = h == HorizontalAlign::Left ? x : x - width;
  const int top = v == VerticalAlign::Top ? y : y - height;
  painter_.drawText(QRect(left, top, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, qtext);
}

}  // namespace plotvane
