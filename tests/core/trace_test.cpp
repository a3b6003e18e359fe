// Curve tracing on the screen square with the default axes: 16 pixels per
// unit, a sample every 2 pixels (0.125 in x), the origin at (194, 166).
#include <gtest/gtest.h>

#include <vector>

#include "graph/curve_tracing.h"
#include "graph/point_buffer.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

constexpr Rgb kRed = CurvePalette[2];
constexpr int kLeft = 34, kRight = 354, kTop = 6, kBottom = 326;
constexpr int kOriginColumn = 194, kOriginRow = 166;

class TraceTest : public GraphTest {
 protected:
  // The pieces of one red curve entry drawn on the screen.
  std::vector<Points> Pieces(const char* equation, PlotDevice device = PlotDevice::Screen) {
    session.settings.currentColor = 2;
    Enter(equation);
    EXPECT_EQ(Error(), 0) << equation;
    if (device == PlotDevice::Screen) {
      DrawScreen();
    } else {
      Draw(device, 0, 500, 532, 32);
    }
    return PolylinesIn(kRed);
  }
};

TEST_F(TraceTest, OneOverXIsTwoPiecesAndNothingAcrossZero) {
  surface.StartRaster(400, 360, kWhite);
  const std::vector<Points> pieces = Pieces("y = 1 / x");
  ASSERT_EQ(pieces.size(), 2u);
  for (SurfacePoint p : pieces[0]) EXPECT_LT(p.x, kOriginColumn);
  for (SurfacePoint p : pieces[1]) EXPECT_GT(p.x, kOriginColumn);
  EXPECT_GT(pieces[0].back().y, kBottom);  // cut at the bottom edge by the clipping
  EXPECT_LT(pieces[1].front().y, kTop);    // begins at the top edge
  for (int row = kTop; row < kBottom; ++row) {
    EXPECT_NE(surface.PixelAt(kOriginColumn, row), kRed) << row;
  }
  EXPECT_EQ(surface.PixelAt(kOriginColumn - 2, RowOf(frame(), axes(), -8)), kRed);
}

TEST_F(TraceTest, AnIsolatedUndefinedSampleLeavesAGap) {
  const std::vector<Points> pieces = Pieces("y = x / x");
  ASSERT_EQ(pieces.size(), 2u);
  const int row = kOriginRow - 16;
  EXPECT_EQ(pieces[0].back(), (SurfacePoint{kOriginColumn - 2, static_cast<std::int16_t>(row)}));
  EXPECT_EQ(pieces[1].front(), (SurfacePoint{kOriginColumn + 2, static_cast<std::int16_t>(row)}));
  EXPECT_EQ(pieces[0].front(), (SurfacePoint{kLeft, static_cast<std::int16_t>(row)}));
}

TEST_F(TraceTest, SquareRootStartsExactlyAtTheOrigin) {
  const std::vector<Points> pieces = Pieces("y = sqrt(x)");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].front(), (SurfacePoint{kOriginColumn, kOriginRow}));
  EXPECT_EQ(pieces[0].back().x, kRight);
}

TEST_F(TraceTest, ASteepCurveBetweenTwoSamplesIsOneLineFromEdgeToEdge) {
  // Below at x = 0, above at x = 0.125: edges crossed at x = 0.04 and 0.06.
  EXPECT_EQ(Pieces("y = 1000 * (x - 0.05)"), (std::vector<Points>{{{195, kBottom}, {195, kTop}}}));
  // The same on its side, and falling: the crossings are found in the other order.
  EXPECT_EQ(Pieces("x = 1000 * (y - 0.05)"), (std::vector<Points>{{{kLeft, 165}, {kRight, 165}}}));
  EXPECT_EQ(Pieces("y = -1000 * (x - 0.05)"), (std::vector<Points>{{{195, kTop}, {195, kBottom}}}));
}

