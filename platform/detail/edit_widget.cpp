#include "platform/detail/edit_widget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>

#include "platform/detail/window_access.h"
#include "platform/edit.h"

namespace plotvane {

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
  // An inactive window would draw the selection in faint colors; the error
  // marking must stay as visible as in the active window.
  QPalette colors = palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
  setPalette(colors);
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
  // QLineEdit drops the selection when the focus moves inside the window.
  const bool hadSelection = hasSelectedText();
  const int start = selectionStart();
  const int length = static_cast<int>(selectedText().size());
  const bool caretAtStart = cursorPosition() == start;
  QLineEdit::focusOutEvent(event);
  if (hadSelection && !hasSelectedText()) {
    if (caretAtStart)
      setSelection(start + length, -length);
    else
      setSelection(start, length);
  }
  // Opening a menu leaves the focus where it is.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (auto* edit = dynamic_cast<TEdit*>(WindowAccess::Owner(this)))
    edit->Notify(Notification::KillFocus);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Backspace && modifiers == Qt::AltModifier) {
    undo();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace plotvane
