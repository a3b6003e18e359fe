/*
 * Puts a QRadioButton where the base class would make its own button, and leaves the clearing of
 * the other buttons to Qt.
 */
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

}  // namespace plotvane
