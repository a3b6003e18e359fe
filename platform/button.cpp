/*
 * Wraps a QPushButton as a control. A default style set before the widget exists is stored and
 * applied at creation, and afterwards the widget itself answers for it; Click and the state for
 * readers do nothing until then. A press, by the user or by Click, arrives as Qt's clicked signal
 * and leaves as a Clicked notification.
 */
#include "platform/button.h"

#include <utility>

#include "platform/detail/button_widget.h"
#include "platform/text_codec.h"

namespace plotvane {

TButton::TButton(TWindow* parent, int id, std::string text, int x, int y, int width,
                 int height, bool isDefault)
    : TControl(parent, id, std::move(text), x, y, width, height), defaultStyle_(isDefault) {
  SetTabStop(true);
  if (isDefault) parent->SetDefaultId(id);
}

TWindow::Widgets TButton::CreateWidgets() {
  auto* button = new ButtonWidget(ParentClientWidget());
  button->setDefault(defaultStyle_);
  QObject::connect(button, &QPushButton::clicked, [this] { Notify(Notification::Clicked); });
  return Widgets{button, button};
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

void TButton::ApplyCaption(const std::string& text) {
  Button()->setText(QStringFromWindows1252(text));
}

std::string TButton::ReadCaption() const { return Windows1252FromQString(Button()->text()); }

void TButton::SetDefaultStyle(bool isDefault) {
  defaultStyle_ = isDefault;
  if (IsCreated()) Button()->setDefault(isDefault);
}

bool TButton::HasDefaultStyle() const { return IsCreated() ? Button()->isDefault() : defaultStyle_; }

void TButton::Click() {
  if (IsCreated()) Button()->click();
}

void TButton::SetSelectedForReaders(bool selected) {
  if (!IsCreated()) return;
  // Qt ignores setChecked on a button that is not checkable, so this comes first.
  Button()->setCheckable(true);
  Button()->setChecked(selected);
}

void TButton::SetOwnerDrawn(bool ownerDrawn) {
  ownerDrawn_ = ownerDrawn;
  if (IsCreated()) Button()->update();
}

}  // namespace plotvane
