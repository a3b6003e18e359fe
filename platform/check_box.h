// TCheckBox: a box that the user ticks and clears; whenever its state
// changes (a click, a key, an accessibility action) it tells its group box
// (if any) and its parent.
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
  static void SetButtonCheck(QAbstractButton* button, bool checked);

  TGroupBox* group_;
  bool checked_ = false;
  bool settingCheck_ = false;  // SetCheck is at work: no notification
};

}  // namespace plotvane
