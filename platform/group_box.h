// TGroupBox: a framed caption around buttons. When one of its buttons is
// clicked, the group box tells its parent (under its own id) first; its
// radio buttons exclude each other.
#pragma once

#include <memory>
#include <string>

#include "platform/control.h"

class QButtonGroup;

namespace plotvane {

class TGroupBox : public TControl {
 public:
  TGroupBox(TWindow* parent, int id, std::string text, int x, int y, int width, int height);
  ~TGroupBox() override;

  // Called by its buttons when the user clicks one.
  void SelectionChanged();
  // The group that makes its radio buttons exclusive.
  QButtonGroup& RadioGroup();

 protected:
  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string& text) override;
  std::string ReadCaption() const override;

 private:
  std::unique_ptr<QButtonGroup> radioGroup_;
};

}  // namespace plotvane
