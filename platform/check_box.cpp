#include "platform/check_box.h"

#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

#include "platform/group_box.h"
#include "platform/text_codec.h"

namespace plotvane {

TCheckBox::TCheckBox(TWindow* parent, int id, std::string text, int x, int y, int width,
                     int height, TGroupBox* group)
    : TControl(parent, id, std::move(text), x, y, width, height), group_(group) {
  SetTabStop(true);
}

TWindow::Widgets TCheckBox::CreateWidgets() {
  auto* box = new QCheckBox(ParentClientWidget());
  BindButton(box);
  return Widgets{box, box};
}

// The program acts on the box's new state, whatever set it: a click, the
// space bar, or a screen reader's or voice control's action, which toggles
// the box without a click. A radio button tells when it becomes checked
// (the one it replaces says nothing); a change the program makes itself
// with SetCheck tells nobody.
void TCheckBox::BindButton(QAbstractButton* button) {
  button->setChecked(checked_);
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  QObject::connect(button, &QAbstractButton::toggled, [this, radio](bool checked) {
    if (settingCheck_ || (radio && !checked)) return;
    auto alive = LifeToken();
    if (group_) group_->SelectionChanged();
    if (!alive.expired()) Notify(Notification::Clicked);
  });
}

QAbstractButton* TCheckBox::Button() const { return static_cast<QAbstractButton*>(Widget()); }

void TCheckBox::ApplyCaption(const std::string& text) {
  Button()->setText(QStringFromWindows1252(text));
}

std::string TCheckBox::ReadCaption() const { return Windows1252FromQString(Button()->text()); }

// User clicks do not update checked_, so the button answers once it exists.
bool TCheckBox::GetCheck() const { return IsCreated() ? Button()->isChecked() : checked_; }

void TCheckBox::SetCheck(bool checked) {
  checked_ = checked;
  if (!IsCreated()) return;
  QAbstractButton* button = Button();
  const bool setting = settingCheck_;
  settingCheck_ = true;
  SetButtonCheck(button, checked);
  settingCheck_ = setting;
}

void TCheckBox::SetButtonCheck(QAbstractButton* button, bool checked) {
  if (checked) {
    button->setChecked(true);
    return;
  }
  // Qt keeps one radio button of a group checked; the program may clear all.
  QButtonGroup* group = button->group();
  const bool groupExclusive = group && group->exclusive();
  const bool autoExclusive = button->autoExclusive();
  if (group) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  if (group) group->setExclusive(groupExclusive);
  button->setAutoExclusive(autoExclusive);
}

}  // namespace plotvane
