// The push button behind a TButton; an owner-drawn one lets the TButton paint.
#pragma once

#include <QPushButton>

namespace plotvane {

class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace plotvane
