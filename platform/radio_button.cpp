#include "platform/radio_button.h"

#include <utility>

#include <QButtonGroup>
#include <QRadioButton>

#include "platform/group_box.h"

namespace plotvane {

TRadioButton::TRadioButton(TWindow* parent, int id, std::string text, int x, int y, int width,
                           int height, TGroupBox* group)
    : TCheckBox(parent, id, std::move(text), x, y, width, height, group) {}

TWindow::Widgets TRadioButton::CreateWidgets() {
  auto* radio = new QRadioButton(ParentClientWidget());
  // Without a group box no button group is needed: Qt makes radio buttons with the same parent
  // widget exclusive.
  if (Group()) Group()->RadioGroup().addButton(radio);
  BindButton(radio);
  return Widgets{radio, radio};
}

// Placed where the window's layout says, the button then moves into its
// group box's frame at the same place on the screen, so that the box holds
// it for assistive technology (a screen reader names the group of the
// choices).
void TRadioButton::SetupWindow() {
  TCheckBox::SetupWindow();
  QWidget* box = Group() ? Group()->Widget() : nullptr;
  QWidget* radio = Widget();
  if (!box || !radio || radio->parentWidget() == box) return;
  const QPoint at = box->mapFromGlobal(radio->mapToGlobal(QPoint(0, 0)));
  const bool hidden = radio->isHidden();
  radio->setParent(box);
  radio->move(at);
  radio->setAutoFillBackground(false);  // on the box's own ground
  radio->setVisible(!hidden);
}

}  // namespace plotvane
