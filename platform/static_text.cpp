/*
 * Shows a caption in a QLabel that wraps and starts at the top left; text crosses between
 * Windows-1252 and Qt's strings on each write and read.
 */
#include "platform/static_text.h"

#include <utility>

#include <QLabel>

#include "platform/text_codec.h"

namespace plotvane {

TStatic::TStatic(TWindow* parent, int id, std::string text, int x, int y, int width, int height)
    : TControl(parent, id, std::move(text), x, y, width, height) {}

TWindow::Widgets TStatic::CreateWidgets() {
  auto* label = new QLabel(ParentClientWidget());
  // Otherwise Qt guesses the format, and a text that looks like markup would lose its angle
  // brackets.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return Widgets{label, label};
}

void TStatic::ApplyCaption(const std::string& text) {
  static_cast<QLabel*>(Widget())->setText(QStringFromWindows1252(text));
}

std::string TStatic::ReadCaption() const {
  return Windows1252FromQString(static_cast<QLabel*>(Widget())->text());
}

}  // namespace plotvane
