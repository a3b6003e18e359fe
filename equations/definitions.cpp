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

// One definition letter = expression, from the letter on the left to the
// end of the piece, in the steps Run takes one after the other.
class Definition {
 public:
  Definition(Compiler& compiler, StatementResults& results, const int& yAssignCount, int start, int end,
             int equalSign)
      : compiler_(compiler),
        c_(compiler.context()),
        text_(c_.text),
        code_(c_.code),
        flags_(c_.letters.flags.data()),
        span_(c_.span),
        results_(results),
        yAssignCount_(yAssignCount),
        start_(start),
        end_(end),
        q_(equalSign) {}

  CompileResult Run();

 private:
  // The single letter left of the equal sign, and what may stand before it.
  void FindLetter();
  void WriteHeader();
  // x and y are marked as defined here; another letter may be defined once.
  void ClaimLetter();
  // The right side waits for a letter. False with `waiting` the result of
  // the whole piece when it waits for the next pass.
  bool ResolvePending(CompileResult& waiting);
  // It waits for the defined letter itself: a = a + 1.
  void RefersToItself();
  // It waits for another letter, which may be defined left of this
  // definition: the left side is compiled first and the right side again.
  bool DefinedOnTheLeft(CompileResult& waiting);
  // The definition of x, of y or of another letter, once the right side
  // is complete.
  void DefineX();
  void DefineY();
  void DefineLetter();
  double ValueOfStatement() const {
    return static_cast<double>(EvaluateAt(code_, header_ + kStatementHeaderSize, c_.letters.values.data()));
  }
  // The text of the definition is blanked (unless deferred) and what stands
  // left of it is compiled: more definitions of the same list.
  CompileResult CompileLeft();

  Compiler& compiler_;
  const CompileContext& c_;
  char* const text_;
  CodeArea& code_;
  std::uint8_t* const flags_;
  ErrorSpan& span_;
  StatementResults& results_;
  const int& yAssignCount_;
  const int start_, end_, q_;
  int letterPos_ = 0;
  int letter_ = kNotALetter;
  int header_ = 0;  // where the statement's code begins
  CompileResult right_ = kEmpty;
  bool deferred_ = false;
};

CompileResult Definition::Run() {
  FindLetter();
  header_ = code_.position;
  WriteHeader();
  ClaimLetter();
  right_ = compiler_.CompileRange(q_ + 1, end_);
  if (right_ & kPending) {
    CompileResult waiting = kEmpty;
    if (!ResolvePending(waiting)) return waiting;
  }
  if (!deferred_) {
    if (right_ == kEmpty) Raise(span_, kErrOperandExpected, q_ + 1, end_ > q_ + 1 ? end_ : q_ + 2);
    if (letter_ == kLetterX) {
      DefineX();
    } else if (letter_ == kLetterY) {
      DefineY();
    } else {
      DefineLetter();
    }
  }
  return CompileLeft() | right_ | kStatement | kConstant;
}

void Definition::FindLetter() {
  int at = q_ - 1;
  while (at >= start_ && text_[at] == ' ') --at;
  if (at < start_) Raise(span_, kErrOneLetterOnLeft, start_, q_ + 1);
  letterPos_ = at;
  letter_ = LetterIndex(static_cast<unsigned char>(text_[letterPos_]));
  if (letter_ == kNotALetter) Raise(span_, kErrOneLetterOnLeft, letterPos_, letterPos_ + 1);

  int before = letterPos_ - 1;
  while (before >= start_ && text_[before] == ' ') --before;
  if (before >= start_ && text_[before] == '=') Raise(span_, kErrMisplacedEqualSign, q_, q_ + 1);
  if (letterPos_ != start_) {
    const char prev = text_[letterPos_ - 1];
    if (prev != ' ' && prev != ',' && prev != '.') {
      int wordStart = letterPos_;
      while (wordStart > start_ && LetterIndex(static_cast<unsigned char>(text_[wordStart - 1])) != kNotALetter)
        --wordStart;
      Raise(span_, kErrOneLetterOnLeft, wordStart, q_);
    }
  }
}

void Definition::WriteHeader() {
  code_.WriteByte(kOpStatement);
  code_.WriteByte(static_cast<std::uint8_t>(letter_));
}

void Definition::ClaimLetter() {
  if (letter_ == kLetterX || letter_ == kLetterY) {
    flags_[letter_] |= kFlagDefinedHere;
  } else if (flags_[letter_] & (kFlagGivenNow | kFlagUsesX | kFlagUsesY)) {
    Raise(span_, kErrDefinedTwice, letterPos_, letterPos_ + 1);
  }
}

bool Definition::ResolvePending(CompileResult& waiting) {
  right_ &= ~kConstant;
  if (flags_[letter_] == 0) {
    span_.end = span_.start + 1;
    RaiseInputError(kErrNotDefined);
  }
  if (PendingLetter(right_) != letter_) return DefinedOnTheLeft(waiting);
  RefersToItself();
  return true;
}

