#include "language/input_field.h"

#include <algorithm>

namespace plotvane {

void PlainField::SetText(const std::string& text) {
  text_ = text.substr(0, kFieldTextLimit);
  canUndo_ = false;
  selStart_ = selEnd_ = static_cast<int>(text_.size());
}

void PlainField::SetSelection(int start, int end) {
  const int n = static_cast<int>(text_.size());
  // An edit control clamps positions to its text and orders them.
  start = std::clamp(start, 0, n);
  end = std::clamp(end, 0, n);
  selStart_ = std::min(start, end);
  selEnd_ = std::max(start, end);
}

// As an edit control does, a full field takes only what fits of the new
// text, and nothing of the old text is pushed out.
void PlainField::ReplaceSelection(const std::string& text) {
  const std::size_t limit = kFieldTextLimit;
  const std::size_t kept = text_.size() - static_cast<std::size_t>(selEnd_ - selStart_);
  const std::string inserted = text.substr(0, limit - std::min(kept, limit));
  undoText_ = text_;
  canUndo_ = true;
  text_ = text_.substr(0, selStart_) + inserted + text_.substr(selEnd_);
  selStart_ = selEnd_ = selStart_ + static_cast<int>(inserted.size());
  modified_ = true;
}

bool PlainField::UndoLastChange() {
  if (!canUndo_) return false;
  text_ = undoText_;
  canUndo_ = false;
  selStart_ = selEnd_ = static_cast<int>(text_.size());
  modified_ = true;
  return true;
}

}  // namespace plotvane
