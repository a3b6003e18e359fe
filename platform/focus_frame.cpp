#include "platform/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "platform/detail/window_access.h"

namespace plotvane {

constexpr int kFrameWidth = 2;

class FocusFrameWidget : public QWidget {
 public:
  explicit FocusFrameWidget(QWidget* client) : QWidget(client), client_(client) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    connection_ = QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    Follow(QApplication::focusWidget());
  }
  ~FocusFrameWidget() override { QObject::disconnect(connection_); }

  // Around `focus` when it is a control of the client area, hidden otherwise.
  void Follow(QWidget* focus) {
    QWidget* control = focus;
    while (control && control->parentWidget() != client_) control = control->parentWidget();
    if (!control || control == this) {
      hide();
      return;
    }
    setGeometry(control->geometry().adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
    raise();
    show();
    update();
  }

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
  QWidget* client_;
  QMetaObject::Connection connection_;
};

TFocusFrame::TFocusFrame(TWindow& window) : window_(window) {}

TFocusFrame::~TFocusFrame() { Show(false); }

void TFocusFrame::Show(bool shown) {
  shown_ = shown;
  QWidget* client = WindowAccess::Inner(window_);
  if (shown && !widget_ && client) widget_ = new FocusFrameWidget(client);
  if (!shown && widget_) {
    delete widget_;
    widget_ = nullptr;
  }
}

}  // namespace plotvane
