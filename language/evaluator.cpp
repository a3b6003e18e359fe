#include "language/evaluator.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "language/math_functions.h"

namespace plotvane {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Recursive descent over the prefix code; `p` walks the bytes. Operands are
// evaluated in the order they stand in the code, left before right.
long double Run(const std::uint8_t*& p, const double* letters) {
  const std::uint8_t op = *p++;
  switch (op) {
    case kOpConstant: {
      double v;
      std::memcpy(&v, p, sizeof v);
      p += sizeof v;
      return v;
    }
    case kOpLetter:
      return letters[*p++];
    case kOpAdd: {
      const long double left = Run(p, letters);
      return left + Run(p, letters);
    }
    case kOpSubtract: {
      const long double left = Run(p, letters);
      return left - Run(p, letters);
    }
    case kOpMultiply: {
      const long double left = Run(p, letters);
      return left * Run(p, letters);
    }
    case kOpDivide: {
      const long double left = Run(p, letters);
      return left / Run(p, letters);
    }
    case kOpPower: {
      const long double base = Run(p, letters);
      return Power(base, Run(p, letters));
    }
    case kOpPi:
      return kPi;
    case kOpNegate:
      return -Run(p, letters);
    case kOpSquare: {
      const long double v = Run(p, letters);
      return v * v;
    }
    default:
      if (op >= kOpFirstFunction && op <= kOpLastFunction) return ApplyFunction(op, Run(p, letters));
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
