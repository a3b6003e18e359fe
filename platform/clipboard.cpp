#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text_codec.h"

namespace plotvane {

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QStringFromWindows1252(text));
}

std::string ClipboardText() {
  return Windows1252FromQString(QGuiApplication::clipboard()->text());
}

}  // namespace plotvane
