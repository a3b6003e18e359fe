#include "graph/relation_proof.h"

#include <algorithm>

#include "language/letters.h"

namespace plotvane {

bool MayHold(RelationSign sign, const Interval& r) {
  if (r.Empty()) return false;
  switch (sign) {
    case RelationSign::Equal: return r.Contains(0);
    case RelationSign::Less: return r.lo < 0;
    case RelationSign::LessOrEqual: return r.lo <= 0;
    case RelationSign::Greater: return r.hi > 0;
    case RelationSign::GreaterOrEqual: return r.hi >= 0;
  }
  return true;
}

bool HoldsThroughout(RelationSign sign, const Interval& r) {
  if (r.Empty() || r.maybeUndefined) return false;
  switch (sign) {
    case RelationSign::Equal: return r.lo == 0 && r.hi == 0;
    case RelationSign::Less: return r.hi < 0;
    case RelationSign::LessOrEqual: return r.hi <= 0;
    case RelationSign::Greater: return r.lo > 0;
    case RelationSign::GreaterOrEqual: return r.lo >= 0;
  }
  return false;
}

namespace {

// A pixel is cut into quarters this many times before it is called
// undecided.
constexpr int kPixelDepth = 3;

struct Box {
  double xLo, xHi, yLo, yHi;
};

class Prover {
 public:
  Prover(RelationFormula& formula, const RelationView& view, long work)
      : f_(formula), view_(view), work_(work) {}

  void Block(int column, int row, int columns, int rows, RelationPixels& pixels);
  bool Exhausted() const { return work_ <= 0; }

 private:
  Interval Evaluate(const Box& box);
  Box PixelsBox(int column, int row, int columns, int rows) const;
  PixelProof Pixel(const Box& box);
  // What a box found inside a pixel shows: Holds, Empty or Undecided.
  PixelProof Part(const Box& box, int depth);
  bool SignChange(const Box& box, const Interval& whole);
  void Fill(RelationPixels& pixels, int column, int row, int columns, int rows, PixelProof proof) const;

  RelationFormula& f_;
  const RelationView& view_;
  long work_;
};

Interval Prover::Evaluate(const Box& box) {
  --work_;
  f_.letters[kLetterX] = Interval::Between(box.xLo, box.xHi);
  f_.letters[kLetterY] = Interval::Between(box.yLo, box.yHi);
  return EvaluateInterval(f_.code, f_.position, f_.letters);
}

// The edges of the pixels as one formula gives them, so that neighbours
// share theirs exactly and a whole number of the view lands on an edge.
Box Prover::PixelsBox(int column, int row, int columns, int rows) const {
  const auto x = [&](int c) { return view_.xFrom + (view_.xTo - view_.xFrom) * c / view_.width; };
  const auto y = [&](int r) { return view_.yTo - (view_.yTo - view_.yFrom) * r / view_.height; };
  return {x(column), x(column + columns), y(row + rows), y(row)};
}

// A zero of a function continuous and defined all over the box lies
// between a point where it is below 0 and one where it is above.
bool Prover::SignChange(const Box& box, const Interval& whole) {
  if (f_.sign != RelationSign::Equal || whole.maybeUndefined || !whole.continuous) return false;
  bool below = false, above = false;
  for (const double x : {box.xLo, box.xHi}) {
    for (const double y : {box.yLo, box.yHi}) {
      const Interval v = Evaluate({x, x, y, y});
      below = below || (!v.Empty() && v.hi < 0);
      above = above || (!v.Empty() && v.lo > 0);
    }
  }
  return below && above;
}

PixelProof Prover::Part(const Box& box, int depth) {
  const Interval whole = Evaluate(box);
  if (!MayHold(f_.sign, whole)) return PixelProof::Empty;
  const double xMid = box.xLo + (box.xHi - box.xLo) / 2, yMid = box.yLo + (box.yHi - box.yLo) / 2;
  if (HoldsThroughout(f_.sign, whole) || HoldsThroughout(f_.sign, Evaluate({xMid, xMid, yMid, yMid})) ||
      SignChange(box, whole))
    return PixelProof::Holds;
  if (depth == kPixelDepth || work_ <= 0) return PixelProof::Undecided;
  bool undecided = false;
  for (const Box& quarter : {Box{box.xLo, xMid, box.yLo, yMid}, Box{xMid, box.xHi, box.yLo, yMid},
                             Box{box.xLo, xMid, yMid, box.yHi}, Box{xMid, box.xHi, yMid, box.yHi}}) {
    const PixelProof p = Part(quarter, depth + 1);
    if (p == PixelProof::Holds) return p;
    undecided = undecided || p == PixelProof::Undecided;
  }
  return undecided ? PixelProof::Undecided : PixelProof::Empty;
}

// The corners first: an exact zero on one (a single point on the grid of
// the view) proves the pixel at once.
PixelProof Prover::Pixel(const Box& box) {
  for (const double x : {box.xLo, box.xHi}) {
    for (const double y : {box.yLo, box.yHi}) {
      if (HoldsThroughout(f_.sign, Evaluate({x, x, y, y}))) return PixelProof::Holds;
    }
  }
  return Part(box, 0);
}

void Prover::Fill(RelationPixels& pixels, int column, int row, int columns, int rows, PixelProof proof) const {
  for (int r = row; r < row + rows; ++r) {
    std::fill_n(pixels.proofs.begin() + static_cast<std::ptrdiff_t>(r) * pixels.width + column, columns, proof);
  }
}

// Halves the longer side of the block until it is decided or one pixel.
void Prover::Block(int column, int row, int columns, int rows, RelationPixels& pixels) {
  if (work_ <= 0) {
    pixels.complete = false;
    return;  // the pixels stay as they started: undecided
  }
  const Box box = PixelsBox(column, row, columns, rows);
  if (columns == 1 && rows == 1) {
    pixels.proofs[static_cast<std::size_t>(row) * pixels.width + column] = Pixel(box);
    return;
  }
  const Interval whole = Evaluate(box);
  if (!MayHold(f_.sign, whole)) return Fill(pixels, column, row, columns, rows, PixelProof::Empty);
  if (HoldsThroughout(f_.sign, whole)) return Fill(pixels, column, row, columns, rows, PixelProof::Holds);
  if (columns >= rows) {
    Block(column, row, columns / 2, rows, pixels);
    Block(column + columns / 2, row, columns - columns / 2, rows, pixels);
  } else {
    Block(column, row, columns, rows / 2, pixels);
    Block(column, row + rows / 2, columns, rows - rows / 2, pixels);
  }
}

}  // namespace

int RelationPixels::Count(PixelProof proof) const {
  return static_cast<int>(std::count(proofs.begin(), proofs.end(), proof));
}

RelationPixels ProveRelation(RelationFormula formula, const RelationView& view, long work) {
  RelationPixels pixels;
  pixels.width = std::max(view.width, 0);
  pixels.height = std::max(view.height, 0);
  pixels.proofs.assign(static_cast<std::size_t>(pixels.width) * pixels.height, PixelProof::Undecided);
  if (pixels.proofs.empty()) return pixels;
  Prover prover(formula, view, work);
  prover.Block(0, 0, pixels.width, pixels.height, pixels);
  if (prover.Exhausted()) pixels.complete = false;
  return pixels;
}

}  // namespace plotvane
