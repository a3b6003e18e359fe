// TScrollBar: a scroll bar whose position the user moves with its arrows
// (by 1) or its shaft (by 10); each move tells the parent.
#pragma once

#include "platform/control.h"

class QAbstractSlider;
class QWidget;

namespace plotvane {

class TScrollBar : public TControl {
 public:
  TScrollBar(TWindow* parent, int id, int x, int y, int width, int height, bool vertical = true);

  void SetRange(int minimum, int maximum);  // 0 .. 100 at first
  int GetPosition() const;
  // Moves the thumb without telling the parent.
  void SetPosition(int position);

 protected:
  // The widget with the thumb: a scroll bar here, a slider in TTrackBar.
  virtual QAbstractSlider* MakeBar(QWidget* parent);
  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string&) override {}
  std::string ReadCaption() const override { return {}; }

 private:
  QAbstractSlider* Bar() const;

  bool vertical_;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  bool settingPosition_ = false;
};

}  // namespace plotvane
