// TCheckBox: a box that the user ticks and clears; it toggles itself when
// clicked and then tells its group box (if any) and its parent.
#pragma once

#include <string>

#include "platform/control.h"

class QAbstractButton;

namespace plotvane {

class TGroupBox;

class TCheckBox : public TControl {
 public:
  TCheckBox(TWindow* parent, int id, std::string text, int x, int y, int width, int height,
            TGroupBox* group = nullptr);

  bool GetCheck() const;
  void SetCheck(bool checked);

 protected:
  TGroupBox* Group() const { return group_; }
  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string& text) override;
  std::string ReadCaption() const override;
  // Ties a freshly made button to this control: check state and clicks.
  void BindButton(QAbstractButton* button);

 private:
  QAbstractButton* Button() const;

  TGroupBox* group_;
  bool checked_ = false;
};

}  // namespace plotvane
