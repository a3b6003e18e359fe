#include "language/compiler.h"

#include <algorithm>
#include <cstring>

#include "language/evaluator.h"
#include "language/function_keywords.h"
#include "resources/number_chars.h"

namespace plotvane {
namespace {

// Stands in for "less than 1024 bytes of stack remain": no field text can
// nest this deep, but a runaway recursion ends in an error, not a crash.
constexpr int kMaxDepth = 1500;
constexpr int kKeywordCount = static_cast<int>(kFunctionKeywords.size());
constexpr int kKeywordPi = 0;
constexpr int kKeywordOpcodeOffset = 11;

bool IsMultiplication(unsigned char c) { return c == '*' || c == 0xD7 || c == 0xB7; }
bool IsDivision(unsigned char c) { return c == '/' || c == ':' || c == 0xF7; }
bool IsX(unsigned char c) { return c == 'x' || c == 'X'; }
unsigned char UpperAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 0x20 : c; }

struct DepthGuard {
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
  int& depth;
};

}  // namespace

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

void Compiler::Raise(int code, int start, int end) {
  c_.span.Set(start, end);
  RaiseInputError(code);
}

void Compiler::RaiseBeforeBlank(int code, int start, int pos) {
  if (pos > start && At(pos - 1) == ' ') --pos;
  Raise(code, pos, pos + 1);
}

void Compiler::RaiseMissingSign(int from) {
  while (At(from) == ' ') ++from;
  Raise(IsX(At(from)) ? kErrSignMissingBeforeX : kErrSignExpected, from, from + 1);
}

// The lowest number is split first. From 6 up there is no operator: 6 is a number, 7 a letter or
// unknown sign, 8 a bracket and 9 nothing to compile.
int Compiler::Priority(int i) const {
  const unsigned char c = At(i);
  if (c == '=') return 1;
  if (c == '+' || c == '-') return 2;
  if (IsMultiplication(c) || IsDivision(c)) return 3;
  if (c == '^') return 4;
  if (IsDigit(c) || c == '.') return 6;
  // A comma before a digit can start a number, as in ",5"; otherwise it separates like a blank.
  if (c == ',') return IsDigit(At(i + 1)) ? 6 : 9;
  if (c == '(' || c == ')') return 8;
  if (c == ' ') return 9;
  return 7;
}

CompileResult Compiler::CompileRange(int start, int end) {
  if (start >= end) return kEmpty;
  DepthGuard guard(depth_);
  if (depth_ > kMaxDepth || c_.code.position > kCodeAreaLimit) Raise(kErrTooManyEquations, start, end);

  int best = 9;
  int opPos = -1;
  int depth = 0;
  // groupOpen is the latest outermost opening bracket, marked if it stays open; firstClose ends
  // the first outermost group, the one CompileBrackets compiles.
  int groupOpen = -1;
  int firstClose = -1;
  for (int i = start; i < end; ++i) {
    const unsigned char c = At(i);
    if (c == '(') {
      if (depth == 0) groupOpen = i;
      ++depth;
      if (best > 8) {
        best = 8;
        opPos = i;
      }
      continue;
    }
    if (depth > 0) {
      if (c == '=') {
        // A closing bracket further on means the equal sign really stands inside; without one, the
        // open bracket is the error.
        if (std::memchr(c_.text + i, ')', end - i)) Raise(kErrEqualSignInParenthesis, i, i + 1);
        Raise(kErrUnclosedBracket, groupOpen, groupOpen + 1);
      }
      if (c == ')' && --depth == 0 && firstClose < 0) firstClose = i;
      continue;
    }
    if (c == ')') Raise(kErrUnmatchedClosingBracket, i, i + 1);
    const int p = Priority(i);
    // Operators: the last of the lowest priority wins (left associative);
    // numbers, letters and brackets: the first.
    if (p < best || (p == best && best < 5)) {
      // So 8-3-2 splits at the second minus into (8-3)-2 = 3, and 2^3^2 is (2^3)^2 = 64.
      best = p;
      opPos = i;
    }
    // Skipping the whole literal keeps the minus in 1e-5 from being taken as an operator; the
    // loop's ++i makes up for the - 1.
    if (p == 6) i = ScanNumber(i) - 1;
  }
  if (depth > 0) Raise(kErrUnclosedBracket, groupOpen, groupOpen + 1);

  const int piece = c_.code.position;
  CompileResult result;
  switch (best) {
    case 9:
      return kEmpty;
    case 1:
      if (!c_.definitions) Raise(kErrMisplacedEqualSign, opPos, opPos + 1);
      return c_.definitions->Define(*this, start, end, opPos);
    case 2:
    case 3:
    case 4:
      result = CompileOperator(start, end, opPos);
      break;
    case 6:
      return CompileNumber(start, end, opPos);
    case 7:
      return CompileLetterOrWord(start, end, opPos);
    default:
      result = CompileBrackets(start, end, opPos, firstClose);
      break;
  }
  // Only a result of exactly kConstant is folded; any use of x, y or a pending letter adds bits
  // and keeps the code.
  if (result == kConstant) Fold(piece);
  return result;
}

