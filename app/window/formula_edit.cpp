#include "app/window/formula_edit.h"

namespace plotvane {

TFormulaEdit::TFormulaEdit(TWindow* parent, int id, int x, int y, int width, int height, int textLength,
                           const ErrorState* error, int fieldIndex)
    : TEdit(parent, id, "", x, y, width, height, textLength), error_(error), fieldIndex_(fieldIndex) {
  OnOwnNotify(Notification::KillFocus, [this] { KillFocus(); });
}

bool TFormulaEdit::UndoLastChange() {
  if (!CanUndo()) return false;
  Undo();
  return true;
}

void TFormulaEdit::ReplaceSelection(const std::string& text) {
  TEdit::ReplaceSelection(text);
  TEdit::SetModified(true);
}

// Leaving a field collapses its selection, except the marking of a pending
// error that the user has not touched since: it stays visible while the
// explanation window has the focus.
void TFormulaEdit::KillFocus() {
  const bool marksError = error_ && fieldIndex_ != 0 && error_->field == fieldIndex_;
  if (marksError && !TEdit::IsModified()) return;
  int start, end;
  TEdit::GetSelection(start, end);
  TEdit::SetSelection(end, end);
}

}  // namespace plotvane