void Definition::RefersToItself() {
  if (c_.mode == AnalysisMode::Undecided) {
    code_.position = header_;
    right_ |= kDeferred;
    deferred_ = true;
  } else if (c_.mode == AnalysisMode::Calculator && (flags_[letter_] & kFlagRemembered)) {
    // a = a + 1 without x: the definition uses the old value.
    right_ = (right_ & ~(kPending | kPendingLetterMask)) | kConstant;
  } else if (c_.mode == AnalysisMode::Calculator) {
    Raise(span_, kErrSameSymbolBothSides, span_.end - 1, span_.end);
  } else {
    Raise(span_, kErrSameSymbolBothSides, letterPos_, q_ + 1);
  }
}

bool Definition::DefinedOnTheLeft(CompileResult& waiting) {
  code_.position = header_;
  int keep = header_;
  CompileResult left = kEmpty;
  const int leftEnd = SkipBlanksAndCommasLeft(text_, start_, letterPos_);
  if (leftEnd >= start_) {
    left = compiler_.CompileRange(start_, leftEnd + 1);
    if (left == kEmpty) code_.position = header_;
    keep = code_.position;
    if ((left & kStatement) && (left & (kConstant | kUsesX))) {
      header_ = code_.position;
      WriteHeader();
      right_ = compiler_.CompileRange(q_ + 1, end_);
    }
  }
  if (!(right_ & kPending)) return true;
  // Wait for the next pass; the code of definitions completed on the left
  // stays, as their text is already blanked.
  code_.position = keep;
  waiting = left | right_ | kStatement;
  return false;
}

void Definition::DefineX() {
  if (right_ & kUsesX) Raise(span_, kErrXBothSides, letterPos_, q_ + 1);
  if (right_ & kUsesXIndirect) Raise(span_, kErrCircular, q_, q_ + 1);
  if (results_.xCount >= kMaxXResults) Raise(span_, kErrTooManyEquations, q_, q_ + 1);
  ++results_.xCount;
  flags_[kLetterX] |= kFlagDefinedHere;
  c_.mode = AnalysisMode::Curves;
}

void Definition::DefineY() {
  std::uint8_t& y = flags_[kLetterY];
  if (results_.yCount >= kMaxYResults) Raise(span_, kErrTooManyEquations, q_, q_ + 1);
  if (right_ & kUsesYIndirect) Raise(span_, kErrYBothSides, q_, q_ + 1);
  if (right_ & kUsesY) {
    if (c_.mode == AnalysisMode::Undecided) {
      code_.position = header_;
      y |= kFlagDefinedHere;
      right_ |= kDeferred;
      deferred_ = true;
      return;
    }
    if (c_.mode != AnalysisMode::Calculator) Raise(span_, kErrYBothSides, q_, q_ + 1);
    // y = y + 1 in the calculator: the remembered y, replaced by the result.
    if (!(y & kFlagRemembered)) {
      const int unremembered = compiler_.UnrememberedY();
      Raise(span_, kErrYBothSidesNotRemembered, unremembered, unremembered + 1);
    }
    const double v = ValueOfStatement();
    results_.y[0] = v;
    c_.letters.values[kLetterY] = v;
    y = kFlagRemembered | kFlagGivenNow;
    code_.position = header_ + kStatementHeaderSize;
    code_.WriteConstant(v);
  } else if (UsesXAtAll(right_)) {
    y |= kFlagYCurve;
  } else {
    results_.y[results_.yCount] = ValueOfStatement();
    y = kFlagRemembered | kFlagGivenNow;
  }
  ++results_.yCount;
  y |= kFlagDefinedHere;
}

void Definition::DefineLetter() {
  if (right_ == kConstant ||
      (!UsesXAtAll(right_) && (flags_[kLetterY] & kFlagRemembered) && yAssignCount_ == 0)) {
    c_.letters.values[letter_] = ValueOfStatement();
    flags_[letter_] = kFlagGivenNow;
    code_.position = header_;  // a constant needs no statement
  } else {
    flags_[letter_] = static_cast<std::uint8_t>(DependencyFlags(right_) | kFlagGivenNow);
  }
}

CompileResult Definition::CompileLeft() {
  if (!deferred_) {
    for (int k = letterPos_; k < end_; ++k) text_[k] = ' ';
  }
  const int leftEnd = SkipBlanksAndCommasLeft(text_, start_, letterPos_);
  if (leftEnd < start_) return kEmpty;
  const int leftCode = code_.position;
  const CompileResult left = compiler_.CompileRange(start_, leftEnd + 1);
  if (left == kEmpty) code_.position = leftCode;
  if (!(left & kPending) && left != kEmpty && !(left & kStatement))
    Raise(span_, kErrOneLetterOnLeft, start_, letterPos_ + 1);
  return left;
}

}  // namespace

CompileResult DefinitionRule::Define(Compiler& compiler, int start, int end, int equalSign) {
  return Definition(compiler, results_, yAssignCount_, start, end, equalSign).Run();
}

}  // namespace plotvane
