/*
 * Wraps a QGroupBox, converting its title between Windows-1252 and QString, and lends its radio
 * buttons one shared QButtonGroup.
 */
#include "platform/group_box.h"

#include <utility>

#include <QButtonGroup>
#include <QGroupBox>

#include "platform/text_codec.h"

namespace plotvane {

TGroupBox::TGroupBox(TWindow* parent, int id, std::string text, int x, int y, int width,
                     int height)
    : TControl(parent, id, std::move(text), x, y, width, height) {}

// Defined here because the unique_ptr can delete QButtonGroup only where its full type is known;
// the header merely declares it.
TGroupBox::~TGroupBox() = default;

TWindow::Widgets TGroupBox::CreateWidgets() {
  // Its radio buttons move inside it once they are made (TRadioButton).
  auto* box = new QGroupBox(ParentClientWidget());
  return Widgets{box, box};
}

void TGroupBox::ApplyCaption(const std::string& text) {
  // The cast is unchecked, so CreateWidgets must keep returning a QGroupBox.
  static_cast<QGroupBox*>(Widget())->setTitle(QStringFromWindows1252(text));
}

std::string TGroupBox::ReadCaption() const {
  return Windows1252FromQString(static_cast<QGroupBox*>(Widget())->title());
}

void TGroupBox::SelectionChanged() { NotifyParent(Notification::Clicked); }

QButtonGroup& TGroupBox::RadioGroup() {
  // Made on the first call; later calls return the same group, which has no Qt parent and dies
  // with this object.
  if (!radioGroup_) {
    radioGroup_ = std::make_unique<QButtonGroup>();
    radioGroup_->setExclusive(true);
  }
  return *radioGroup_;
}

}  // namespace plotvane
