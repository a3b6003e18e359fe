// TFormulaEdit: the program's text field. It backs the core's InputField,
// inserts signs at the caret, and keeps an error marking visible.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "language/input_errors.h"
#include "language/input_field.h"
#include "platform/edit.h"

namespace plotvane {

class TFormulaEdit final : public TEdit, public InputField {
 public:
  // `error` tells which field holds a pending input error; `fieldIndex` is
  // this field's number (kEquationField1 .. kYField), 0 for fields of tool windows.
  TFormulaEdit(TWindow* parent, int id, int x, int y, int width, int height, int textLength,
               const ErrorState* error, int fieldIndex);

  std::string Text() const override { return TEdit::Text(); }
  void SetText(const std::string& text) override { TEdit::SetText(text); }
  bool IsModified() const override { return TEdit::IsModified(); }
  void SetModified(bool modified) override { TEdit::SetModified(modified); }
  void GetSelection(int& start, int& end) const override { TEdit::GetSelection(start, end); }
  void SetSelection(int start, int end) override { TEdit::SetSelection(start, end); }
  // Inserts at the caret, replacing the selection, and marks the field modified.
  void ReplaceSelection(const std::string& text) override;
  bool UndoLastChange() override;

  // The caret at the end of the text.
  void CaretToEnd() { TEdit::SetSelection(200, 200); }

  // What the field's set-up does once it is on the screen with its final
  // size (the formula font, which depends on it).
  void WhenSetUp(std::function<void(TFormulaEdit&)> setUp) { setUp_ = std::move(setUp); }

 protected:
  void SetupWindow() override {
    TEdit::SetupWindow();
    if (setUp_) setUp_(*this);
  }

 private:
  void KillFocus();

  const ErrorState* error_;
  int fieldIndex_;
  std::function<void(TFormulaEdit&)> setUp_;
};

}  // namespace plotvane
