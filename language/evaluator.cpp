#include "language/evaluator.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "language/math_functions.h"

namespace plotvane {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double Run(const std::uint8_t*& p, const double* letters);

// An operand: numbers and letters are read here, everything else recurses.
// Most operands are such leaves, so this saves most calls.
inline long double Operand(const std::uint8_t*& p, const double* letters) {
  const std::uint8_t op = *p;
  if (op == kOpConstant) {
    double v;
    std::memcpy(&v, p + 1, sizeof v);
    p += kConstantSize;
    return v;
  }
  if (op == kOpLetter) {
    const double v = letters[p[1]];
    p += 2;
    return v;
  }
  return Run(p, letters);
}

// Recursive descent over the prefix code; `p` walks the bytes. Operands are
// evaluated in the order they stand in the code, left before right.
long double Run(const std::uint8_t*& p, const double* letters) {
  const std::uint8_t op = *p;
  if (op == kOpConstant || op == kOpLetter) return Operand(p, letters);
  ++p;
  switch (op) {
    case kOpAdd: {
      const long double left = Operand(p, letters);
      return left + Operand(p, letters);
    }
    case kOpSubtract: {
      const long double left = Operand(p, letters);
      return left - Operand(p, letters);
    }
    case kOpMultiply: {
      const long double left = Operand(p, letters);
      return left * Operand(p, letters);
    }
    case kOpDivide: {
      const long double left = Operand(p, letters);
      return left / Operand(p, letters);
    }
    case kOpPower: {
      const long double base = Operand(p, letters);
      return Power(base, Operand(p, letters));
    }
    case kOpPi:
      return kPi;
    case kOpNegate:
      return -Operand(p, letters);
    case kOpSquare: {
      const long double v = Operand(p, letters);
      return v * v;
    }
    default:
      if (op >= kOpFirstFunction && op <= kOpLastFunction) return ApplyFunction(op, Operand(p, letters));
      // The compiler never writes another opcode; a NaN keeps a damaged
      // code area from doing worse than showing "not defined".
      return std::numeric_limits<long double>::quiet_NaN();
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
  results.xCount = 0;
  results.yCount = 0;
  const std::uint8_t* p = code.bytes.data() + start;
  const std::uint8_t* const stop = code.bytes.data() + end;
  double* const values = letters.values.data();
  while (p < stop) {
    ++p;  // statement header
    const std::uint8_t letter = *p++;
    const double v = static_cast<double>(Run(p, values));
    if (letter == kLetterX) {
      if (results.xCount < kMaxXResults) results.x[results.xCount++] = v;
    } else if (letter == kLetterY) {
      if (results.yCount < kMaxYResults) results.y[results.yCount++] = v;
    } else {
      values[letter] = v;
    }
  }
}

}  // namespace plotvane
