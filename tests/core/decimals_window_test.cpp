// The Decimals window's operations on the number format.
#include <gtest/gtest.h>

#include "language/decimals_operations.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// Turns typed digits and format choices into a NumberFormat and checks the format on a real
// result. Digits follow C notation, so "010" is 8; 20 is cut to 15, and negative or unreadable
// input ends at 5. In the window test the operations write straight into the session's settings,
// so the next Enter already uses them.
TEST(ReadDigitsTest, ReadsACIntegerOfAtMostFifteen) {
  const struct {
    const char* typed;
    int digits;
  } cases[] = {{"3", 3}, {"20", 15}, {"010", 8}, {"0x2", 2}, {"0", 0}, {"-", 5}, {"-2", 5}, {"abc", 5}, {"", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    NumberFormat format;
    ReadDigits(c.typed, format);
    EXPECT_EQ(format.digits, c.digits);
  }
}

TEST(ReadFormatChoiceTest, EachGroupSetsItsField) {
  NumberFormat format;
  ReadFormatChoice({true, false, false}, format);
  EXPECT_EQ(format.pointSeparator, 1);
  EXPECT_EQ(format.floatingPoint, 0);
  EXPECT_EQ(format.powerOfTen, 0);
  const FormatChoice back = CurrentChoice(format);
  EXPECT_TRUE(back.point);
  EXPECT_FALSE(back.floatingPoint);
  EXPECT_FALSE(back.powerOfTen);
}

class DecimalsWindowTest : public ProgramTest {};

TEST_F(DecimalsWindowTest, ResultsUseTheNewFormatAndCancelPutsTheOldOneBack) {
  Open(kDecimalsWindow);
  NumberFormat& format = session().settings.numberFormat;
  ReadFormatChoice({true, false, false}, format);
  ReadDigits("2", format);
  Enter("1 / 3");
  EXPECT_EQ(ui.Field(kYField).Text(), "y = 0.33");
  // Restores both the separator and the digit count, so the same division goes from 0.33 back to
  // 0,33333.
  CancelDecimals(state);
  Enter("1 / 3");
  EXPECT_EQ(ui.Field(kYField).Text(), "y = 0,33333");
}

}  // namespace
}  // namespace plotvane::testing
