// Runs expression code: one expression (Evaluate) or a range of statements.
#pragma once

#include <array>
#include <cstdint>

#include "language/expression_code.h"
#include "language/letters.h"

namespace plotvane {

constexpr int kMaxXResults = 16;
constexpr int kMaxYResults = 40;

// The values of the x- and y-statements, in the order they ran.
struct StatementResults {
  std::array<double, kMaxXResults> x{};
  int xCount = 0;
  std::array<double, kMaxYResults> y{};
  int yCount = 0;
  std::uint64_t runs = 0;  // how often RunStatements filled the lists: a measure of work
};

// Evaluates the one expression at `position` with the given letter values,
// keeping intermediates in extended precision, and moves `position` past it.
long double Evaluate(const CodeArea& code, int& position, const double* letterValues);

inline long double EvaluateAt(const CodeArea& code, int position, const double* letterValues) {
  return Evaluate(code, position, letterValues);
}

// Executes the statements in [start, end): x- and y-statements append to
// `results` (a full list drops the value), others set their letter.
void RunStatements(const CodeArea& code, int start, int end, LetterTable& letters,
                   StatementResults& results);

}  // namespace plotvane
