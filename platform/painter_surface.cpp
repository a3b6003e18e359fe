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
  savedPlainPens_.push_back(plainPen_);
}

void PainterSurface::RestoreState() {
  painter_.restore();
  if (!savedPlainPens_.empty()) {
    plainPen_ = savedPlainPens_.back();
    savedPlainPens_.pop_back();
  }
}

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
  plainPen_ = pen.plain && width > 1 && pen.style == PenStyle::Solid;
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
// therefore drawn as that many hairlines side by side.
//
// Up to kNarrowHairlines pixels there are as many smoothed hairlines as
// pixels, a little closer than a pixel apart, so that their smoothed edges
// overlap into one even stroke. A wider band of them would come out
// thinner than the pen and grey inside where it runs at a slant, so a
// wider pen gets smoothed hairlines only along its two edges and plain
// ones in the full color between them, at most kWideSpacing apart (a plain
// line covers a pixel in each column or row, so up to a slant of 45
// degrees they leave no gap).
constexpr long kNarrowHairlines = 3;
constexpr double kNarrowSpacing = 0.8;
constexpr double kWideSpacing = 0.7;

namespace {

// The width of a cosmetic pen is in device pixels.
long DevicePixels(const QPen& pen) { return std::lround(pen.widthF()); }

}  // namespace

bool PainterSurface::HairlineStrokes() const {
  const QPen& pen = painter_.pen();
  const long width = DevicePixels(pen);
  const QPaintEngine* engine = painter_.paintEngine();
  return width > 1 && width <= kMostHairlines && pen.style() == Qt::SolidLine && engine &&
         engine->type() == QPaintEngine::Raster;
}

void PainterSurface::DrawAsHairlines(const QPointF* points, int count) {
  const QPen wide = painter_.pen();
  const long width = DevicePixels(wide);
  QPen hairline = wide;
  hairline.setWidthF(1.0);
  hairline.setCapStyle(Qt::FlatCap);
  painter_.setPen(hairline);
  // Each point moves along the bisector of its two segments' normals, so
  // that the hairlines stay parallel through the bends.
  QVarLengthArray<QPointF, 512> normals(count);
  auto normalOf = [](QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF();
  };
  for (int i = 0; i < count; ++i) {
    const QPointF before = i > 0 ? normalOf(points[i - 1], points[i]) : QPointF();
    const QPointF after = i + 1 < count ? normalOf(points[i], points[i + 1]) : QPointF();
    QPointF n = before + after;
    const double length = std::hypot(n.x(), n.y());
    const QPointF edge = after.isNull() ? before : after;
    if (length < 1e-9) {
      normals[i] = edge;
      continue;
    }
    n /= length;
    // Longer at a bend, but never more than twice the offset.
    const double cosine = std::max(0.5, std::fabs(QPointF::dotProduct(n, edge)));
    normals[i] = n / cosine;
  }
  // The offsets are in device pixels; the points are in units.
  const bool narrow = width <= kNarrowHairlines;
  const long lines = narrow ? width : static_cast<long>(std::ceil((width - 1) / kWideSpacing)) + 1;
  const double spacing = (narrow ? kNarrowSpacing : (width - 1.0) / (lines - 1)) / PixelsPerUnit();
  QVarLengthArray<QPointF, 512> shifted(count);
  const auto draw = [&](long k) {
    const double offset = (k - (lines - 1) / 2.0) * spacing;
    for (int i = 0; i < count; ++i) shifted[i] = points[i] + normals[i] * offset;
    painter_.drawPolyline(shifted.constData(), count);
  };
  for (long k = 0; k < lines; ++k) {
    if (narrow || k == 0 || k == lines - 1) draw(k);
  }
  // A core in the full color along the middle, as a wide stroke has.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.drawPolyline(points, count);
  if (!narrow) {
    for (long k = 1; k < lines - 1; ++k) draw(k);
  }
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(wide);
}

void PainterSurface::DrawAsPlainSegments(const QPointF* points, int count) {
  const QPen wide = painter_.pen();
  QPen square = wide;
  square.setCapStyle(Qt::SquareCap);
  painter_.setPen(square);
  QVarLengthArray<QLineF, 512> segments;
  for (int i = 1; i < count; ++i) segments.append(QLineF(points[i - 1], points[i]));
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.drawLines(segments.constData(), segments.size());
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(wide);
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
    if (plainPen_) {
      DrawAsPlainSegments(qpoints.constData(), count);
    } else if (HairlineStrokes()) {
      DrawAsHairlines(qpoints.constData(), count);
    } else {
      painter_.drawPolyline(qpoints.constData(), count);
    }
    return;
  }
  QVarLengthArray<QPoint, 512> qpoints(count);
  for (int i = 0; i < count; ++i) qpoints[i] = QPoint(points[i].x, points[i].y);
  painter_.drawPolyline(qpoints.constData(), count);
}

void PainterSurface::Rectangle(int left, int top, int right, int bottom) {
  if (look_ == SurfaceLook::Smooth) {
    // The fill on the grid, the outline through the middle of the edge units.
    painter_.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), painter_.brush());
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
  painter_.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), ToQColor(color));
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
