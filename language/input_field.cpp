#include "language/input_field.h"

#include <algorithm>

namespace plotvane {

void PlainField::SetText(const std::string& text) {
  text_ = text.substr(0, kFieldTextLimit);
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

void PlainField::ReplaceSelection(const std::string& text) {
  std::string replaced = text_.substr(0, selStart_) + text + text_.substr(selEnd_);
  const int caret = selStart_ + static_cast<int>(text.size());
  text_ = replaced.substr(0, kFieldTextLimit);
  selStart_ = selEnd_ = std::min(caret, static_cast<int>(text_.size()));
  modified_ = true;
}

}  // namespace plotvane
