// The compiled programs live in the program state: a repaint of the
// largest table compiles nothing the last one compiled, programs that make
// room give their pages to the next ones, and no page is ever writable and
// executable at once.
#include <fstream>
#include <string>

#include "language/x87_program.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

class ProgramCacheTest : public GraphTest {
 protected:
  const ProgramCache& Programs() const { return session.language.programs; }

  // Every entry frozen, so that the next Enter adds one.
  void EnterFrozen(const std::string& text) {
    Enter(text);
    ASSERT_EQ(Error(), 0) << text;
    session.equations.curves.frozen[Curves().count - 1] = 1;
  }
};

TEST_F(ProgramCacheTest, ARepaintOfTheLargestTableCompilesNothingTheLastOneCompiled) {
  // Each entry has a y-curve and an x-curve: two sweeps, two programs.
  for (int k = 0; k <= kMaxFrozenEntries; ++k) {
    EnterFrozen("y = sin(x + " + std::to_string(k) + "), x = cos(y) + " + std::to_string(k));
  }
  ASSERT_EQ(Curves().count, kMaxFrozenEntries + 1);
  DrawScreen();
  const long compiled = Programs().compiled();
  EXPECT_GE(compiled, 2 * Curves().count);
  DrawScreen();
  DrawScreen();
  EXPECT_EQ(Programs().compiled(), compiled);
}

TEST_F(ProgramCacheTest, ProgramsThatMakeRoomGiveTheirPagesToTheNextOnes) {
  if (!X87Program::Available()) GTEST_SKIP() << "no machine code on this machine";
  // Each Enter replaces the one entry with new code: three times as many
  // programs as there are slots.
  for (int k = 0; k < 3 * ProgramCache::kSlots; ++k) {
    Enter("y = x + " + std::to_string(k));
    ASSERT_EQ(Error(), 0);
    DrawScreen();
  }
  EXPECT_GE(Programs().compiled(), 3 * ProgramCache::kSlots);
  EXPECT_LE(Programs().pages().mappings(), ProgramCache::kSlots + 1);
}

TEST_F(ProgramCacheTest, NoPageIsWritableAndExecutable) {
  if (!X87Program::Available()) GTEST_SKIP() << "no machine code on this machine";
  for (int k = 0; k < 20; ++k) EnterFrozen("y = x ^ " + std::to_string(k) + " + sin(x)");
  DrawScreen();
  ASSERT_GT(Programs().compiled(), 0);
  std::ifstream maps("/proc/self/maps");
  if (!maps) GTEST_SKIP() << "no /proc/self/maps";
  std::string line;
  while (std::getline(maps, line)) {
    // address range, then the permissions as r, w, x and p or s
    const std::size_t space = line.find(' ');
    ASSERT_NE(space, std::string::npos);
    const std::string permissions = line.substr(space + 1, 4);
    EXPECT_FALSE(permissions[1] == 'w' && permissions[2] == 'x') << line;
  }
}

TEST_F(ProgramCacheTest, ACopiedStateCompilesItsOwnPrograms) {
  Enter("y = x ^ 2");
  DrawScreen();
  ASSERT_GT(Programs().compiled(), 0);
  const LanguageState copy = session.language;
  EXPECT_EQ(copy.programs.compiled(), 0);
  session.language = LanguageState{};
  EXPECT_EQ(Programs().compiled(), 0);
}

}  // namespace
}  // namespace plotvane::testing
