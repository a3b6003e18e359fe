// The graph in words: what a screen reader hears of the axes, the curves
// and their colors, and the marked point, after each change.
#include "app/logic/graph_description.h"

#include <gtest/gtest.h>

#include "program_fixture.h"

namespace plotvane::testing {
namespace {

class GraphDescriptionTest : public ProgramTest {
 protected:
  void Solve(int field, const std::string& text) {
    ui.Plain(field).Type(text);
    ui.CloseErrorWindow();
    ProcessEnter(session(), ui);
    ASSERT_EQ(Error(), 0);
  }
  std::string Described() { return GraphDescription(session()); }
};

TEST_F(GraphDescriptionTest, TheAxesAndNoCurveOnAnEmptyGraph) {
  EXPECT_EQ(Described(), "The graph shows x from -10 to 10 and y from -10 to 10.\nNo curve is drawn.");
}

TEST_F(GraphDescriptionTest, EachCurveWithItsColorInTheOrderWritten) {
  axes() = Axes{-2.5f, 5, -1, 0.5f, 1, 0.1f};
  session().settings.currentColor = 2;
  Enter("y = x ^ 2, y = 2 * x", "x = y ^ 2");
  EXPECT_EQ(Described(),
            "The graph shows x from -2,5 to 5 and y from -1 to 0,5.\n"
            "y = x ^ 2, drawn in red.\ny = 2 * x, drawn in red.\nx = y ^ 2, drawn in red.");
}

// The kinds of mark each say where the point is: on the curve, on an
// axis, where two curves cross (y = x ^ 3 and y = 8 meet at x = 2).
TEST_F(GraphDescriptionTest, TheMarkedPointByItsKind) {
  const struct {
    const char* curves;
    const char* x;
    const char* said;
  } cases[] = {
      {"y = x ^ 3", "1,5", "The marked point on the curve: x = 1,5, y = 3,375."},
      {"y = x + 3", "0", "The marked point on an axis: x = 0, y = 3."},
      {"y = x ^ 3, y = 8", "2", "The marked point where two curves cross: x = 2, y = 8."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curves);
    Enter(c.curves);
    Solve(kXField, c.x);
    const std::string described = Described();
    EXPECT_EQ(described.substr(described.rfind('\n') + 1), c.said);
  }
}

}  // namespace
}  // namespace plotvane::testing
