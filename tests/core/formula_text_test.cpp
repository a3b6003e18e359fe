// Compiled statements written back as formulas: what the pupil would type,
// and text that compiles to the very same code.
#include "language/formula_text.h"

#include <vector>

#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// Both helpers read the newest entry through the last start in the curve table, so a test must
// have entered something without error first. With a count of 0 the index would be -1.
class FormulaTextTest : public SessionTest {
 protected:
  // The formula of the last statement of the newest entry.
  std::string Written() {
    const CurveTable& t = Curves();
    StatementTree tree;
    EXPECT_TRUE(ReadStatementTree(session.language.code, t.start[t.count - 1], t.End(), tree));
    // Taking the last statement matters for "y = a * x + b, a = 2, b = -3": the y statement is
    // typed first, yet it is the one expected here, with the letters' values written in.
    return StatementText(tree, tree.statements.back(), ',');
  }
  // Returns a copy of the bytes, which a later Enter cannot change.
  std::vector<std::uint8_t> NewestCode() const {
    const CurveTable& t = Curves();
    const auto* bytes = session.language.code.bytes.data();
    return {bytes + t.start[t.count - 1], bytes + t.End()};
  }
};

TEST_F(FormulaTextTest, WritesWhatCompilesToTheSameCode) {
  const struct {
    const char* typed;
    const char* written;
    bool sameCode = true;  // false: an equal value, "x - 3" for x + (-3)
  } cases[] = {
      {"y = x + 100", "y = x + 100"},
      {"y = -x ^ 2", "y = -x ^ 2"},
      {"y = (-x) ^ 3", "y = (-x) ^ 3"},
      {"y = -(x + 1)", "y = -(x + 1)"},
      {"y = (x + 1) * (x - 1)", "y = (x + 1) * (x - 1)"},
      {"y = x - (x - 1)", "y = x - (x - 1)"},
      {"y = x / (2 * x)", "y = x / (2 * x)"},
      {"y = (x ^ 2) ^ x", "y = x ^ 2 ^ x"},
      {"y = x ^ (1 / 3)", "y = x ^ (1 / 3)"},
      {"y = a * x + b, a = 2, b = -3", "y = 2 * x - 3", false},
      {"y = sin(2 * pi * x) + abs(x)", "y = sin(2 * pi * x) + abs(x)"},
      {"y = (-2) ^ x", "y = (-2) ^ x"},
      {"y = 1,5E-7 * x + 1E20", "y = 1,5E-7 * x + 1E20"},
      {"y = 0,1 * x", "y = 0,1 * x"},
      {"x = y ^ 2", "x = y ^ 2"},
  };
  // Parentheses may go only where the grouping stays the same: "(x ^ 2) ^ x" loses them because
  // powers group from the left, while "x ^ (1 / 3)" keeps them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter(c.typed);
    ASSERT_EQ(Error(), 0);
    EXPECT_EQ(Written(), c.written);
    if (!c.sameCode) continue;
    // Taken before the written formula is entered, since NewestCode then reads that entry instead.
    const std::vector<std::uint8_t> code = NewestCode();
    Enter(Written());
    ASSERT_EQ(Error(), 0);
    EXPECT_EQ(NewestCode(), code);
  }
}

// The three dots count towards the limit: of 14 characters, 7 stay and the dots make it 10.
TEST(ShortenedTest, CutsLongTextsWithThreeDots) {
  EXPECT_EQ(Shortened("y = x", 10), "y = x");
  EXPECT_EQ(Shortened("y = 1234567890", 10), "y = 123...");
}

}  // namespace
}  // namespace plotvane::testing
