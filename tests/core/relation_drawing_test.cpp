// A relation's pixels on the surface: proven ones in the color (a region
// in its tint), undecided ones in a checker, empty ones untouched.
#include <gtest/gtest.h>

#include "graph/recording_surface.h"
#include "graph/relation_drawing.h"

namespace plotvane {
namespace {

constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kPaper{255, 255, 255};

// A 6 x 3 grid: a proven run, an undecided block and empty pixels.
RelationPixels Grid() {
  RelationPixels pixels;
  pixels.width = 6;
  pixels.height = 3;
  pixels.proofs.assign(18, PixelProof::Empty);
  for (int column = 1; column < 5; ++column) pixels.proofs[column] = PixelProof::Holds;  // row 0
  for (int row = 1; row < 3; ++row) {
    for (int column = 2; column < 6; ++column) pixels.proofs[row * 6 + column] = PixelProof::Undecided;
  }
  return pixels;
}

TEST(RelationDrawingTest, ProvenPixelsAreSolidAndUndecidedOnesACheckerOfTheColor) {
  for (const bool region : {false, true}) {
    SCOPED_TRACE(region ? "a region" : "a curve");
    RecordingSurface surface;
    surface.StartRaster(20, 20, kPaper);
    DrawRelationPixels(surface, Grid(), 10, 5, RelationLook{kRed, region});
    const Rgb proven = region ? RegionTint(kRed) : kRed;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 6; ++column) {
        const PixelProof p = Grid().At(column, row);
        const Rgb want = p == PixelProof::Holds ? proven
                         : p == PixelProof::Undecided && (column + row) % 2 == 0 ? kRed
                                                                                   : kPaper;
        EXPECT_EQ(surface.PixelAt(10 + column, 5 + row), want) << column << ", " << row;
      }
    }
    EXPECT_EQ(surface.PixelAt(9, 5), kPaper);  // nothing outside the grid
    // The proven run is one fill.
    EXPECT_EQ(surface.Find(RecordingSurface::Op::FillRect).front()->rect.right, 15);
  }
  // The tint is light but keeps the hue.
  const Rgb tint = RegionTint(kRed);
  EXPECT_GT(tint.green, 180);
  EXPECT_GT(tint.red, tint.green);
}

}  // namespace
}  // namespace plotvane
