#include "platform/detail/button_widget.h"

#include <QPainter>
#include <QPen>

#include "platform/button.h"
#include "platform/detail/window_access.h"

namespace plotvane {

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {}

void ButtonWidget::paintEvent(QPaintEvent* event) {
  auto* button = dynamic_cast<TButton*>(WindowAccess::Owner(this));
  if (!button || !button->IsOwnerDrawn()) {
    QPushButton::paintEvent(event);
    // The style shows the focus only after a Tab of its own; the program
    // moves the focus itself, so the frame is drawn here whenever it has it.
    if (hasFocus()) {
      QPainter painter(this);
      QPen frame(palette().color(QPalette::Highlight), 2, Qt::DotLine);
      painter.setPen(frame);
      painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
    return;
  }
  QPainter painter(this);
  button->DrawItem(painter, TRect{0, 0, width(), height()}, hasFocus(), isDown());
}

}  // namespace plotvane
