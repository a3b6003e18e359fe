// The walk over compiled statements that every single run shares: each
// statement is a header byte, the letter it sets and its expression. x- and
// y-statements append their value to the run's lists (a full list drops
// it); every other statement sets its letter.
#pragma once

#include <cstdint>

#include "language/evaluator.h"
#include "language/expression_code.h"
#include "language/letters.h"

namespace plotvane {

// Runs the statements in [start, end) into `results` (x, xCount, y,
// yCount). `evaluate(p)` computes the expression at p and moves p past it;
// `setLetter(letter, value)` stores the value of any other statement.
template <typename Results, typename Evaluate, typename SetLetter>
inline void WalkStatements(const CodeArea& code, int start, int end, Results& results, Evaluate&& evaluate,
                           SetLetter&& setLetter) {
  results.xCount = 0;
  results.yCount = 0;
  const std::uint8_t* p = code.bytes.data() + start;
  const std::uint8_t* const stop = code.bytes.data() + end;
  while (p < stop) {
    ++p;  // statement header
    const std::uint8_t letter = *p++;
    const auto value = evaluate(p);
    if (letter == kLetterX) {
      if (results.xCount < kMaxXResults) results.x[results.xCount++] = value;
    } else if (letter == kLetterY) {
      if (results.yCount < kMaxYResults) results.y[results.yCount++] = value;
    } else {
      setLetter(letter, value);
    }
  }
}

}  // namespace plotvane