TEST_F(TraceTest, AnXCurveIsTracedFromTheBottomUp) {
  const std::vector<Points> pieces = Pieces("x = y ^ 2");
  ASSERT_EQ(pieces.size(), 1u);
  const Points& piece = pieces[0];
  EXPECT_GT(piece.front().x, kRight);  // enters through the right edge
  EXPECT_GT(piece.back().x, kRight);   // and leaves through it
  EXPECT_GT(piece.front().y, piece.back().y);
  EXPECT_NE(std::find(piece.begin(), piece.end(), SurfacePoint{kOriginColumn, kOriginRow}), piece.end());
  for (std::size_t i = 1; i < piece.size(); ++i) EXPECT_LE(piece[i].y, piece[i - 1].y);
}

TEST_F(TraceTest, OnTheMetafilePiecesEndOnTheFrameEdges) {
  // Frame 66 .. 566 x 32 .. 532, 25 units per unit; nothing clips.
  const std::vector<Points> pieces = Pieces("y = x ^ 2", PlotDevice::Metafile);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].front().y, 32);
  EXPECT_EQ(pieces[0].back().y, 32);
  for (SurfacePoint p : pieces[0]) {
    EXPECT_GE(p.y, 32);
    EXPECT_LE(p.y, 532);
  }
  EXPECT_FALSE(surface.Find(Op::Polyline).front()->clipped);
}

TEST_F(TraceTest, APieceOfOnePointIsAShortStrokeAcrossTheSweep) {
  EXPECT_EQ(Pieces("y = sqrt(-x ^ 2)"), (std::vector<Points>{{{kOriginColumn, kOriginRow + 1}, {kOriginColumn, kOriginRow - 1}}}));
  EXPECT_EQ(Pieces("x = sqrt(-y ^ 2)"), (std::vector<Points>{{{kOriginColumn - 1, kOriginRow}, {kOriginColumn + 1, kOriginRow}}}));
}

TEST_F(TraceTest, TheCurveHasItsColorAtTheRowsTheMappingGives) {
  surface.StartRaster(400, 360, kWhite);
  Pieces("y = x ^ 2 - 3");
  for (double x = -3; x <= 3; x += 0.5) {
    EXPECT_EQ(surface.PixelAt(ColumnOf(frame(), axes(), x), RowOf(frame(), axes(), x * x - 3)), kRed) << x;
  }
  EXPECT_EQ(surface.PixelAt(kOriginColumn + 16, kOriginRow - 40), kWhite);  // the frame interior stays white
}

TEST_F(TraceTest, AFullBufferIsDrawnAndThePieceGoesOn) {
  Enter("y = x / 4");
  // A frame 1200 columns wide sampled at every column: 1202 points.
  PlotFrame f;
  f.xScale = 60;
  f.yScale = 16;
  f.frameLeft = 0;
  f.frameRight = 1200;
  f.frameTop = 0;
  f.frameBottom = 320;
  const StatementRange entry = EntryRun(Curves(), 0).statements;
  session.language.letters.values[kLetterX] = axes().xFrom;
  RunStatements(session.language, entry);
  TraceCurve(TraceSetup{surface, session, entry, f, 1, true}, CurveKind::FunctionOfX, 0);

  const auto polylines = surface.Find(Op::Polyline);
  ASSERT_EQ(polylines.size(), 3u);
  EXPECT_EQ(polylines[0]->points.size(), static_cast<std::size_t>(kPointBufferSize));
  EXPECT_EQ(polylines[1]->points.size(), static_cast<std::size_t>(kPointBufferSize));
  EXPECT_EQ(polylines[2]->points.size(), 1202u - 2 * (kPointBufferSize - 1));
  EXPECT_EQ(polylines[1]->points.front(), polylines[0]->points.back());
  EXPECT_EQ(polylines[2]->points.front(), polylines[1]->points.back());
  EXPECT_EQ(polylines[2]->points.back(), (SurfacePoint{1200, 120}));  // y = 2.5
}

}  // namespace
}  // namespace plotvane::testing
