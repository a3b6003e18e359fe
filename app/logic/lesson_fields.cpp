/*
 * Reads constants typed into the lesson windows, reports errors in their fields and formats
 * numbers for them. The error state in the session's language part is shared: it is filled in
 * before an error is raised or reported.
 */
#include "app/logic/lesson_fields.h"

#include <string>
#include <vector>

#include "equations/typed_input.h"
#include "language/number_format.h"

namespace plotvane {

bool ReadConstantField(LanguageState& language, const InputField& field, double& value) {
  const std::string text = field.Text().substr(0, kLessonFieldTextLength - 1);
  const int length = static_cast<int>(text.size());
  // The compiler gets a writable copy that ends in a null, apart from the field's own text.
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  const TypedConstant typed = CompileTypedConstant(language, copy.data(), 0, length);
  // False means an empty field, and `value` then keeps what it held.
  if (typed.result == kEmpty) return false;
  if (typed.result != kConstant) {
    // The span covers the whole text and is set before the error is raised.
    language.error.span.Set(0, length);
    RaiseInputError(kErrAxisNumberExpected);
  }
  value = typed.value;
  return true;
}

void ReportLessonFieldError(ProgramState& state, UserInterface& ui, int window, int letter, int control,
                            InputField& field, int code) {
  ErrorState& error = state.session.language.error;
  // The marker keeps the window, letter and control along with the result of marking the field,
  // and is stored before the report.
  state.lessons.marker = {window, letter, control, MarkToolFieldError(error, field, code)};
  ReportInputError(ui, error, code, nullptr, window);
}

std::string LessonNumberText(const Settings& settings, double v) {
  return FormatNumber(v, FormatKind::Result, settings.numberFormat, settings.axes);
}

}  // namespace plotvane
