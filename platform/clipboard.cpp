/*
 * Converts between Windows-1252 text and Qt's strings at the clipboard's edge, and offers one
 * picture in several formats at once.
 */
#include "platform/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/text_codec.h"

namespace plotvane {

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QStringFromWindows1252(text));
}

std::string ClipboardText() {
  return Windows1252FromQString(QGuiApplication::clipboard()->text());
}

namespace {

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
  // This constructor copies the data, so the result does not depend on the vector's lifetime.
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

void SetClipboardPicture(const std::vector<std::uint8_t>& png, const std::vector<std::uint8_t>& metafile) {
  auto* data = new QMimeData;  // the clipboard takes it over
  // A PNG that cannot be decoded gives a null image here, while its raw bytes are still offered
  // below.
  data->setImageData(QImage::fromData(Bytes(png), "PNG"));
  data->setData(QStringLiteral("image/png"), Bytes(png));
  data->setData(QString::fromLatin1(kMetafileMimeType), Bytes(metafile));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace plotvane
