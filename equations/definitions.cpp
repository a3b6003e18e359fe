#include "equations/definitions.h"

namespace plotvane {
namespace {

[[noreturn]] void Raise(ErrorSpan& span, int code, int start, int end) {
  span.Set(start, end);
  RaiseInputError(code);
}

// The last position before `from` that is neither a blank nor a comma, or
// start - 1 when only those stand there.
int SkipBlanksAndCommasLeft(const char* text, int start, int from) {
  int k = from - 1;
  while (k >= start && (text[k] == ' ' || text[k] == ',')) --k;
  return k;
}

}  // namespace

CompileResult DefinitionRule::Define(Compiler& compiler, int start, int end, int q) {
  const CompileContext& c = compiler.context();
  char* const text = c.text;
  CodeArea& code = c.code;
  std::uint8_t* const flags = c.letters.flags.data();
  ErrorSpan& span = c.span;

  // The letter on the left.
  int at = q - 1;
  while (at >= start && text[at] == ' ') --at;
  if (at < start) Raise(span, kErrOneLetterOnLeft, start, q + 1);
  const int letterPos = at;
  const int letter = LetterIndex(static_cast<unsigned char>(text[letterPos]));
  if (letter == kNotALetter) Raise(span, kErrOneLetterOnLeft, letterPos, letterPos + 1);

  int before = letterPos - 1;
  while (before >= start && text[before] == ' ') --before;
  if (before >= start && text[before] == '=') Raise(span, kErrMisplacedEqualSign, q, q + 1);
  if (letterPos != start) {
    const char prev = text[letterPos - 1];
    if (prev != ' ' && prev != ',' && prev != '.') {
      int wordStart = letterPos;
      while (wordStart > start && LetterIndex(static_cast<unsigned char>(text[wordStart - 1])) != kNotALetter)
        --wordStart;
      Raise(span, kErrOneLetterOnLeft, wordStart, q);
    }
  }

  int header = code.position;
  auto write_header = [&] {
    code.WriteByte(kOpStatement);
    code.WriteByte(static_cast<std::uint8_t>(letter));
  };
  write_header();
  const bool isX = letter == kLetterX;
  const bool isY = letter == kLetterY;
  if (isX || isY) {
    flags[letter] |= kFlagDefinedHere;
  } else if (flags[letter] & (kFlagGivenNow | kFlagUsesX | kFlagUsesY)) {
    Raise(span, kErrDefinedTwice, letterPos, letterPos + 1);
  }

  CompileResult right = compiler.CompileRange(q + 1, end);
  bool deferred = false;

  if (right & kPending) {
    right &= ~kConstant;
    if (flags[letter] == 0) {
      span.end = span.start + 1;
      RaiseInputError(kErrNotDefined);
    }
    if (PendingLetter(right) == letter) {
      if (c.mode == AnalysisMode::Undecided) {
        code.position = header;
        right |= kDeferred;
        deferred = true;
      } else if (c.mode == AnalysisMode::Calculator && (flags[letter] & kFlagRemembered)) {
        // a = a + 1 without x: the definition uses the old value.
        right = (right & ~(kPending | kPendingLetterMask)) | kConstant;
      } else if (c.mode == AnalysisMode::Calculator) {
        Raise(span, kErrSameSymbolBothSides, span.end - 1, span.end);
      } else {
        Raise(span, kErrSameSymbolBothSides, letterPos, q + 1);
      }
    } else {
      // The missing letter may be defined left of this definition.
      code.position = header;
      int keep = header;
      CompileResult left = kEmpty;
      const int leftEnd = SkipBlanksAndCommasLeft(text, start, letterPos);
      if (leftEnd >= start) {
        left = compiler.CompileRange(start, leftEnd + 1);
        if (left == kEmpty) code.position = header;
        keep = code.position;
        if ((left & kStatement) && (left & (kConstant | kUsesX))) {
          header = code.position;
          write_header();
          right = compiler.CompileRange(q + 1, end);
        }
      }
      if (right & kPending) {
        // Wait for the next pass; the code of definitions completed on the
        // left stays, as their text is already blanked.
        code.position = keep;
        return left | right | kStatement;
      }
    }
  }

  if (!deferred) {
    if (right == kEmpty) Raise(span, kErrOperandExpected, q + 1, end > q + 1 ? end : q + 2);

    const double* values = c.letters.values.data();
    if (isX) {
      if (right & kUsesX) Raise(span, kErrXBothSides, letterPos, q + 1);
      if (right & kUsesXIndirect) Raise(span, kErrCircular, q, q + 1);
      if (results_.xCount >= kMaxXResults) Raise(span, kErrTooManyEquations, q, q + 1);
      ++results_.xCount;
      flags[kLetterX] |= kFlagDefinedHere;
      c.mode = AnalysisMode::Curves;
    } else if (isY) {
      if (results_.yCount >= kMaxYResults) Raise(span, kErrTooManyEquations, q, q + 1);
      if (right & kUsesYIndirect) Raise(span, kErrYBothSides, q, q + 1);
      if (right & kUsesY) {
        if (c.mode == AnalysisMode::Undecided) {
          code.position = header;
          flags[kLetterY] |= kFlagDefinedHere;
          right |= kDeferred;
          deferred = true;
        } else if (c.mode == AnalysisMode::Calculator) {
          if (!(flags[kLetterY] & kFlagRemembered)) {
            const int y = compiler.UnrememberedY();
            Raise(span, kErrYBothSidesNotRemembered, y, y + 1);
          }
          const double v = static_cast<double>(EvaluateAt(code, header + kStatementHeaderSize, values));
          results_.y[0] = v;
          c.letters.values[kLetterY] = v;
          flags[kLetterY] = kFlagRemembered | kFlagGivenNow;
          code.position = header + kStatementHeaderSize;
          code.WriteConstant(v);
        } else {
          Raise(span, kErrYBothSides, q, q + 1);
        }
      } else if (UsesXAtAll(right)) {
        flags[kLetterY] |= kFlagYCurve;
      } else {
        results_.y[results_.yCount] = static_cast<double>(EvaluateAt(code, header + kStatementHeaderSize, values));
        flags[kLetterY] = kFlagRemembered | kFlagGivenNow;
      }
      if (!deferred) {
        ++results_.yCount;
        flags[kLetterY] |= kFlagDefinedHere;
      }
    } else if (right == kConstant ||
               (!UsesXAtAll(right) && (flags[kLetterY] & kFlagRemembered) && yAssignCount_ == 0)) {
      c.letters.values[letter] = static_cast<double>(EvaluateAt(code, header + kStatementHeaderSize, values));
      flags[letter] = kFlagGivenNow;
      code.position = header;  // a constant needs no statement
    } else {
      flags[letter] = static_cast<std::uint8_t>((right & 0x14) | kFlagGivenNow | ((right << 1) & 0x14));
    }
  }

  if (!deferred) {
    for (int k = letterPos; k < end; ++k) text[k] = ' ';
  }
  const int leftEnd = SkipBlanksAndCommasLeft(text, start, letterPos);
  CompileResult left = kEmpty;
  if (leftEnd >= start) {
    const int leftCode = code.position;
    left = compiler.CompileRange(start, leftEnd + 1);
    if (left == kEmpty) code.position = leftCode;
    if (!(left & kPending) && left != kEmpty && !(left & kStatement))
      Raise(span, kErrOneLetterOnLeft, start, letterPos + 1);
  }
  return left | right | kStatement | kConstant;
}

}  // namespace plotvane
