// Input errors: the exit that leaves the compiler from any depth, the
// marked text, and the reporting to the user.
#pragma once

#include <string>

#include "language/input_field.h"

namespace plotvane {

// Error numbers the program raises itself by name.
enum ErrorCode : int {
  kErrUnknownSign = 1,
  kErrNotDefined = 2,
  kErrDefinedTwice = 3,
  kErrSameSymbolBothSides = 4,
  kErrXBothSides = 5,
  kErrYBothSides = 6,
  kErrCircular = 7,
  kErrXAndYOnRight = 8,
  kErrWhereIsY = 9,
  kErrEqualSignNeeded = 10,
  kErrOneLetterOnLeft = 11,
  kErrTooManyEquations = 12,
  kErrUnknownName = 13,
  kErrParenthesisRequired = 14,
  kErrUnclosedBracket = 15,
  kErrUnmatchedClosingBracket = 16,
  kErrEqualSignInParenthesis = 17,
  kErrWrongNumber = 18,
  kErrSignExpected = 19,
  kErrSignMissingBeforeX = 20,
  kErrOperandExpected = 21,
  kErrTwoSigns = 22,
  kErrTwoSignsMinus = 23,
  kErrTwoSignsStars = 24,
  kErrCommaOperandExpected = 25,
  kErrMisplacedComma = 26,
  kErrMisplacedEqualSign = 27,
  kErrYBothSidesNotRemembered = 28,
  kErrNumberTooLong = 29,
  kErrXNumberRequired = 32,
  kErrYNumberRequired = 33,
  kErrEqualSignExpected = 34,
  kErrNumberExpected = 35,
  kErrAxisNumberExpected = 38,
  kErrButtonNumber = 39,
  kErrCannotWriteLog = 40,
  kErrCannotDeleteLog = 41,
  kErrWriteFailed = 48,
  kErrCannotReadSetup = 50,
  kErrStandardProtected = 51,
  kErrFileProtected = 52,
  kErrCannotCreateFile = 53,
  kErrDontAskMe = 56,
  // Lesson files.
  kErrNotALesson = 70,
  kErrLessonDamaged = 71,
  kErrLessonTooLarge = 72,
  kErrLessonOutOfRange = 73,
  kErrLessonNeedsNewer = 74,
  kErrFirstReply = 58,
};

// The non-local exit of an input error; it carries the error number.
struct InputError {
  int code;
};

[[noreturn]] inline void RaiseInputError(int code) { throw InputError{code}; }

// The text to mark: [start, end), -1 where not set.
struct ErrorSpan {
  int start = -1;
  int end = -1;

  void Clear() { start = end = -1; }
  void Set(int s, int e) {
    start = s;
    end = e;
  }
  bool HasStart() const { return start >= 0; }
  bool HasEnd() const { return end >= 0; }
};

struct ErrorState {
  int code = 0;          // the error number of the last analysis or solving, 0 for none
  int reportedCode = 0;  // what the user was shown (a typed sentence gets a reply instead)
  int field = kNoField;  // the field that holds the marked text; nonzero: an error is pending
  ErrorSpan span;        // positions within that field's text

  bool Pending() const { return field != kNoField; }
};

// The message shown for an error: its text with "%s" replaced by `text`,
// or "Error number <code>" for a code without a text.
std::string ErrorMessage(int code, const char* text = nullptr);

// Marks the error in its field (when there is one) and opens the
// explanation window. The caller has set error.field and, with a field,
// error.span. `owner` is the window the explanation window belongs to.
// Returns the code shown to the user.
int ReportInputError(UserInterface& ui, ErrorState& error, int code, const char* text = nullptr,
                     int owner = kMainWindow);

// Reports a failure that is not about typed text (files, the log): no field
// is marked and a pending input error stays pending.
int ReportProblem(UserInterface& ui, int code, const char* text = nullptr, int owner = kMainWindow);

}  // namespace plotvane
