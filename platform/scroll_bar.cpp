#include "platform/scroll_bar.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/detail/accessible_value.h"

namespace plotvane {
namespace {

// Qt's scroll bar repeats an arrow until it sees the button's release, and
// a release can be lost: the busy time of the step throws away the input
// that queued up meanwhile. So a press is one step, and every repeat first
// asks whether the button is really still held; the repeat also ends when
// the window loses the focus or a modal box opens.
class HeldArrowsScrollBar final : public QScrollBar {
 public:
  HeldArrowsScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    held_ = event->button() == Qt::LeftButton;
    QScrollBar::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    held_ = false;
    QScrollBar::mouseReleaseEvent(event);
  }
  void timerEvent(QTimerEvent* event) override {
    if (repeatAction() != SliderNoAction && !StillHeld()) {
      StopRepeat();
      return;
    }
    QScrollBar::timerEvent(event);
  }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopRepeat();
    QScrollBar::changeEvent(event);
  }
  void hideEvent(QHideEvent* event) override {
    StopRepeat();
    QScrollBar::hideEvent(event);
  }

 private:
  bool StillHeld() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return held_ && (QGuiApplication::mouseButtons() & Qt::LeftButton) && isActiveWindow() &&
           (!modal || modal == window());
  }
  // As the lost release would have done: the arrow comes up, the repeat ends.
  void StopRepeat() {
    held_ = false;
    if (repeatAction() == SliderNoAction) return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), mapToGlobal(QPointF(-1, -1)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
    setRepeatAction(SliderNoAction);
  }

  bool held_ = false;
};

}  // namespace

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int width, int height,
                       bool vertical)
    : TControl(parent, id, {}, x, y, width, height), vertical_(vertical) {}

QAbstractSlider* TScrollBar::MakeBar(QWidget* parent) {
  return new HeldArrowsScrollBar(vertical_ ? Qt::Vertical : Qt::Horizontal, parent);
}

TWindow::Widgets TScrollBar::CreateWidgets() {
  QAbstractSlider* bar = MakeBar(ParentClientWidget());
  MarkAccessibleValue(bar);
  bar->setRange(minimum_, maximum_);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(position_);
  QObject::connect(bar, &QAbstractSlider::valueChanged, [this](int value) {
    position_ = value;
    if (!settingPosition_) Notify(Notification::Scrolled);
  });
  return Widgets{bar, bar};
}

QAbstractSlider* TScrollBar::Bar() const { return static_cast<QAbstractSlider*>(Widget()); }

void TScrollBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  position_ = std::clamp(position_, minimum_, maximum_);
  if (!IsCreated()) return;
  settingPosition_ = true;
  Bar()->setRange(minimum_, maximum_);
  settingPosition_ = false;
}

int TScrollBar::GetPosition() const { return IsCreated() ? Bar()->value() : position_; }

void TScrollBar::SetPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  if (!IsCreated()) return;
  settingPosition_ = true;
  Bar()->setValue(position_);
  settingPosition_ = false;
}

void TScrollBar::Page(int direction) {
  if (QAbstractSlider* bar = Bar()) {
    bar->triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
  }
}

}  // namespace plotvane
