/*
 * Evaluates compiled code on intervals instead of numbers, reading it as prefix code: an opcode
 * comes first and its operands follow. One recursive reader consumes exactly one expression per
 * call and leaves its position just behind it. The statement run gives that reader to
 * WalkStatements and keeps its own copy of the letters, so a stored value reaches later
 * expressions.
 */
#include "language/interval_evaluator.h"

#include <cstring>

#include "language/interval_arithmetic.h"
#include "language/math_functions.h"
#include "language/statement_walk.h"

namespace plotvane {
namespace {

// The two-operand operations, kOpAdd .. kOpPower.
Interval TwoOperands(std::uint8_t op, const Interval& a, const Interval& b) {
  switch (op) {
    case kOpAdd: return IntervalAdd(a, b);
    case kOpSubtract: return IntervalSubtract(a, b);
    case kOpMultiply: return IntervalMultiply(a, b);
    case kOpDivide: return IntervalDivide(a, b);
    default: return IntervalPower(a, b);
  }
}

class IntervalRun {
 public:
  IntervalRun(const std::uint8_t* p, const IntervalLetters& letters) : p_(p), letters_(letters) {}

  // The expression at the position, which moves past it.
  Interval Run() {
    const std::uint8_t op = *p_++;
    if (op == kOpConstant) {
      double v;
      // Copied bytewise because the eight bytes may lie at an unaligned address.
      std::memcpy(&v, p_, sizeof v);
      p_ += sizeof v;
      return Interval::Point(v);
    }
    if (op == kOpLetter) return letters_[*p_++];
    // The stored pi is itself rounded, so it is widened rather than taken as a point.
    if (op == kOpPi) return AroundExtended(kPi);
    if (op >= kOpNegate && op <= kOpLastFunction) return IntervalFunction(op, Run());
    if (op < kOpAdd || op > kOpPower) return Interval::Nowhere();  // the compiler never writes another opcode
    // Two separate statements fix the order, which C++ leaves open for function arguments; swapped
    // reads would turn 3 - x into x - 3.
    const Interval a = Run();  // the operands in their order in the code
    const Interval b = Run();
    return TwoOperands(op, a, b);
  }
  const std::uint8_t* Position() const { return p_; }

 private:
  const std::uint8_t* p_;
  // Held by reference, so the letters must outlive the run.
  const IntervalLetters& letters_;
};

}  // namespace

IntervalLetters PointLetters(const LetterTable& letters) {
  IntervalLetters points;
  for (int i = 0; i < kLetterCount; ++i) points[i] = Interval::Point(letters.values[i]);
  return points;
}

Interval EvaluateInterval(const CodeArea& code, int position, const IntervalLetters& letters) {
  IntervalRun run(code.bytes.data() + position, letters);
  return run.Run();
}

void RunStatementsInterval(const CodeArea& code, int start, int end, const IntervalLetters& letters,
                           IntervalResults& results) {
  IntervalLetters values = letters;
  // Moves the walker's own pointer past the expression.
  const auto evaluate = [&](const std::uint8_t*& p) {
    IntervalRun run(p, values);
    const Interval v = run.Run();
    p = run.Position();
    return v;
  };
  WalkStatements(code, start, end, results, evaluate,
                 [&](std::uint8_t letter, const Interval& stored) { values[letter] = stored; });
}

}  // namespace plotvane
