// What the small fields share with the equation fields when they read a
// typed text: the compiling of a constant, and where an error is marked.
#pragma once

#include "language/compiler.h"
#include "language/input_field.h"
#include "language/language_state.h"

namespace plotvane {

// A constant typed where a number is asked for: the compile result and,
// when that is exactly kConstant, its value.
struct TypedConstant {
  CompileResult result = kEmpty;
  double value = 0.0;
};

// Compiles text[start, end) (a zero-terminated working copy the compiler
// may change) and evaluates it when it is constant. The code is dropped
// again and what compiling marks on x, y and the mode is undone, so nothing
// of the reading stays behind. Errors of the compiler are raised as they
// are, with the marker set in language.error.span.
TypedConstant CompileTypedConstant(LanguageState& language, char* text, int start, int end);

// Errors 19 to 23 (a sign or an operand is missing): a marker on one
// character that is not a blank moves onto the blank before it, or a blank
// is put into the field there and marked, so that the user sees the place.
// `span` holds positions in the field's text.
void MarkMissingSignPlace(InputField& field, int code, ErrorSpan& span);

// An error in a field of a tool window, marked as the main window marks its
// fields: the compiler's marker (or the whole text) selected in `field`, a
// blank put in where the marker would be empty. The marker is returned for
// the window to keep, and `error` left with no main-window field, ready for
// ReportInputError with the window as owner.
ErrorSpan MarkToolFieldError(ErrorState& error, InputField& field, int code);

}  // namespace plotvane
