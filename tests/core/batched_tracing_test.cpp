// Tracing an entry's curves from one batch of sample values draws what
// tracing them run by run draws, and leaves the same letters and lists.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graph/curve_tracing.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

// Holds what one trace leaves behind: the polylines drawn, the letters and the result lists. The
// fixture traces the same entry twice from the same starting letters, once curve by curve and once
// in batches per curve kind, and the test demands identical outcomes. The entry must be entered
// and the screen drawn first, because tracing uses the frame.
struct Traced {
  std::vector<Points> polylines;
  LetterTable letters;
  StatementResults results;
};

class BatchedTracingTest : public GraphTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The entry's curves on the screen frame, as the graph starts them.
  Traced Trace(bool batched) {
    RecordingSurface recorder;
    const LetterTable before = session.language.letters;
    const StatementRange entry = EntryRun(Curves(), 0).statements;
    // One run at the left end fills the result lists, from which the number of curves of each kind
    // is counted. An entry with three y statements gives three.
    session.language.letters.values[kLetterX] = axes().xFrom;
    RunStatements(session.language, entry);
    int counts[kCurveKinds.size()];
    for (std::size_t k = 0; k < kCurveKinds.size(); ++k) {
      counts[k] = RulesOf(kCurveKinds[k]).CountIn(session.language.results);
    }
    const TraceSetup setup{recorder, session, entry, frame(), 2, true};
    for (std::size_t k = 0; k < kCurveKinds.size(); ++k) {
      if (batched) {
        TraceCurves(setup, kCurveKinds[k], counts[k]);
      } else {
        for (int j = 0; j < counts[k]; ++j) TraceCurve(setup, kCurveKinds[k], j);
      }
    }
    // The copies are taken before the letters are restored, since the letters left by tracing are
    // part of the comparison. Restoring them gives the next trace the same start.
    Traced t{{}, session.language.letters, session.language.results};
    for (const RecordingSurface::Call* c : recorder.Find(Op::Polyline)) t.polylines.push_back(c->points);
    session.language.letters = before;
    return t;
  }
};

TEST_P(BatchedTracingTest, DrawsAndLeavesWhatSingleRunsDo) {
  Enter(GetParam());
  ASSERT_EQ(Error(), 0);
  DrawScreen();  // for the frame
  const Traced single = Trace(false);
  const Traced batched = Trace(true);
  // Two traces that drew nothing would also be equal.
  EXPECT_FALSE(single.polylines.empty());
  EXPECT_EQ(batched.polylines, single.polylines);
  // Bytes are compared because a NaN, as from the square root of a negative number, is not equal
  // to itself under ==.
  EXPECT_EQ(std::memcmp(batched.letters.values.data(), single.letters.values.data(), sizeof single.letters.values), 0);
  ASSERT_EQ(batched.results.yCount, single.results.yCount);
  ASSERT_EQ(batched.results.xCount, single.results.xCount);
  EXPECT_EQ(std::memcmp(batched.results.y.data(), single.results.y.data(), sizeof(double) * single.results.yCount), 0);
  EXPECT_EQ(std::memcmp(batched.results.x.data(), single.results.x.data(), sizeof(double) * single.results.xCount), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, BatchedTracingTest,
                         ::testing::Values("y = 1 / x", "y = x / x", "y = sqrt(x)", "y = 1000 * (x - 0.05)",
                                           "y = x ^ 2 - 3, y = sin(x) * 4, y = t, t = x - 2", "x = y ^ 2",
                                           "x = 1000 * (y - 0.05), x = sqrt(y)", "y = tan(x)",
                                           // ends inside: the last sample comes from the batch
                                           "y = x / 2"));

}  // namespace
}  // namespace plotvane::testing
