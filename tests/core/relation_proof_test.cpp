// The proof of a relation's pixels on the cases where sampling signs on a
// grid goes wrong: a double root, a single point, poles that look like
// crossings, a relation that holds nowhere, crossing lines. The view is
// 20 x 20 units on 400 x 400 pixels, so that whole and half numbers lie on
// pixel edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "graph/relation_proof.h"
#include "language/compiler.h"
#include "language/language_state.h"

namespace plotvane {
namespace {

constexpr int kSize = 400;
constexpr double kUnit = 20.0 / kSize;  // of a pixel

class RelationProofTest : public ::testing::Test {
 protected:
  // The pixels of left - right compared by `sign`.
  RelationPixels Prove(const std::string& left, const std::string& right, RelationSign sign = RelationSign::Equal,
                       long work = kDefaultRelationWork) {
    const std::string text = "(" + left + ") - (" + right + ")";
    std::memset(buffer_, 0, sizeof buffer_);
    std::memcpy(buffer_, text.data(), text.size());
    state_.code.position = 0;
    state_.mode = AnalysisMode::Curves;
    Compiler compiler(CompileContext{buffer_, state_.code, state_.letters, state_.error.span, state_.mode, nullptr, true});
    try {
      compiler.CompileRange(0, static_cast<int>(text.size()));
    } catch (const InputError& e) {
      ADD_FAILURE() << text << ": error " << e.code;
    }
    RelationView view;
    view.width = view.height = kSize;
    return ProveRelation(RelationFormula{state_.code, 0, sign, PointLetters(state_.letters)}, view, work);
  }
  // The pixel whose closed box holds (x, y), taking the lower-left one on an edge.
  static int Column(double x) { return static_cast<int>(std::floor((x + 10) / kUnit)); }
  static int Row(double y) { return kSize - 1 - static_cast<int>(std::floor((y + 10) / kUnit)); }
  // Whether the pixel's box lies wholly farther than d from the circle of radius r.
  static bool FarFromCircle(int column, int row, double r, double d) {
    const double x0 = -10 + column * kUnit, x1 = x0 + kUnit, y1 = 10 - row * kUnit, y0 = y1 - kUnit;
    const double nx = std::clamp(0.0, x0, x1), ny = std::clamp(0.0, y0, y1);
    const double near = std::hypot(nx, ny);
    const double far = std::max(std::hypot(x0, y0), std::max(std::hypot(x0, y1), std::max(std::hypot(x1, y0), std::hypot(x1, y1))));
    return near > r + d || far < r - d;
  }

  LanguageState state_;
  char buffer_[512] = {};
};

TEST_F(RelationProofTest, ADoubleRootDrawsItsCircleAndNothingAwayFromIt) {
  const RelationPixels pixels = Prove("(x ^ 2 + y ^ 2 - 16) ^ 2", "0");
  ASSERT_TRUE(pixels.complete);
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      if (FarFromCircle(column, row, 4, kUnit)) {
        EXPECT_EQ(pixels.At(column, row), PixelProof::Empty) << column << ", " << row;
      }
    }
  }
  // Every pixel the circle runs through is drawn, proven or undecided.
  for (int k = 0; k < 720; ++k) {
    const double t = k * 3.14159265358979 / 360;
    EXPECT_NE(pixels.At(Column(4 * std::cos(t)), Row(4 * std::sin(t))), PixelProof::Empty) << t;
  }
  // (4, 0) is a zero on a pixel corner: those pixels are proven.
  EXPECT_EQ(pixels.At(Column(4), Row(0)), PixelProof::Holds);
}

TEST_F(RelationProofTest, ASinglePointDrawsOnlyThePixelsAroundIt) {
  const RelationPixels pixels = Prove("(x - 3) ^ 2 + (y - 4) ^ 2", "0");
  // (3, 4) is a corner of four pixels; each holds it and is proven.
  EXPECT_EQ(pixels.Count(PixelProof::Holds), 4);
  EXPECT_EQ(pixels.Count(PixelProof::Undecided), 0);
  for (const double dx : {-kUnit / 2, kUnit / 2}) {
    for (const double dy : {-kUnit / 2, kUnit / 2}) {
      EXPECT_EQ(pixels.At(Column(3 + dx), Row(4 + dy)), PixelProof::Holds);
    }
  }
}

