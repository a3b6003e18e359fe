#include "language/interval_evaluator.h"

#include <cstring>

#include "language/interval_arithmetic.h"
#include "language/math_functions.h"
#include "language/statement_walk.h"

namespace plotvane {
namespace {

class IntervalRun {
 public:
  IntervalRun(const std::uint8_t* p, const IntervalLetters& letters) : p_(p), letters_(letters) {}

  Interval Run();
  const std::uint8_t* Position() const { return p_; }

 private:
  const std::uint8_t* p_;
  const IntervalLetters& letters_;
};

Interval IntervalRun::Run() {
  const std::uint8_t op = *p_++;
  switch (op) {
    case kOpConstant: {
      double v;
      std::memcpy(&v, p_, sizeof v);
      p_ += sizeof v;
      return Interval::Point(v);
    }
    case kOpLetter: return letters_[*p_++];
    case kOpAdd: {
      const Interval a = Run(), b = Run();
      return IntervalAdd(a, b);
    }
    case kOpSubtract: {
      const Interval a = Run(), b = Run();
      return IntervalSubtract(a, b);
    }
    case kOpMultiply: {
      const Interval a = Run(), b = Run();
      return IntervalMultiply(a, b);
    }
    case kOpDivide: {
      const Interval a = Run(), b = Run();
      return IntervalDivide(a, b);
    }
    case kOpPower: {
      const Interval b = Run(), e = Run();
      return IntervalPower(b, e);
    }
    case kOpPi: return AroundExtended(kPi);
    default:
      if (op >= kOpNegate && op <= kOpLastFunction) return IntervalFunction(op, Run());
      return Interval::Nowhere();  // the compiler never writes another opcode
  }
}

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
