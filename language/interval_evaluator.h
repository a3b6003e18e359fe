// Interval arithmetic over compiled statements: a run of the statements in
// which every value is an interval that holds the value of every point of a
// box of the letters' values. Bounds are rounded outward, so that the true
// value (not only the evaluator's rounded one) lies inside; where the
// arithmetic is exact, so is the interval, which lets a single point prove
// a zero. Each interval also says whether a point of the box may have no
// value (sqrt below 0, a division by 0) and whether the function may jump
// inside the box (a pole, a step of round), so that a sign change across a
// pole is not taken for a crossing.
#pragma once

#include <array>
#include <limits>

#include "language/evaluator.h"
#include "language/expression_code.h"
#include "language/letters.h"

namespace plotvane {

struct Interval {
  // Every value of a point of the box where the expression is defined lies
  // in [lo, hi]; lo > hi: it is defined nowhere in the box.
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  bool maybeUndefined = false;  // some point of the box may have no value
  bool continuous = true;       // false: it may jump somewhere in the box

  static Interval Point(double v);
  static Interval Between(double lo, double hi);
  static Interval Nowhere();
  bool Empty() const { return !(lo <= hi); }
  bool Contains(double v) const { return lo <= v && v <= hi; }
};

struct IntervalResults {
  std::array<Interval, kMaxXResults> x{};
  int xCount = 0;
  std::array<Interval, kMaxYResults> y{};
  int yCount = 0;
};

// The letters' values for a run: each letter's interval.
using IntervalLetters = std::array<Interval, kLetterCount>;

// Every letter's value of `letters` as a point (a letter that is not a
// number is defined nowhere).
IntervalLetters PointLetters(const LetterTable& letters);

// The statements in [start, end) as RunStatements walks them, with the
// letters' intervals `letters` (copied: the statements set their letters in
// the copy).
void RunStatementsInterval(const CodeArea& code, int start, int end, const IntervalLetters& letters,
                           IntervalResults& results);

// The one expression at `position`.
Interval EvaluateInterval(const CodeArea& code, int position, const IntervalLetters& letters);

}  // namespace plotvane
