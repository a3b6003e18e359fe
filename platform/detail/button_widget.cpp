#include "platform/detail/button_widget.h"

#include <QPainter>

#include "platform/button.h"
#include "platform/detail/window_access.h"

namespace plotvane {

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {}

void ButtonWidget::paintEvent(QPaintEvent* event) {
  auto* button = dynamic_cast<TButton*>(WindowAccess::Owner(this));
  if (!button || !button->IsOwnerDrawn()) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  button->DrawItem(painter, TRect{0, 0, width(), height()}, hasFocus(), isDown());
}

}  // namespace plotvane
