// TTrackBar: a horizontal slider with a thumb the user drags (or moves
// with the arrow keys and Page Up / Page Down); each move tells the parent.
#pragma once

#include "platform/control.h"

class QSlider;

namespace plotvane {

class TTrackBar : public TControl {
 public:
  TTrackBar(TWindow* parent, int id, int x, int y, int width, int height);

  void SetRange(int minimum, int maximum);  // 0 .. 100 at first
  int GetPosition() const;
  // Moves the thumb without telling the parent.
  void SetPosition(int position);

 protected:
  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string&) override {}
  std::string ReadCaption() const override { return {}; }

 private:
  QSlider* Slider() const;

  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  bool settingPosition_ = false;
};

}  // namespace plotvane
