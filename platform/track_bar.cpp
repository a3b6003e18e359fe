#include "platform/track_bar.h"

#include <algorithm>

#include <QSlider>

namespace plotvane {

TTrackBar::TTrackBar(TWindow* parent, int id, int x, int y, int width, int height)
    : TControl(parent, id, {}, x, y, width, height) {}

TWindow::Widgets TTrackBar::CreateWidgets() {
  auto* slider = new QSlider(Qt::Horizontal, ParentClientWidget());
  slider->setRange(minimum_, maximum_);
  slider->setSingleStep(1);
  slider->setPageStep(10);
  slider->setValue(position_);
  QObject::connect(slider, &QSlider::valueChanged, [this](int value) {
    position_ = value;
    if (!settingPosition_) Notify(Notification::Scrolled);
  });
  return Widgets{slider, slider};
}

QSlider* TTrackBar::Slider() const { return static_cast<QSlider*>(Widget()); }

void TTrackBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  position_ = std::clamp(position_, minimum_, maximum_);
  if (!IsCreated()) return;
  settingPosition_ = true;
  Slider()->setRange(minimum_, maximum_);
  Slider()->setPageStep(std::max(1, (maximum_ - minimum_) / 10));
  settingPosition_ = false;
}

int TTrackBar::GetPosition() const { return IsCreated() ? Slider()->value() : position_; }

void TTrackBar::SetPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  if (!IsCreated()) return;
  settingPosition_ = true;
  Slider()->setValue(position_);
  settingPosition_ = false;
}

}  // namespace plotvane