// A constant piece becomes one number where a double holds its value
// exactly. Otherwise its code stays, so that it is computed in extended
// precision with the rest of the expression, as a curve's own terms are
// (1E200 * 1E200 / 1E300 is 1E100, not infinity; 2 * pi keeps its digits).
void Compiler::Fold(int piece) {
  const long double v = EvaluateAt(c_.code, piece, c_.letters.values.data());
  const double rounded = static_cast<double>(v);
  if (rounded != v) return;
  c_.code.position = piece;
  c_.code.WriteConstant(rounded);
}

CompileResult Compiler::CompileOperator(int start, int end, int opPos) {
  CodeArea& code = c_.code;
  const int placeholder = code.position;
  code.WriteByte(kOpInvalid);
  const CompileResult left = CompileRange(start, opPos);
  const int rightCode = code.position;
  CompileResult right = CompileRange(opPos + 1, end);
  const unsigned char op = At(opPos);

  if (left == kEmpty) {
    if (op == '+') {
      code.Shift(placeholder + 1, -1);
    } else if (op == '-') {
      code.bytes[placeholder] = kOpNegate;
    } else {
      RaiseBeforeBlank(kErrOperandExpected, start, opPos);
    }
    return right;
  }
  if (right == kEmpty) Raise(kErrOperandExpected, opPos + 1, opPos + 2);

  if (op == '+') {
    code.bytes[placeholder] = kOpAdd;
  } else if (op == '-') {
    code.bytes[placeholder] = kOpSubtract;
  } else if (IsMultiplication(op)) {
    code.bytes[placeholder] = kOpMultiply;
  } else if (IsDivision(op)) {
    code.bytes[placeholder] = kOpDivide;
  } else if (right == kConstant && code.IsConstantAt(rightCode, 2.0)) {
    code.bytes[placeholder] = kOpSquare;  // x^2, x^(4/2) and x^2.0 alike
    code.position = rightCode;
  } else {
    code.bytes[placeholder] = kOpPower;
  }

  if ((left & right & kPending) && PendingLetter(left) != PendingLetter(right)) right |= kPendingLetterMask;
  const CompileResult result = left | right;
  if (!c_.xAndYTogether && UsesXAtAll(result) && UsesYAtAll(result)) Raise(kErrXAndYOnRight, opPos, opPos + 1);
  return result;
}

CompileResult Compiler::CompileNumber(int start, int end, int opPos) {
  // Operators would have split the range earlier, so anything but blanks beside the number lacks a
  // sign: "x2" fails here, "2x" two lines below.
  if (CompileRange(start, opPos) != kEmpty) RaiseBeforeBlank(kErrSignExpected, start, opPos);
  const int after = ScanNumber(opPos);
  if (CompileRange(after, end) != kEmpty) RaiseMissingSign(after);

  // The literal, read as far as it goes (blanks or a separating comma may follow).
  double v = 0.0;
  const char* const first = c_.text + opPos;
  const auto [ptr, ec] = NumberFromChars(first, c_.text + end, v);
  if (ptr == first) Raise(kErrWrongNumber, opPos, end);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the largest double is no number; below the smallest is zero.
    const char* mark = std::find_if(first, ptr, [](char c) { return c == 'e' || c == 'E'; });
    // 1e400 is an error, while 1e-400 goes on as 0.
    if (mark == ptr || mark[1] != '-') Raise(kErrWrongNumber, opPos, end);
    v = 0.0;
  }
  c_.code.WriteConstant(v);
  return kConstant;
}

CompileResult Compiler::CompileLetterOrWord(int start, int end, int opPos) {
  if (CompileRange(start, opPos) != kEmpty) RaiseBeforeBlank(kErrSignExpected, start, opPos);
  const int letter = LetterIndex(At(opPos));
  if (letter == kNotALetter) Raise(kErrUnknownSign, opPos, opPos + 1);
  // Adjacent letters form a word and are never read as a product.
  if (LetterIndex(At(opPos + 1)) != kNotALetter) return CompileWord(end, opPos);
  return CompileSingleLetter(end, opPos, letter);
}