TEST_F(RelationProofTest, PolesAreNoCrossings) {
  const RelationPixels pixels = Prove("1 / (x - 2) + 1 / (y - 3)", "0");
  // Along x = 2 and y = 3, away from the line y = 5 - x and its gap at
  // (2, 3), nothing; where the line runs, a sign change proves it.
  for (double s = -9.9; s < 9.9; s += 0.1) {
    if (std::fabs(s - 3) > 0.5) {
      EXPECT_EQ(pixels.At(Column(2 - kUnit / 2), Row(s)), PixelProof::Empty) << s;
      EXPECT_EQ(pixels.At(Column(2 + kUnit / 2), Row(s)), PixelProof::Empty) << s;
    }
    if (std::fabs(s - 2) > 0.5) {
      EXPECT_EQ(pixels.At(Column(s), Row(3 - kUnit / 2)), PixelProof::Empty) << s;
      EXPECT_EQ(pixels.At(Column(s), Row(3 + kUnit / 2)), PixelProof::Empty) << s;
    }
    if (std::fabs(s - 2) > 0.5 && std::fabs(5 - s) < 9.9) {
      const double x = s + kUnit / 4;  // inside a pixel, off its edges
      EXPECT_EQ(pixels.At(Column(x), Row(5 - x)), PixelProof::Holds) << s;
    }
  }
}

TEST_F(RelationProofTest, ARelationThatHoldsNowhereDrawsNothing) {
  for (const RelationSign sign : {RelationSign::Less, RelationSign::Equal}) {
    const RelationPixels pixels = Prove("x ^ 2 + y ^ 2 + 1", "0", sign);
    EXPECT_EQ(pixels.Count(PixelProof::Empty), kSize * kSize);
  }
  // x ^ 2 + y ^ 2 < 0 has no point; <= 0 has the origin, a pixel corner.
  EXPECT_EQ(Prove("x ^ 2 + y ^ 2", "0", RelationSign::Less).Count(PixelProof::Empty), kSize * kSize);
  EXPECT_EQ(Prove("x ^ 2 + y ^ 2", "0", RelationSign::LessOrEqual).Count(PixelProof::Holds), 4);
}

TEST_F(RelationProofTest, AnInequalityFillsItsRegionAndProvesIt) {
  const RelationPixels pixels = Prove("y", "2 * x + 1", RelationSign::Less);
  ASSERT_TRUE(pixels.complete);
  for (int row = 0; row < kSize; row += 7) {
    for (int column = 0; column < kSize; column += 7) {
      const double x = -10 + (column + 0.5) * kUnit, y = 10 - (row + 0.5) * kUnit;
      const double distance = (y - 2 * x - 1) / std::sqrt(5.0);
      if (distance < -kUnit) {
        EXPECT_EQ(pixels.At(column, row), PixelProof::Holds) << x << ", " << y;
      } else if (distance > kUnit) {
        EXPECT_EQ(pixels.At(column, row), PixelProof::Empty) << x << ", " << y;
      }
    }
  }
}

TEST_F(RelationProofTest, CrossingLinesAreDrawnThroughTheirCrossings) {
  const RelationPixels pixels = Prove("sin(x)", "cos(y)");
  // sin x = cos y on the lines y = pi/2 - x + 2k pi and y = x - pi/2 + 2k pi,
  // which cross at (pi/2, 0), (-3pi/2, 0), (-pi/2, pi) and so on.
  for (const auto& [x, y] : {std::pair{M_PI / 2, 0.0}, std::pair{-3 * M_PI / 2, 0.0}, std::pair{-M_PI / 2, M_PI},
                             std::pair{3 * M_PI / 2, M_PI}, std::pair{0.0, M_PI / 2}}) {
    EXPECT_NE(pixels.At(Column(x), Row(y)), PixelProof::Empty) << x << ", " << y;
  }
  // Between the lines, nothing.
  EXPECT_EQ(pixels.At(Column(M_PI / 2), Row(1)), PixelProof::Empty);
  EXPECT_EQ(pixels.At(Column(0), Row(0)), PixelProof::Empty);
}

// A relation whose intervals never narrow near 0 is left undecided there,
// in bounded work; a proof cut short leaves the rest undecided, never empty.
TEST_F(RelationProofTest, TheWorkIsBoundedAndWhatIsLeftStaysUndecided) {
  const RelationPixels wild = Prove("sin(1 / x)", "y", RelationSign::Equal, 200'000);
  EXPECT_GT(wild.Count(PixelProof::Undecided), 0);
  EXPECT_NE(wild.At(Column(0.01), Row(0.5)), PixelProof::Empty);
  const RelationPixels cut = Prove("x ^ 2 + y ^ 2", "16", RelationSign::Equal, 50);
  EXPECT_FALSE(cut.complete);
  EXPECT_NE(cut.At(Column(0), Row(4)), PixelProof::Empty);
}

}  // namespace
}  // namespace plotvane
