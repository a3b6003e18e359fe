// Forward-mode differentiation of compiled statements: a run of the
// statements in which every value carries its derivative with respect to
// one letter. Slopes come out exact to the last digit, with no step size.
#pragma once

#include <array>

#include "language/evaluator.h"
#include "language/expression_code.h"
#include "language/letters.h"

namespace plotvane {

// A value and its derivative. A derivative that is not a number means the
// expression has no derivative there (abs at 0, the jump of round, the ends
// of line); an infinite one, a vertical tangent.
struct Dual {
  long double value = 0;
  long double slope = 0;
  // Depends on the variable at all: a slope of 0 that stands for a flat
  // point rather than a constant, which an infinite factor does not cancel.
  bool varies = false;
};

struct DualResults {
  std::array<Dual, kMaxXResults> x{};
  int xCount = 0;
  std::array<Dual, kMaxYResults> y{};
  int yCount = 0;
};

// The statements in [start, end) as RunStatements executes them, with the
// same values, and with letter `argument` (x or y) as the variable: its
// derivative is 1, that of every other letter 0 until a statement sets it.
// `letters` is not changed: the letters the statements set live in a copy.
void RunStatementsDual(const CodeArea& code, int start, int end, const LetterTable& letters, int argument,
                       DualResults& results);

// The one expression at `position`, with the letters' values and slopes.
Dual EvaluateDual(const CodeArea& code, int position, const double* values, const double* slopes);

}  // namespace plotvane
