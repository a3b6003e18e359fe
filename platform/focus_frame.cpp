/*
 * One click-through overlay is moved to whichever control gets the focus. While shown, Follow
 * hears of every focus change from the application and either surrounds the new control or hides
 * the overlay. The overlay is made a sibling of its control, so both share one coordinate system,
 * and it filters the control's events to stay fitted around it.
 */
#include "platform/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace plotvane {

constexpr int kFrameWidth = 2;

class FocusFrameWidget : public QWidget {
 public:
  FocusFrameWidget() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

  void Surround(QWidget* control) {
    // The parent comes first because the geometry is relative to it. setParent also hides the
    // widget, so raise and show must follow.
    if (parentWidget() != control->parentWidget()) setParent(control->parentWidget());
    Watch(control);
    Fit();
    raise();
    show();
    update();
  }
  void Leave() {
    Watch(nullptr);
    hide();
  }
  QWidget* Control() const { return isVisible() ? control_.data() : nullptr; }

 protected:
  // The frame moves with its control: a window laid out anew (resized,
  // un-maximized) moves its controls without a change of the focus.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) Fit();
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor color = palette().color(QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(QRect(0, 0, r.width(), kFrameWidth), color);
    painter.fillRect(QRect(0, r.height() - kFrameWidth, r.width(), kFrameWidth), color);
    painter.fillRect(QRect(0, 0, kFrameWidth, r.height()), color);
    painter.fillRect(QRect(r.width() - kFrameWidth, 0, kFrameWidth, r.height()), color);
  }

 private:
  void Watch(QWidget* control) {
    if (control_ == control) return;
    if (control_) control_->removeEventFilter(this);
    control_ = control;
    if (control) control->installEventFilter(this);
  }
  void Fit() {
    // A control at 10, 10 of 80 by 20 pixels gets a frame at 8, 8 of 84 by 24.
    if (control_) setGeometry(control_->geometry().adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
  }

  QPointer<QWidget> control_;
};

TFocusFrame::TFocusFrame() = default;

TFocusFrame::~TFocusFrame() { Show(false); }

void TFocusFrame::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) {
    connection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) { Follow(now); });
    Follow(QApplication::focusWidget());
    return;
  }
  // The lambda holds this object and has no context object to end the connection, so it must be
  // cut here; the destructor relies on that.
  QObject::disconnect(connection_);
  delete widget_.data();
}

// Around a control inside a window, never around a window's whole client
// area (as wide as its window, below the menu bar if it has one).
void TFocusFrame::Follow(QWidget* focus) {
  QWidget* parent = focus ? focus->parentWidget() : nullptr;
  // The width test matters only directly inside a window: in one 400 wide, a child 400 wide counts
  // as its client area, one 380 wide as a control.
  const bool control = parent && !focus->isWindow() && !(parent->isWindow() && focus->width() >= parent->width());
  if (!control) {
    if (widget_) widget_->Leave();
    return;
  }
  // Empty at first, after hiding, and after a parent took the overlay along.
  if (!widget_) widget_ = new FocusFrameWidget;
  widget_->Surround(focus);
}

QWidget* TFocusFrame::Around() const { return widget_ ? widget_->Control() : nullptr; }

}  // namespace plotvane
