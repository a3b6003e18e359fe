/*
 * Qt events that reach a frame or a client area become calls of the bound TWindow's handlers,
 * through WindowAccess. The owner is looked up anew for each event; where none is bound, the event
 * is left to Qt or has no further effect. Painting converts to the window's own units when its
 * scale is not 1, while mouse positions and sizes go out in widget pixels.
 */
#include "platform/detail/window_widgets.h"

#include <cmath>

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QVBoxLayout>

#include "platform/detail/window_access.h"
#include "platform/window.h"

namespace plotvane {

FrameWidget::FrameWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
  event->ignore();  // the window decides, and destroys the frame itself
  if (TWindow* window = WindowAccess::Owner(this)) WindowAccess::Close(*window);
}

void FrameWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (TWindow* window = WindowAccess::Owner(this)) WindowAccess::Move(*window);
}

DialogFrameWidget::DialogFrameWidget(QWidget* parent) : QDialog(parent) {}

void DialogFrameWidget::reject() {
  // QDialog::reject would hide the dialog and end its exec loop at once, so it runs only when
  // there is no window to decide.
  if (TWindow* window = WindowAccess::Owner(this))
    WindowAccess::Close(*window);
  else
    QDialog::reject();
}

ClientWidget::ClientWidget(QWidget* frame) : QWidget(frame) {
  // Clicks do not take the focus from a control, as with the program's
  // windows elsewhere; SetFocus still can give it.
  setFocusPolicy(Qt::NoFocus);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  TWindow* window = WindowAccess::Owner(this);
  if (!window) return;
  QPainter painter(this);
  const QRect area = event->rect();
  const double scale = window->ContentScale();
  if (scale == 1) {
    // QRect's right() is the last pixel inside, TRect's is exclusive: 10 pixels from 0 have
    // right() 9 and go out as 0 to 10.
    WindowAccess::Paint(*window, painter, TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    return;
  }
  // The window paints in its own units; its text stays the size of the
  // controls' text.
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  QFont font = this->font();
  // The painter's scale enlarges text as well, so the font is divided by it: 12 points at scale
  // 1.5 are set as 8. A font sized in pixels has no point size and is converted first, 16 pixels
  // at 96 DPI giving 12 points.
  const double points = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / logicalDpiY() : font.pointSizeF();
  font.setPointSizeF(points / scale);
  painter.setFont(font);
  // Rounded outward so that no partly covered unit stays unpainted: at scale 1.5, pixels 10 to 20
  // are 6.67 to 13.33 and go out as 6 to 15.
  const QRectF own = painter.transform().inverted().mapRect(QRectF(area));
  WindowAccess::Paint(*window, painter,
                      TRect{static_cast<int>(own.left()), static_cast<int>(own.top()),
                            static_cast<int>(std::ceil(own.right())) + 1, static_cast<int>(std::ceil(own.bottom())) + 1});
}

namespace {

// Hands the position of a left-button event to the window's handler;
// false for the other buttons, which Qt handles.
bool ToLeftButtonHandler(const QObject* widget, const QMouseEvent* event, void (*handler)(TWindow&, int, int)) {
  TWindow* window = WindowAccess::Owner(widget);
  if (!window || event->button() != Qt::LeftButton) return false;
  const QPoint at = event->position().toPoint();
  handler(*window, at.x(), at.y());
  return true;
}

}  // namespace

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  if (!ToLeftButtonHandler(this, event, WindowAccess::LButtonDown)) QWidget::mousePressEvent(event);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!ToLeftButtonHandler(this, event, WindowAccess::LButtonUp)) QWidget::mouseReleaseEvent(event);
}

// Qt sends this in place of the second press, so a window sees down, up, double click, up.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!ToLeftButtonHandler(this, event, WindowAccess::LButtonDblClk)) QWidget::mouseDoubleClickEvent(event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
  if (TWindow* window = WindowAccess::Owner(this)) {
    const QPoint at = event->position().toPoint();
    WindowAccess::MouseMove(*window, at.x(), at.y(), event->buttons().testFlag(Qt::LeftButton));
    return;
  }
  QWidget::mouseMoveEvent(event);
}

void ClientWidget::wheelEvent(QWheelEvent* event) {
  TWindow* window = WindowAccess::Owner(this);
  const int delta = event->angleDelta().y();
  if (window && delta != 0) {
    const QPoint at = event->position().toPoint();
    WindowAccess::MouseWheel(*window, at.x(), at.y(), delta);
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (TWindow* window = WindowAccess::Owner(this)) WindowAccess::Size(*window, width(), height());
}

ClientWidget* AddClientWidget(QWidget* frame) {
  // The frame owns both objects through Qt's parenting. A widget takes only one layout, so call
  // this at most once for a frame.
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* client = new ClientWidget(frame);
  layout->addWidget(client);
  return client;
}

}  // namespace plotvane
