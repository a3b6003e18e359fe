// A clear frame around the control that has the keyboard focus: 2 pixels
// in the system's highlight color, just outside the control, so that the
// focus can be followed from the back of a classroom. One frame follows
// the focus into every window of the program: the main window, the tool
// windows, the dialogs and the message boxes.
#pragma once

#include <QPointer>

class QWidget;

namespace plotvane {

class FocusFrameWidget;

class TFocusFrame {
 public:
  TFocusFrame();
  ~TFocusFrame();

  void Show(bool shown);
  bool IsShown() const { return shown_; }
  // The control the frame is drawn around now; none while it is hidden or
  // no control has the focus.
  QWidget* Around() const;

 private:
  bool shown_ = false;
  // A child of the focused control's parent: that parent can take it along
  // when it is destroyed.
  QPointer<FocusFrameWidget> widget_;
  QMetaObject::Connection connection_;
  void Follow(QWidget* focus);
};

}  // namespace plotvane
