// libFuzzer target: a relation of arbitrary text proven over a small view.
//
// Input: the first byte chooses the comparison (its value mod 5), the next
// eight give the view's lower-left corner as two 32-bit floats, the rest
// is the formula left - right, cut to 199 bytes and compiled with x and y
// together. Whatever the text, the proof ends within its bounded work, and
// every pixel it marks empty is one where the relation cannot hold at the
// pixel's centre: there the interval of that one point must not allow it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graph/relation_proof.h"
#include "language/compiler.h"
#include "language/language_state.h"

namespace plotvane_fuzz {
namespace {

using namespace plotvane;

constexpr int kViewSize = 24;
constexpr long kWork = 20000;
constexpr std::size_t kMaxFormula = 199;

float FloatAt(const std::uint8_t* data) {
  float f;
  std::memcpy(&f, data, sizeof f);
  return std::isfinite(f) ? f : 0.0f;
}

void Fail(const char* what) {
  std::fprintf(stderr, "relation fuzzer: %s\n", what);
  std::abort();
}

}  // namespace
}  // namespace plotvane_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plotvane;
  using namespace plotvane_fuzz;
  if (size < 9) return 0;
  const auto sign = static_cast<RelationSign>(data[0] % 5);
  RelationView view;
  view.xFrom = FloatAt(data + 1);
  view.yFrom = FloatAt(data + 5);
  view.xTo = view.xFrom + 20;
  view.yTo = view.yFrom + 20;
  view.width = view.height = kViewSize;
  const std::size_t length = std::min(size - 9, kMaxFormula);
  char text[kMaxFormula + 2] = {};
  std::memcpy(text, data + 9, length);
  LanguageState state;
  state.mode = AnalysisMode::Curves;
  Compiler compiler(CompileContext{text, state.code, state.letters, state.error.span, state.mode, nullptr, true});
  try {
    if (compiler.CompileRange(0, static_cast<int>(length)) == kEmpty) return 0;
  } catch (const InputError&) {
    return 0;
  }
  if (state.code.position == 0) return 0;
  IntervalLetters letters = PointLetters(state.letters);
  const RelationPixels pixels = ProveRelation(RelationFormula{state.code, 0, sign, letters}, view, kWork);
  if (static_cast<int>(pixels.proofs.size()) != kViewSize * kViewSize) Fail("the grid lost pixels");
  for (int row = 0; row < kViewSize; ++row) {
    for (int column = 0; column < kViewSize; ++column) {
      if (pixels.At(column, row) != PixelProof::Empty) continue;
      const double x = view.xFrom + (view.xTo - view.xFrom) * (column + 0.5) / kViewSize;
      const double y = view.yTo - (view.yTo - view.yFrom) * (row + 0.5) / kViewSize;
      letters[kLetterX] = Interval::Point(x);
      letters[kLetterY] = Interval::Point(y);
      // Proven at its centre: the pixel holds a point of the relation. (That
      // the centre's interval only may hold is no proof: its rounding is
      // outward, and a value that underflows to 0 is widened to both sides.)
      if (HoldsThroughout(sign, EvaluateInterval(state.code, 0, letters))) Fail("an empty pixel whose centre holds");
    }
  }
  return 0;
}
