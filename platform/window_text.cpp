/*
 * Paints Windows-1252 text onto a window through Qt; the two public functions settle only the box
 * and the alignment flags, and a shared helper converts the text and draws it.
 */
#include "platform/window_text.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "platform/text_codec.h"

namespace plotvane {
namespace {

void DrawText(QPainter& painter, const QRect& box, int flags, const std::string& text) {
  // Save and restore keep the pen and background mode set here out of the caller's later drawing.
  painter.save();
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(QApplication::palette().color(QPalette::WindowText));
  painter.drawText(box, flags, QStringFromWindows1252(text));
  painter.restore();
}

}  // namespace

void DrawWindowText(QPainter& painter, int x, int y, const std::string& text) {
  const QFontMetrics metrics(painter.font());
  // The width is measured on the converted text, the same string that is drawn.
  const QRect box(x, y, metrics.horizontalAdvance(QStringFromWindows1252(text)) + 1,
                  metrics.height());
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void DrawWrappedText(QPainter& painter, const TRect& box, const std::string& text) {
  DrawText(painter, QRect(box.left, box.top, box.Width(), box.Height()),
           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

}  // namespace plotvane
