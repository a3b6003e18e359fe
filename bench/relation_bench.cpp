// The proof of a relation's pixels on a school set at the 1920 x 1080 and
// 3840 x 2160 frames, against a sampler that takes the sign of the same
// formula at every pixel corner (which misses double roots, single points
// and takes poles for crossings). The counters give each proof's undecided
// pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "graph/relation_proof.h"
#include "language/compiler.h"
#include "language/evaluator.h"
#include "language/language_state.h"

namespace plotvane {
namespace {

// The formula is the relation's left side minus its right, so each side is compared with zero: the
// disc holds where x ^ 2 + y ^ 2 - 9 is at most 0.
struct SchoolRelation {
  const char* name;
  const char* formula;  // left - right
  RelationSign sign;
};

const SchoolRelation kSchoolSet[] = {
    {"circle", "x ^ 2 + y ^ 2 - 25", RelationSign::Equal},
    {"ellipse", "x ^ 2 / 9 + y ^ 2 / 4 - 1", RelationSign::Equal},
    {"hyperbola", "x * y - 4", RelationSign::Equal},
    {"elliptic curve", "y ^ 2 - (x ^ 3 - 4 * x)", RelationSign::Equal},
    {"sin x = cos y", "sin(x) - cos(y)", RelationSign::Equal},
    {"disc", "x ^ 2 + y ^ 2 - 9", RelationSign::LessOrEqual},
    {"double root", "(x ^ 2 + y ^ 2 - 16) ^ 2", RelationSign::Equal},
    {"single point", "(x - 3) ^ 2 + (y - 4) ^ 2", RelationSign::Equal},
    {"poles", "1 / (x - 2) + 1 / (y - 3)", RelationSign::Equal},
};

struct Compiled {
  LanguageState state;
  char text[256] = {};
};

void Compile(Compiled& c, const char* formula) {
  // Copies at most 255 characters; the last byte stays zero from the initializer, so the strlen
  // below always finds an end. A longer formula would be cut there.
  std::strncpy(c.text, formula, sizeof c.text - 1);
  c.state.mode = AnalysisMode::Curves;
  Compiler compiler(CompileContext{c.text, c.state.code, c.state.letters, c.state.error.span, c.state.mode, nullptr,
                                   true});
  compiler.CompileRange(0, static_cast<int>(std::strlen(c.text)));
}

RelationView Frame(int width, int height) {
  RelationView view;
  // Widens x by the frame's aspect ratio while y keeps the view's default range: 1920 x 1080 gives
  // about -17.78 to 17.78. The leading -10.0 makes the whole expression floating point.
  view.xFrom = -10.0 * width / height;
  view.xTo = -view.xFrom;
  view.width = width;
  view.height = height;
  return view;
}

void Proof(benchmark::State& state, const SchoolRelation& relation, int width, int height) {
  Compiled c;
  Compile(c, relation.formula);
  const RelationView view = Frame(width, height);
  // Lives outside the loop because the counters below read the result of the last round.
  RelationPixels pixels;
  for (auto _ : state) {
    pixels = ProveRelation(RelationFormula{c.state.code, 0, relation.sign, PointLetters(c.state.letters)}, view);
    benchmark::DoNotOptimize(pixels.proofs.data());
  }
  state.counters["undecided"] = pixels.Count(PixelProof::Undecided);
  state.counters["proven"] = pixels.Count(PixelProof::Holds);
}

// The sign of the formula at every pixel corner; a pixel is drawn where
// its corners' signs differ.
void SignSampler(benchmark::State& state, const SchoolRelation& relation, int width, int height) {
  Compiled c;
  Compile(c, relation.formula);
  const RelationView view = Frame(width, height);
  // A frame has one more corner than pixels each way: 1920 x 1080 needs 1921 * 1081 = 2076601
  // signs. They are allocated once, outside the timed loop.
  std::vector<signed char> signs(static_cast<std::size_t>(width + 1) * (height + 1));
  double* letters = c.state.letters.values.data();
  for (auto _ : state) {
    for (int row = 0; row <= height; ++row) {
      // Row 0 is the top edge at yTo and row height the bottom edge at yFrom. Since y is constant
      // along a row, it is set once per row.
      letters[kLetterY] = view.yTo - (view.yTo - view.yFrom) * row / height;
      for (int column = 0; column <= width; ++column) {
        letters[kLetterX] = view.xFrom + (view.xTo - view.xFrom) * column / width;
        const long double v = EvaluateAt(c.state.code, 0, letters);
        // A NaN fails both comparisons and is stored as 0, just like an exact zero.
        signs[static_cast<std::size_t>(row) * (width + 1) + column] = v < 0 ? -1 : (v > 0 ? 1 : 0);
      }
    }
    benchmark::DoNotOptimize(signs.data());
  }
}

// Registers a proof and a sampler for each relation at each frame, 2 * 9 * 2 = 36 benchmarks. The
// return value only serves to initialize the constant below.
int Register() {
  for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
    const std::string frame = std::to_string(width) + "x" + std::to_string(height);
    for (const SchoolRelation& relation : kSchoolSet) {
      benchmark::RegisterBenchmark(("proof/" + frame + "/" + relation.name).c_str(), Proof, relation, width, height)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("signs/" + frame + "/" + relation.name).c_str(), SignSampler, relation, width,
                                   height)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return 0;
}

// Its initialization runs Register before main, so the benchmarks exist when the library's main
// looks for them.
const int kRegistered = Register();

}  // namespace
}  // namespace plotvane

BENCHMARK_MAIN();
