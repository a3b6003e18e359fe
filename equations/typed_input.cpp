/*
 * Compiles a typed text into the live code area, evaluates it there and takes the code away again,
 * and separately turns a compiler's error marker into a selection in a field. The two parts meet
 * in ErrorState: compiling leaves a marker in its span, and MarkToolFieldError works on a copy of
 * it, then clears the shared one.
 */
#include "equations/typed_input.h"

#include <algorithm>
#include <string>

#include "language/evaluator.h"

namespace plotvane {
namespace {

// Puts back the code position, the flags of x and y and the mode however
// the compiling ends.
class CompileUndo {
 public:
  explicit CompileUndo(LanguageState& language)
      : language_(language),
        position_(language.code.position),
        xFlags_(language.letters.flags[kLetterX]),
        yFlags_(language.letters.flags[kLetterY]),
        mode_(language.mode) {}
  ~CompileUndo() {
    language_.code.position = position_;
    language_.letters.flags[kLetterX] = xFlags_;
    language_.letters.flags[kLetterY] = yFlags_;
    language_.mode = mode_;
  }
  CompileUndo(const CompileUndo&) = delete;
  CompileUndo& operator=(const CompileUndo&) = delete;

  int position() const { return position_; }

 private:
  LanguageState& language_;
  int position_;
  std::uint8_t xFlags_;
  std::uint8_t yFlags_;
  AnalysisMode mode_;
};

}  // namespace

TypedConstant CompileTypedConstant(LanguageState& language, char* text, int start, int end) {
  // Stands before the compiling so that its destructor also runs when the compiler leaves by an
  // exception.
  CompileUndo undo(language);
  Compiler compiler(
      CompileContext{text, language.code, language.letters, language.error.span, language.mode, nullptr});
  TypedConstant typed;
  typed.result = compiler.CompileRange(start, end);
  if (typed.result == kConstant) {
    // The new code begins at the position saved before compiling, and it must be evaluated before
    // `undo` goes out of scope.
    typed.value = static_cast<double>(EvaluateAt(language.code, undo.position(), language.letters.values.data()));
  }
  return typed;
}

void MarkMissingSignPlace(InputField& field, int code, ErrorSpan& span) {
  if (code < kErrSignExpected || code > kErrTwoSignsMinus || span.end != span.start + 1) return;
  const std::string text = field.Text();
  const int at = span.start;
  if (at < 0 || at >= static_cast<int>(text.size()) || text[at] == ' ') return;
  // In "2 3" a marker 2..3 moves to the blank at 1..2. In "23" a marker 1..2 stays, and the blank
  // inserted at 1 slides under it.
  if (at > 0 && text[at - 1] == ' ') {
    span.Set(at - 1, at);
  } else {
    field.SetSelection(at, at);
    field.ReplaceSelection(" ");
  }
}

ErrorSpan MarkToolFieldError(ErrorState& error, InputField& field, int code) {
  ErrorSpan span = error.span;
  const int n = static_cast<int>(field.Text().size());
  if (!span.HasStart()) span.start = 0;
  if (!span.HasEnd() || span.end > n) span.end = std::max(span.start, n);
  span.start = std::min(span.start, span.end);
  MarkMissingSignPlace(field, code, span);
  // An empty selection would show nothing, for example 0..0 in an empty field.
  if (span.start == span.end) {
    field.SetSelection(span.start, span.start);
    field.ReplaceSelection(" ");
    span.Set(span.start, span.start + 1);
  }
  field.SetSelection(span.start, span.end);
  error.span.Clear();
  error.field = kNoField;
  error.code = code;
  return span;
}

}  // namespace plotvane
