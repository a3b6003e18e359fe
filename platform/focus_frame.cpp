/*
 * Keeps one overlay widget around the control that has the focus. While the frame is switched on,
 * the application's focusChanged signal drives Follow, which either moves the overlay to the new
 * control or hides it.
 */
#include "platform/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace plotvane {

constexpr int kFrameWidth = 2;

class FocusFrameWidget : public QWidget {
 public:
  FocusFrameWidget() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The middle is never painted, so without this the background could cover the control beneath.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

  void Surround(QWidget* control) {
    // As a sibling the frame shares the control's coordinates: a control at (10, 20) sized 100 x
    // 24 gets a frame at (8, 18) sized 104 x 28. setParent hides the widget, hence the show below.
    if (parentWidget() != control->parentWidget()) setParent(control->parentWidget());
    control_ = control;
    setGeometry(control->geometry().adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
    raise();
    show();
    update();
  }
  void Leave() {
    control_ = nullptr;
    hide();
  }
  QWidget* Control() const { return isVisible() ? control_.data() : nullptr; }

 protected:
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
  QPointer<QWidget> control_;
};

TFocusFrame::TFocusFrame() = default;

TFocusFrame::~TFocusFrame() { Show(false); }

void TFocusFrame::Show(bool shown) {
  // Keeps a repeated call from connecting a second time.
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) {
    connection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) { Follow(now); });
    // The signal reports only later changes, so the present focus is taken up here.
    Follow(QApplication::focusWidget());
    return;
  }
  QObject::disconnect(connection_);
  delete widget_.data();
}

// Around a control inside a window, never around a window's whole client
// area (as wide as its window, below the menu bar if it has one).
void TFocusFrame::Follow(QWidget* focus) {
  QWidget* parent = focus ? focus->parentWidget() : nullptr;
  const bool control = parent && !focus->isWindow() && !(parent->isWindow() && focus->width() >= parent->width());
  if (!control) {
    if (widget_) widget_->Leave();
    return;
  }
  // Null at first use, and again after the overlay was destroyed with its parent.
  if (!widget_) widget_ = new FocusFrameWidget;
  widget_->Surround(focus);
}

QWidget* TFocusFrame::Around() const { return widget_ ? widget_->Control() : nullptr; }

}  // namespace plotvane
