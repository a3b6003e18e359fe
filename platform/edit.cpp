/*
 * Wraps a Qt line edit as a control whose text is Windows-1252 and whose positions count
 * characters. Changes reach the parent as Changed notifications, and modified_ records those that
 * did not come from setting the whole text. Until the widget exists, the selection and editing
 * calls do nothing.
 */
#include "platform/edit.h"

#include <algorithm>
#include <utility>

#include "platform/detail/edit_widget.h"
#include "platform/text_codec.h"

namespace plotvane {

TEdit::TEdit(TWindow* parent, int id, std::string text, int x, int y, int width, int height,
             int textLength)
    : TControl(parent, id, std::move(text), x, y, width, height), textLength_(textLength) {
  SetTabStop(true);
}

TWindow::Widgets TEdit::CreateWidgets() {
  auto* edit = new EditWidget(ParentClientWidget());
  // The limit is one less than textLength_: 21 lets 20 characters in. Zero or less keeps Qt's own
  // limit.
  if (textLength_ > 0) edit->setMaxLength(textLength_ - 1);
  // The first text is no change to tell about.
  edit->setText(QStringFromWindows1252(GetCaption()));
  QObject::connect(edit, &QLineEdit::textChanged, [this] {
    if (!settingText_) modified_ = true;
    Notify(Notification::Changed);
  });
  return Widgets{edit, edit};
}

QLineEdit* TEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }

void TEdit::ApplyCaption(const std::string& text) {
  // textChanged fires inside setText, so the flag is up when the handler runs: Changed is still
  // sent, but modified_ is left alone.
  settingText_ = true;
  Edit()->setText(QStringFromWindows1252(text));
  settingText_ = false;
}

std::string TEdit::ReadCaption() const { return Windows1252FromQString(Edit()->text()); }

std::string TEdit::Text() const { return GetCaption(); }

void TEdit::SetText(const std::string& text) {
  SetCaption(text);
  modified_ = false;
}

int TEdit::TextLength() const { return static_cast<int>(Text().size()); }

void TEdit::GetSelection(int& start, int& end) const {
  if (!IsCreated()) {
    start = end = 0;
    return;
  }
  const QLineEdit* edit = Edit();
  const QString text = edit->text();
  int from = edit->cursorPosition();
  int to = from;
  if (edit->hasSelectedText()) {
    from = edit->selectionStart();
    to = edit->selectionEnd();
  }
  start = CharacterIndexFromQStringIndex(text, from);
  end = CharacterIndexFromQStringIndex(text, to);
}

void TEdit::SetSelection(int start, int end) {
  if (!IsCreated()) return;
  QLineEdit* edit = Edit();
  const QString text = edit->text();
  // Counted in characters like start and end; text.size() alone would count UTF-16 units.
  const int length = CharacterIndexFromQStringIndex(text, static_cast<int>(text.size()));
  // This must come before the clamp, which would turn -1 into 0: in a text of 5 characters, (0,
  // -1) becomes (0, 5) and selects everything.
  if (end < 0) end = length;
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  const int from = QStringIndexFromCharacterIndex(text, start);
  const int to = QStringIndexFromCharacterIndex(text, end);
  if (from == to) {
    edit->deselect();
    edit->setCursorPosition(to);
  } else {
    // A start beyond the end gives a negative length, which selects backward: (4, 1) selects three
    // characters with the caret at 1.
    edit->setSelection(from, to - from);  // the caret ends at `to`
  }
}

void TEdit::ReplaceSelection(const std::string& text) {
  if (IsCreated()) Edit()->insert(QStringFromWindows1252(text));
}

void TEdit::DeleteSelection() {
  if (IsCreated() && Edit()->hasSelectedText()) Edit()->del();
}

void TEdit::Clear() {
  if (!IsCreated()) return;
  // Deleting a selection can be undone, whereas QLineEdit::setText would drop the undo history.
  Edit()->selectAll();
  DeleteSelection();
}

void TEdit::Undo() {
  if (IsCreated()) Edit()->undo();
}

bool TEdit::CanUndo() const { return IsCreated() && Edit()->isUndoAvailable(); }

}  // namespace plotvane
