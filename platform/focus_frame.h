// A clear frame around the control that has the keyboard focus: 2 pixels
// in the system's highlight color, just outside the control, so that the
// focus can be followed from the back of a classroom.
#pragma once

#include <memory>

namespace plotvane {

class TWindow;
class FocusFrameWidget;

class TFocusFrame {
 public:
  // Follows the focus among the controls of `window` (once it is created).
  explicit TFocusFrame(TWindow& window);
  ~TFocusFrame();

  void Show(bool shown);
  bool IsShown() const { return shown_; }

 private:
  TWindow& window_;
  bool shown_ = false;
  FocusFrameWidget* widget_ = nullptr;  // a child of the window's client area
};

}  // namespace plotvane
