/*
 * Steps through code bytes one statement at a time, each SkipExpression call turning the start of
 * an expression into the position just after it, with kInvalid carried up to the caller at the
 * first fault. An empty range, start equal to end, passes.
 */
#include "tools/fuzz/code_validator.h"

#include "language/letters.h"

namespace plotvane_fuzz {
namespace {

using namespace plotvane;

constexpr int kInvalid = -1;

// Position just after the expression at p, or kInvalid when it is damaged
// or would reach past end.
int SkipExpression(const CodeArea& code, int p, int end) {
  if (p < 0 || p >= end) return kInvalid;
  const int op = code.bytes[p];
  switch (op) {
    case kOpConstant:
      return p + kConstantSize <= end ? p + kConstantSize : kInvalid;
    case kOpLetter:
      return p + 2 <= end && code.bytes[p + 1] < kLetterCount ? p + 2 : kInvalid;
    case kOpAdd:
    case kOpSubtract:
    case kOpMultiply:
    case kOpDivide:
    case kOpPower:
      // The inner call skips the first operand. If that fails, its kInvalid becomes the outer
      // call's position, which the p < 0 test returns unchanged.
      return SkipExpression(code, SkipExpression(code, p + 1, end), end);
    case kOpPi:
      return p + 1;
    default:
      if (op >= kOpNegate && op <= kOpLastFunction) return SkipExpression(code, p + 1, end);
      return kInvalid;
  }
}

}  // namespace

bool WellFormedStatements(const CodeArea& code, int start, int end) {
  if (start < 0 || end > kCodeAreaSize || start > end) return false;
  int p = start;
  while (p < end) {
    if (code.bytes[p] != kOpStatement || p + kStatementHeaderSize > end) return false;
    if (code.bytes[p + 1] >= kLetterCount) return false;
    p = SkipExpression(code, p + kStatementHeaderSize, end);
    if (p == kInvalid) return false;
  }
  return p == end;
}

}  // namespace plotvane_fuzz
