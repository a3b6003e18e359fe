#include "language/input_errors.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "resources/string_table.h"

namespace plotvane {
namespace {

// Characters that show that the user wrote a formula, not a sentence.
constexpr char kFormulaCharacters[] = "0123456789+-*\xB7\xD7/:\xF7=()";

bool LooksLikeASentence(const std::string& text) {
  const std::string head = text.substr(0, kFieldTextLimit);
  return head.find_first_of(kFormulaCharacters) == std::string::npos &&
         head.find(' ') != std::string::npos;
}

// Puts a blank at `at` for the marker to cover. A full field takes no more
// text: then the marker covers the character there, or the last one.
void MarkWithBlank(InputField& field, ErrorSpan& span, int at) {
  const int before = static_cast<int>(field.Text().size());
  field.SetSelection(at, at);
  field.ReplaceSelection(" ");
  if (static_cast<int>(field.Text().size()) > before) {
    span.Set(at, at + 1);
  } else {
    const int start = std::max(0, std::min(at, before - 1));
    span.Set(start, start + 1);
  }
}

int ReplyCount() {
  const char* count = StringText(kStrReplyCount);
  const int n = count ? std::atoi(count) : 0;
  return n > 0 ? n : 1;
}

}  // namespace

std::string ErrorMessage(int code, const char* text) {
  const char* message = StringText(code);
  if (!message) return "Error number " + std::to_string(code);
  std::string shown = std::string(message).substr(0, 255);
  const std::size_t at = shown.find("%s");
  if (at != std::string::npos) shown.replace(at, 2, text ? text : "");
  return shown;
}

int ReportInputError(UserInterface& ui, ErrorState& error, int code, const char* text, int owner) {
  if (error.field != kNoField) {
    InputField& field = ui.Field(error.field);
    const std::string fieldText = field.Text();
    const int n = static_cast<int>(fieldText.size());
    ErrorSpan& span = error.span;
    // The marker always covers at least one character: where nothing
    // stands, it covers a blank placed there for the purpose.
    if (span.start < 0 || span.end < 0 || span.start > n || span.end > n || span.end < span.start) {
      MarkWithBlank(field, span, n);
    } else if (span.start == span.end) {
      MarkWithBlank(field, span, span.start);
    }
    if (code == kErrUnknownName && n > 15) {
      const std::string typed = field.Text();
      if (LooksLikeASentence(typed)) {
        if (!typed.empty() && typed.back() == '?') {
          code = kErrDontAskMe;
        } else {
          code = kErrFirstReply + static_cast<int>(ui.TickCount() % static_cast<std::uint32_t>(ReplyCount()));
        }
        span.Set(0, n);
      }
    }
    field.SetSelection(span.start, span.end);
  }
  error.reportedCode = code;
  ui.ShowErrorWindow(code, text, owner);
  return code;
}

int ReportProblem(UserInterface& ui, int code, const char* text, int owner) {
  ErrorState none;
  return ReportInputError(ui, none, code, text, owner);
}

}  // namespace plotvane
