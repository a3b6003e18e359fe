#include "platform/graph_export.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "graph/bmp_file.h"
#include "graph/extent_surface.h"
#include "platform/painter_surface.h"

namespace plotvane {
namespace {

// The bitmap's font may be at most this wide a character: the image has
// room for 9 pixels a label character.
constexpr int kBitmapCharWidth = 9;

// The large pictures, in pixels of the PNG: the frame's side, the label
// font (which the smooth surface fits to the frame as well) and the blank margin.
// Drawing coordinates are whole units, so the vector pictures use the same
// fine grid and are given a resolution that makes them about 15 cm wide.
constexpr int kPictureFrame = 1200;
constexpr int kPictureFontPixels = kPictureFrame / 20;
constexpr int kPictureMargin = kPictureFrame / 32;
constexpr int kVectorResolution = 216;  // units an inch

FileBytes BytesOf(const QByteArray& data) { return FileBytes(data.begin(), data.end()); }

// The system's fixed-pitch font at the largest size that fits the
// bitmap's character cell, drawn without smoothing so that every pixel is
// one of the graph's colors.
QFont BitmapFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleStrategy(QFont::NoAntialias);
  for (int pixels = 16; pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(QLatin1Char('X')) <= kBitmapCharWidth) break;
  }
  return font;
}

QImage BitmapImage(Session& session) {
  QImage image(BitmapWidth(ExportLabelLength(session)), kBitmapHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(BitmapFont());
  PainterSurface surface(painter);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  DrawBitmapGraph(surface, session);
  return image;
}

QFont PictureFont() {
  QFont font = QGuiApplication::font();
  font.setPixelSize(kPictureFontPixels);
  return font;
}

void DrawPicture(DrawingSurface& surface, Session& session, PrintedEquations printed) {
  GraphView view;  // only a Screen drawing writes to it
  DrawGraph(surface, PlotDevice::Printer, 0, kPictureFrame, kPictureFrame, 0, session, view, printed);
}

// Where a large picture's drawing lands: its size with the margins, and
// the shift that puts the drawing inside them.
struct PictureLayout {
  QSize size;
  QPointF shift;
};

PictureLayout MeasurePicture(Session& session, PrintedEquations printed) {
  QImage standIn(1, 1, QImage::Format_RGB32);
  QPainter painter(&standIn);
  painter.setFont(PictureFont());
  PainterSurface painterSurface(painter, SurfaceLook::Smooth);
  ExtentSurface extent(painterSurface);
  DrawPicture(extent, session, printed);
  const SurfaceRect box = extent.Empty() ? SurfaceRect{0, 0, kPictureFrame, kPictureFrame} : extent.Extent();
  return PictureLayout{QSize(box.right - box.left + 2 * kPictureMargin, box.bottom - box.top + 2 * kPictureMargin),
                       QPointF(kPictureMargin - box.left, kPictureMargin - box.top)};
}

// Draws the large picture with `painter`, antialiased, on a white page of
// `layout.size` logical units.
void PaintPicture(QPainter& painter, const PictureLayout& layout, Session& session, PrintedEquations printed) {
  painter.fillRect(QRect(QPoint(0, 0), layout.size), Qt::white);
  painter.translate(layout.shift);
  painter.setFont(PictureFont());
  PainterSurface painterSurface(painter, SurfaceLook::Smooth);
  ExtentSurface surface(painterSurface);  // answers as a full-color page
  DrawPicture(surface, session, printed);
}

}  // namespace

FileBytes GraphBitmapBmp(Session& session) {
  const QImage image = BitmapImage(session);
  std::vector<Rgb> pixels;
  pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      pixels.push_back(Rgb{static_cast<std::uint8_t>(qRed(line[x])), static_cast<std::uint8_t>(qGreen(line[x])),
                           static_cast<std::uint8_t>(qBlue(line[x]))});
    }
  }
  return BitmapFileFromPixels(pixels, image.width(), image.height());
}

FileBytes GraphBitmapPng(Session& session) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  BitmapImage(session).save(&buffer, "PNG");
  return BytesOf(data);
}

FileBytes GraphPng(Session& session, PrintedEquations printed) {
  const PictureLayout layout = MeasurePicture(session, printed);
  QImage image(layout.size, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintPicture(painter, layout, session, printed);
  }
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return BytesOf(data);
}

FileBytes GraphSvg(Session& session, PrintedEquations printed) {
  const PictureLayout layout = MeasurePicture(session, printed);
  QByteArray data;
  QBuffer buffer(&data);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(layout.size);
  generator.setViewBox(QRect(QPoint(0, 0), layout.size));
  generator.setResolution(kVectorResolution);
  generator.setTitle(QStringLiteral("Plotvane graph"));
  {
    QPainter painter(&generator);
    PaintPicture(painter, layout, session, printed);
  }
  return BytesOf(data);
}

FileBytes GraphPdf(Session& session, PrintedEquations printed) {
  const PictureLayout layout = MeasurePicture(session, printed);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kVectorResolution);
    const QSizeF inches = QSizeF(layout.size) / kVectorResolution;
    writer.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Plotvane graph"));
    QPainter painter(&writer);
    PaintPicture(painter, layout, session, printed);
  }
  return BytesOf(data);
}

std::vector<std::uint8_t> QtGraphPictures::Draw(GraphFileFormat format, Session& session, PrintedEquations printed) {
  application_.Ensure();
  return GraphFile(format, session, printed);
}

FileBytes GraphFile(GraphFileFormat format, Session& session, PrintedEquations printed) {
  switch (format) {
    case GraphFileFormat::Bmp:
      return GraphBitmapBmp(session);
    case GraphFileFormat::Wmf:
      return RecordGraphMetafile(session);
    case GraphFileFormat::Png:
      return GraphPng(session, printed);
    case GraphFileFormat::Svg:
      return GraphSvg(session, printed);
    case GraphFileFormat::Pdf:
      return GraphPdf(session, printed);
  }
  return {};
}

FileWriteResult WriteGraphFile(const std::string& path, GraphFileFormat format, Session& session,
                               PrintedEquations printed) {
  return WriteFileAtomically(path, GraphFile(format, session, printed));
}

}  // namespace plotvane
