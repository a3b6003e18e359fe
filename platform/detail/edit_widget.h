// The line edit behind a TEdit: keeps its selection when the focus leaves,
// undoes on Alt+Backspace and reports the loss of focus.
#pragma once

#include <QLineEdit>

namespace plotvane {

class EditWidget : public QLineEdit {
 public:
  explicit EditWidget(QWidget* parent);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace plotvane
