#include "platform/scroll_bar.h"

#include <algorithm>

#include <QScrollBar>

namespace plotvane {

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int width, int height,
                       bool vertical)
    : TControl(parent, id, {}, x, y, width, height), vertical_(vertical) {}

TWindow::Widgets TScrollBar::CreateWidgets() {
  auto* bar = new QScrollBar(vertical_ ? Qt::Vertical : Qt::Horizontal, ParentClientWidget());
  bar->setRange(minimum_, maximum_);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(position_);
  QObject::connect(bar, &QScrollBar::valueChanged, [this](int value) {
    position_ = value;
    if (!settingPosition_) Notify(Notification::Scrolled);
  });
  return Widgets{bar, bar};
}

QScrollBar* TScrollBar::Bar() const { return static_cast<QScrollBar*>(Widget()); }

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

}  // namespace plotvane
