#include "language/evaluator.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "language/math_functions.h"
#include "language/statement_walk.h"

namespace plotvane {
namespace {


long double Run(const std::uint8_t*& p, const double* letters);

// Bytes of an operand that is a number or a letter, 0 for any other.
inline int LeafSize(std::uint8_t op) {
  return op == kOpConstant ? kConstantSize : op == kOpLetter ? 2 : 0;
}

inline long double Leaf(const std::uint8_t* p, const double* letters) {
  if (*p == kOpLetter) return letters[p[1]];
  double v;
  std::memcpy(&v, p + 1, sizeof v);
  return v;
}

// An operand: numbers and letters are read here, everything else recurses.
// Most operands are such leaves, so this saves most calls.
inline long double Operand(const std::uint8_t*& p, const double* letters) {
  const int size = LeafSize(*p);
  if (size != 0) {
    const long double v = Leaf(p, letters);
    p += size;
    return v;
  }
  // The square of a number or letter (x ^ 2) is common enough to be done
  // here as well.
  if (*p == kOpSquare) {
    const int inner = LeafSize(p[1]);
    if (inner != 0) {
      const long double v = Leaf(p + 1, letters);
      p += 1 + inner;
      return v * v;
    }
  }
  return Run(p, letters);
}

// Both operands of a binary operation. A number or letter on the left is
// read after the right operand: evaluation has no side effects, and so no
// value waits in memory across the call that computes the right operand.
struct Operands {
  long double left;
  long double right;
};

inline Operands BothOperands(const std::uint8_t*& p, const double* letters) {
  const std::uint8_t* const left = p;
  const int size = LeafSize(*left);
  if (size != 0) {
    p += size;
    const long double right = Operand(p, letters);
    return {Leaf(left, letters), right};
  }
  const long double l = Operand(p, letters);
  return {l, Operand(p, letters)};
}

// A power with a constant whole exponent of the 16-bit range, the usual
// x ^ 3, is multiplied out here; every other power goes to Power.
inline long double PowerOf(const std::uint8_t*& p, const double* letters) {
  const Operands o = BothOperands(p, letters);
  return PowerOperator(o.left, o.right);
}

// Recursive descent over the prefix code; `p` walks the bytes.
long double Run(const std::uint8_t*& p, const double* letters) {
  const std::uint8_t op = *p;
  if (LeafSize(op) != 0) return Operand(p, letters);
  ++p;
  switch (op) {
    case kOpAdd: {
      const Operands o = BothOperands(p, letters);
      return o.left + o.right;
    }
    case kOpSubtract: {
      const Operands o = BothOperands(p, letters);
      return o.left - o.right;
    }
    case kOpMultiply: {
      const Operands o = BothOperands(p, letters);
      return o.left * o.right;
    }
    case kOpDivide: {
      const Operands o = BothOperands(p, letters);
      return o.left / o.right;
    }
    case kOpPower:
      return PowerOf(p, letters);
    case kOpPi:
      return kPi;
    case kOpNegate:
      return -Operand(p, letters);
    case kOpSquare: {
      const long double v = Operand(p, letters);
      return v * v;
    }
    case kOpSqrt:
    case kOpSquareRoot:
      return std::sqrt(Operand(p, letters));  // one instruction; NaN below 0, -0 stays -0
    default:
      if (TakesDoubleArgument(op)) return ApplyDoubleFunction(op, static_cast<double>(Operand(p, letters)));
      if (op >= kOpFirstFunction && op <= kOpLastFunction) return ApplyFunction(op, Operand(p, letters));
      // The compiler never writes another opcode; a NaN keeps a damaged
      // code area from doing worse than showing "not defined".
      return kNotDefined;
  }
}

}  // namespace

long double Evaluate(const CodeArea& code, int& position, const double* letterValues) {
  const std::uint8_t* p = code.bytes.data() + position;
  const long double v = Run(p, letterValues);
  position = static_cast<int>(p - code.bytes.data());
  return v;
}

void RunStatements(const CodeArea& code, int start, int end, LetterTable& letters,
                   StatementResults& results) {
  ++results.runs;
  double* const values = letters.values.data();
  WalkStatements(
      code, start, end, results, [values](const std::uint8_t*& p) { return static_cast<double>(Run(p, values)); },
      [values](std::uint8_t letter, double v) { values[letter] = v; });
}

}  // namespace plotvane
