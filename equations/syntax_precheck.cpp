#include "equations/syntax_precheck.h"

#include <cstring>

#include "language/letters.h"

namespace plotvane {
namespace {

enum CharClass : int { kBlank, kLetter, kComma, kEqual, kOpen, kClose, kSign, kOperator, kNumber };

bool IsOperator(unsigned char c) { return c != 0 && std::strchr("*\xD7\xB7/:\xF7^", c) != nullptr; }

CharClass ClassOf(const char* text, int i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  switch (c) {
    case ' ':
      return kBlank;
    case ',':
      return IsDigit(static_cast<unsigned char>(text[i + 1])) ? kNumber : kComma;
    case '=':
      return kEqual;
    case '(':
      return kOpen;
    case ')':
      return kClose;
    case '+':
    case '-':
      return kSign;
    case '.':
      return kNumber;
    default:
      if (IsDigit(c)) return kNumber;
      return IsOperator(c) ? kOperator : kLetter;
  }
}

// Next state by state (rows) and character class (columns); -k raises error k.
// States: 0 start of an equation, 1 after an operand and a comma, 2 word at
// the start, 3 after "=" or "(", 4 after an operator, 5 after a number or ")",
// 6 one letter in an expression, 7 word of two or more letters, 8 letter
// after an operand and a comma.
constexpr int kNextState[9][9] = {
    {0, 2, 0, -11, 3, 5, 4, -21, 5},
    {1, 8, 1, -11, -26, -26, -26, -26, -26},
    {2, 2, -26, 3, 3, 5, 4, 4, 5},
    {3, 6, -25, -11, 3, 5, 4, -21, 5},
    {4, 6, -25, -11, 3, -21, -22, -22, 5},
    {5, 6, 1, 3, -19, 5, 4, 4, -19},
    {6, 7, 1, 3, -19, 5, 4, 4, -19},
    {7, 7, -26, 3, 3, 5, 4, 4, -19},
    {8, -26, -26, 3, -26, -26, -26, -26, -26},
};

// The first unknown sign of the letters and blanks that end just before i,
// or -1.
int UnknownSignBefore(const char* text, int fieldStart, int i) {
  int sign = -1;
  for (int k = i - 1; k >= fieldStart && ClassOf(text, k) <= kLetter; --k) {
    if (text[k] != ' ' && LetterIndex(static_cast<unsigned char>(text[k])) == kNotALetter) sign = k;
  }
  return sign;
}

[[noreturn]] void RaiseAt(Compiler& compiler, int code, int fieldStart, int i) {
  const char* text = compiler.context().text;
  auto back_to = [&](char wanted) {
    while (i > fieldStart && text[i] != wanted) --i;
  };
  switch (code) {
    case kErrOneLetterOnLeft:
      back_to('=');
      break;
    case kErrCommaOperandExpected:
    case kErrMisplacedComma:
      back_to(',');
      break;
    case kErrTwoSigns: {
      if (text[i] == '*' && i > fieldStart && text[i - 1] == '*') {
        code = kErrTwoSignsStars;
        break;
      }
      int before = i - 1;
      while (before >= fieldStart && text[before] == ' ') --before;
      if (text[i] == '-' && before >= fieldStart && IsOperator(static_cast<unsigned char>(text[before]))) {
        code = kErrTwoSignsMinus;
        break;
      }
      [[fallthrough]];
    }
    case kErrSignExpected: {
      // The table reads an unknown sign as a letter; when a number follows
      // it, the sign is the fault, not the missing operator.
      const int sign = UnknownSignBefore(text, fieldStart, i);
      if (sign >= 0) {
        code = kErrUnknownSign;
        i = sign;
        break;
      }
      [[fallthrough]];
    }
    case kErrOperandExpected:
      if (i > fieldStart && text[i - 1] == ' ') --i;
      break;
    default:
      break;
  }
  compiler.context().span.Set(i, i + 1);
  RaiseInputError(code);
}

}  // namespace

void SyntaxPrecheck(Compiler& compiler, int start, int end) {
  const char* text = compiler.context().text;
  int state = 0;
  int i = start;
  while (i < end && text[i] != '\0') {
    const CharClass cls = ClassOf(text, i);
    const int next = kNextState[state][cls];
    if (next < 0) RaiseAt(compiler, -next, start, i);
    state = next;
    i = cls == kNumber ? compiler.ScanNumber(i) : i + 1;
  }
}

}  // namespace plotvane
