// TScrollBar: a scroll bar whose position the user moves with its arrows
// (by 1) or its shaft (by 10); each move tells the parent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/control.h"

class QAbstractSlider;
class QWidget;

namespace plotvane {

// The number a bar stands for, as assistive technology reads it.
struct AccessibleValue {
  double value = 0;
  double minimum = 0;
  double maximum = 0;
  double step = 0;   // from one thumb position to the next; 0: it cannot be set
  std::string text;  // as the program writes the number (Windows-1252)
};

class TScrollBar : public TControl {
 public:
  TScrollBar(TWindow* parent, int id, int x, int y, int width, int height, bool vertical = true);

  void SetRange(int minimum, int maximum);  // 0 .. 100 at first
  int GetPosition() const;
  // Moves the thumb without telling the parent.
  void SetPosition(int position);
  // Where a screen reader's value comes from, asked each time it reads;
  // without one it reads the thumb's position.
  void SetValueForReaders(std::function<AccessibleValue()> source) { valueSource_ = std::move(source); }
  std::optional<AccessibleValue> ValueForReaders() const {
    if (!valueSource_) return std::nullopt;
    return valueSource_();
  }
  // Moves the thumb one page (10) up (+1) or down (-1), as a click into
  // the shaft or Page Up and Page Down do, and tells the parent.
  void Page(int direction);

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
  std::function<AccessibleValue()> valueSource_;
};

}  // namespace plotvane
