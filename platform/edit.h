// TEdit: a single-line text field. Its text is Windows-1252; positions count
// characters. The selection stays visible while the field has no focus.
#pragma once

#include <string>

#include "platform/control.h"

class QLineEdit;

namespace plotvane {

class TEdit : public TControl {
 public:
  // At most textLength - 1 characters can be typed.
  TEdit(TWindow* parent, int id, std::string text, int x, int y, int width, int height,
        int textLength);

  std::string Text() const;
  // Sets the text and clears the modified mark (the Changed notification
  // still goes out).
  void SetText(const std::string& text);
  int TextLength() const;

  // Set by every change of the text except SetText.
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // start <= end; without a selection both are the caret position.
  void GetSelection(int& start, int& end) const;
  // Clamped to the text; a negative end means the end of the text. The caret
  // goes to `end`.
  void SetSelection(int start, int end);
  // Replaces the selection by `text` as typing would: undoable, modifies.
  void ReplaceSelection(const std::string& text);
  // Deletes the selection, if any, undoably.
  void DeleteSelection();
  // Deletes the whole text undoably, so that Undo brings it back.
  void Clear();
  // The field's own undo, also on Alt+Backspace and Ctrl+Z.
  void Undo();
  bool CanUndo() const;

 protected:
  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string& text) override;
  std::string ReadCaption() const override;

 private:
  QLineEdit* Edit() const;

  int textLength_;
  bool modified_ = false;
  bool settingText_ = false;
};

}  // namespace plotvane
