#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/text_codec.h"
#include "platform/window.h"

namespace plotvane {

int MessageBox(TWindow* owner, const std::string& text, const std::string& caption,
               MessageBoxButtons buttons) {
  QWidget* ownerWidget = owner && owner->Widget() ? owner->Widget()->window() : nullptr;
  const bool yesNo = buttons == MessageBoxButtons::YesNo;
  QMessageBox box(QMessageBox::NoIcon, QStringFromWindows1252(caption),
                  QStringFromWindows1252(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, ownerWidget);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  // Shown during long work, the box still gets the arrow.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int pressed = box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  if (!yesNo) return kIdOk;
  return pressed == QMessageBox::Yes ? kIdYes : kIdNo;
}

}  // namespace plotvane
