// Which pixels of the view a relation of x and y may hold in, proven with
// interval arithmetic: a pixel is left empty only where the relation holds
// nowhere in it, marked as holding only where a point of it is proven to
// satisfy it (an exact zero, a sign change of a continuous function, or a
// strict inequality at a point), and undecided where the arithmetic cannot
// tell; never guessed. Blocks of pixels are halved until they are decided
// or a pixel's own quarters are small enough; the work is bounded, and
// what is left when it runs out stays undecided.
#pragma once

#include <cstdint>
#include <vector>

#include "language/expression_code.h"
#include "language/interval_evaluator.h"

namespace plotvane {

// How the two sides compare: the formula is left - right.
enum class RelationSign : std::uint8_t { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };

// Where the relation may hold for some point whose value lies in r.
bool MayHold(RelationSign sign, const Interval& r);
// Whether it holds at every point with a value in r, where all have one.
bool HoldsThroughout(RelationSign sign, const Interval& r);

enum class PixelProof : std::uint8_t { Empty, Undecided, Holds };

// The view: pixel column 0 starts at xFrom, row 0 (at the top) at yTo.
struct RelationView {
  double xFrom = -10, xTo = 10, yFrom = -10, yTo = 10;
  int width = 0, height = 0;
};

struct RelationFormula {
  const CodeArea& code;
  int position;  // the expression left - right
  RelationSign sign;
  IntervalLetters letters;  // every letter's value; x and y are set per box
};

struct RelationPixels {
  int width = 0, height = 0;
  std::vector<PixelProof> proofs;  // row by row from the top
  bool complete = true;            // false: the work ran out, the rest is undecided

  PixelProof At(int column, int row) const { return proofs[static_cast<std::size_t>(row) * width + column]; }
  int Count(PixelProof proof) const;
};

// The most interval runs one proof does: some seconds' worth at the most.
constexpr long kDefaultRelationWork = 4'000'000;

RelationPixels ProveRelation(RelationFormula formula, const RelationView& view, long work = kDefaultRelationWork);

}  // namespace plotvane
