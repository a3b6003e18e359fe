#include "platform/readable_text.h"

#include <QAccessible>
#include <QLabel>
#include <QPalette>

namespace plotvane {

TReadableText::TReadableText(TWindow* parent, int x, int y, int width, int height)
    : TStatic(parent, 0, {}, x, y, width, height) {}

TWindow::Widgets TReadableText::CreateWidgets() {
  const Widgets widgets = TStatic::CreateWidgets();
  QWidget* label = widgets.outer;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::transparent);  // the window paints the text
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return widgets;
}

void TReadableText::SetupWindow() {
  // Nothing of the label hides what the window paints under it.
  Widget()->setAutoFillBackground(false);
}

void TReadableText::Announce() {
  if (!Widget()) return;
  // The window's description is what a reader says after its title when
  // the window comes up; the alert makes it speak at once.
  QWidget* window = Widget()->window();
  window->setAccessibleDescription(static_cast<QLabel*>(Widget())->text());
  QAccessibleEvent alert(window, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace plotvane