CompileResult Compiler::CompileWord(int end, int opPos) {
  for (int k = 0; k < kKeywordCount; ++k) {
    const char* keyword = kFunctionKeywords[k];
    const int n = static_cast<int>(std::strlen(keyword));
    int j = 0;
    while (j < n && UpperAscii(At(opPos + j)) == static_cast<unsigned char>(keyword[j])) ++j;
    if (j < n || LetterIndex(At(opPos + n)) != kNotALetter) continue;

    if (k == kKeywordPi) {
      c_.code.WriteByte(kOpPi);
      if (CompileRange(opPos + n, end) != kEmpty) Raise(kErrSignExpected, opPos + n, opPos + n + 1);
      return kConstant;  // a lone pi stays opcode 11; a larger expression around it folds
    }
    int bracket = opPos + n;
    while (At(bracket) == ' ') ++bracket;
    if (bracket >= end || At(bracket) != '(') Raise(kErrParenthesisRequired, bracket, bracket + 1);
    const int piece = c_.code.position;
    c_.code.WriteByte(static_cast<std::uint8_t>(k + kKeywordOpcodeOffset));
    const CompileResult result = CompileRange(bracket, end);
    if (result == kConstant) Fold(piece);
    return result;
  }

  int runEnd = opPos;
  while (LetterIndex(At(runEnd)) != kNotALetter) ++runEnd;
  if (runEnd - opPos == 2 && IsX(At(opPos + 1))) Raise(kErrSignMissingBeforeX, opPos + 1, opPos + 2);
  Raise(kErrUnknownName, opPos, runEnd);
}

CompileResult Compiler::CompileSingleLetter(int end, int opPos, int letter) {
  const int piece = c_.code.position;
  c_.code.WriteByte(kOpLetter);
  c_.code.WriteByte(static_cast<std::uint8_t>(letter));
  if (CompileRange(opPos + 1, end) != kEmpty) RaiseMissingSign(opPos + 1);

  std::uint8_t& flags = c_.letters.flags[letter];
  if (letter == kLetterX) {
    flags |= kFlagUsesX;
    c_.mode = AnalysisMode::Curves;
    return kUsesX;
  }
  if (letter == kLetterY) {
    // Kept apart from the marker, which a letter waiting for its
    // definition takes over, so that a definition of y can mark this y.
    if (!(flags & kFlagRemembered) && unrememberedY_ < 0) unrememberedY_ = opPos;
    flags |= kFlagUsesX;
    return kUsesY;
  }
  // Tested before the remembered value, so a letter defined in this text is not compiled with an
  // older one. The index goes in the high byte: index 3 gives 0x0320.
  if (flags & kFlagDefinedHere) {
    c_.span.end = opPos + 1;
    return static_cast<CompileResult>(kPending | (letter << 8));
  }
  if (!(flags & (kFlagRemembered | kFlagGivenNow | kFlagUsesX | kFlagYCurve | kFlagUsesY)))
    Raise(kErrNotDefined, opPos, opPos + 1);
  // A letter that depends on x or y is used as it stands; a constant one is
  // compiled into its current value.
  if (flags & ~(kFlagRemembered | kFlagGivenNow)) return IndirectUses(flags);
  // The value is now fixed in the code; a later change of the letter shows only after compiling
  // again.
  Fold(piece);
  return kConstant;
}

// Brackets produce no code of their own. Only blanks can precede opPos, since anything else would
// have had a lower priority and been chosen instead.
CompileResult Compiler::CompileBrackets(int start, int end, int opPos, int firstClose) {
  if (CompileRange(firstClose + 1, end) != kEmpty) Raise(kErrSignExpected, firstClose + 1, firstClose + 2);
  const CompileResult inside = CompileRange(opPos + 1, firstClose);
  if (inside == kEmpty) Raise(kErrOperandExpected, opPos, firstClose + 1);
  return inside;
}

// The states of s: 0 start, 1 after a sign, 2 whole digits, 3 after the point, 4 after e, 5 after
// the exponent's sign, 6 exponent digits. "1,5e-3" passes through 2, 3, 3, 4, 5, 6.
int Compiler::ScanNumber(int p) {
  int s = 0;
  int i = p;
  for (;; ++i) {
    unsigned char c = At(i);
    if (c == ',') {
      if (s > 2) break;  // the comma separates
      // Changed in the text itself, because CompileNumber later reads the literal from there.
      c_.text[i] = '.';
      c = '.';
    }
    if (c == '.') {
      // A digit is needed on one side: "5." and ".5" pass, a lone point does not.
      if (s > 2 || (s < 2 && !IsDigit(At(i + 1)))) break;
      s = 3;
    } else if (c == 'e' || c == 'E') {
      // An e right after a number always starts an exponent, so "2e" is a wrong number, not a
      // product.
      if (s < 2 || s > 3) {
        s = -1;
        break;
      }
      s = 4;
    } else if (c == '+' || c == '-') {
      if (s != 0 && s != 4) break;  // the sign is an operator
      ++s;
    } else if (IsDigit(c)) {
      if (s < 2) s = 2;
      else if (s > 3) s = 6;
    } else {
      break;
    }
  }
  // A point that breaks the scan is an error too: it stands where the
  // literal cannot go on.
  const bool stoppedAtPoint = At(i) == '.';
  // A literal may end only in states 2, 3 and 6: "1e+" stops in 5 and fails, and "1.2.3" fails at
  // its second point.
  if (stoppedAtPoint || (s != 2 && s != 3 && s != 6)) Raise(kErrWrongNumber, i, i + 1);
  return i;
}

}  // namespace plotvane
