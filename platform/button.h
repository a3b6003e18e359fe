// TButton: a push button; the default button of a window is pressed by Enter
// under dialog-style keyboard handling. An owner-drawn button paints itself.
#pragma once

#include <string>

#include "platform/control.h"

class QPainter;
class QPushButton;

namespace plotvane {

class TButton : public TControl {
 public:
  // A default button also becomes its parent's default id.
  TButton(TWindow* parent, int id, std::string text, int x, int y, int width, int height,
          bool isDefault = false);

  // The look of the default button; the window's default id is separate
  // (TWindow::SetDefaultId).
  void SetDefaultStyle(bool isDefault);
  bool HasDefaultStyle() const;
  // Presses the button as a click would (nothing when it is disabled).
  void Click();
  // Marks the button as the chosen one of its kind (a color) for assistive
  // technology: it reads as a pressed toggle button.
  void SetSelectedForReaders(bool selected);
  bool IsOwnerDrawn() const { return ownerDrawn_; }

 protected:
  // An owner-drawn button calls DrawItem for every repaint: the whole item,
  // a change of focus and a change of pressed state alike.
  void SetOwnerDrawn(bool ownerDrawn);
  virtual void DrawItem(QPainter& painter, const TRect& item, bool hasFocus, bool pressed) {}

  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string& text) override;
  std::string ReadCaption() const override;

 private:
  friend class ButtonWidget;
  QPushButton* Button() const;

  bool defaultStyle_;
  bool ownerDrawn_ = false;
};

}  // namespace plotvane
