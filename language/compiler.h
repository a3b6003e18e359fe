// The compiler: a range of field text becomes expression code in the code
// area, folded where it is constant.
#pragma once

#include <cstdint>

#include "language/expression_code.h"
#include "language/input_errors.h"
#include "language/letters.h"

namespace plotvane {

// What a compiled piece of text is and depends on. The high byte holds the
// pending letter (0xFF when two operands wait for different letters).
using CompileResult = std::uint16_t;

// A letter defined by an expression keeps in its flags whether that
// expression depends on x or y (kFlagUsesX, kFlagUsesY), and a later use of
// the letter gives it back as an indirect use: the indirect bits are those
// flags, and each direct bit is its indirect one shifted down by one.
enum CompileResultBits : CompileResult {
  kEmpty = 0,
  kConstant = 0x01,
  kUsesXIndirect = kFlagUsesX,
  kUsesX = kUsesXIndirect >> 1,
  kUsesYIndirect = kFlagUsesY,
  kUsesY = kUsesYIndirect >> 1,
  kPending = 0x20,
  kStatement = 0x80,
  kDeferred = kStatement | kPending | kConstant,  // read again in the next pass
  kPendingLetterMask = 0xFF00,
};

// The bits taken from the letter flags must stay apart from each other and
// from the compiler's own: IndirectUses hands a letter's flags on as uses.
static_assert((kUsesX | kUsesXIndirect | kUsesY | kUsesYIndirect) == 0x1E && (0x1E & (kConstant | kPending)) == 0,
              "the direct and indirect uses of x and y are four separate bits");

inline int PendingLetter(CompileResult r) { return r >> 8; }
inline bool UsesXAtAll(CompileResult r) { return (r & (kUsesX | kUsesXIndirect)) != 0; }
inline bool UsesYAtAll(CompileResult r) { return (r & (kUsesY | kUsesYIndirect)) != 0; }

// The flags of a letter defined by an expression that compiled to `r`.
inline std::uint8_t DependencyFlags(CompileResult r) {
  return static_cast<std::uint8_t>((UsesXAtAll(r) ? kFlagUsesX : 0) | (UsesYAtAll(r) ? kFlagUsesY : 0));
}
// What a use of a letter with those flags gives.
inline CompileResult IndirectUses(std::uint8_t flags) {
  return static_cast<CompileResult>(flags & (kFlagUsesX | kFlagUsesY));
}

enum class AnalysisMode : int { Undecided = 0, Calculator = 1, Curves = 2 };

class Compiler;

// What the compiler does with a piece whose lowest-priority operator is an
// equal sign (letter = expression and lists of definitions).
class DefinitionHandler {
 public:
  virtual ~DefinitionHandler() = default;
  virtual CompileResult Define(Compiler& compiler, int start, int end, int equalSign) = 0;
};

// The state one compilation works on. The text is the caller's working copy,
// zero-terminated after every range that is compiled; the compiler may change
// it (a decimal comma becomes a point; completed definitions are blanked).
struct CompileContext {
  char* text;
  CodeArea& code;
  LetterTable& letters;
  ErrorSpan& span;
  AnalysisMode& mode;
  DefinitionHandler* definitions = nullptr;
  // A relation's sides: x and y may stand together in one expression.
  bool xAndYTogether = false;
};

class Compiler {
 public:
  explicit Compiler(const CompileContext& context) : c_(context) {}

  CompileResult CompileRange(int start, int end);
  // Position just after the number literal that starts at p.
  int ScanNumber(int p);

  const CompileContext& context() const { return c_; }
  // Where the first y without a value stands that the compiler met, -1
  // before any: the y that error 28 marks.
  int UnrememberedY() const { return unrememberedY_; }

 private:
  CompileResult CompileOperator(int start, int end, int opPos);
  CompileResult CompileNumber(int start, int end, int opPos);
  CompileResult CompileLetterOrWord(int start, int end, int opPos);
  CompileResult CompileBrackets(int start, int end, int opPos, int firstClose);
  CompileResult CompileWord(int end, int opPos);
  CompileResult CompileSingleLetter(int end, int opPos, int letter);
  [[noreturn]] void Raise(int code, int start, int end);
  // Error 19 or 21 at the operator or operand at `pos`, shown on the blank before it.
  [[noreturn]] void RaiseBeforeBlank(int code, int start, int pos);
  // Error 20 when the operand that follows is x, else 19, marking it.
  [[noreturn]] void RaiseMissingSign(int from);
  void Fold(int piece);
  int Priority(int i) const;
  unsigned char At(int i) const { return static_cast<unsigned char>(c_.text[i]); }

  CompileContext c_;
  int depth_ = 0;
  int unrememberedY_ = -1;
};

bool IsDigit(unsigned char c);

}  // namespace plotvane
