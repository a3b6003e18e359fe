#include "app/logic/focus_ring.h"

#include <gtest/gtest.h>

namespace plotvane {
namespace {

TEST(FocusRingTest, TabCyclesOverTheButtonsThatExist) {
  EXPECT_EQ(NextInFocusRing(-1, 1, true), kRingFirstField);
  EXPECT_EQ(NextInFocusRing(4, 0, true), 0);  // five places without buttons
  EXPECT_EQ(NextInFocusRing(5, 1, true), 0);
  EXPECT_EQ(NextInFocusRing(12, 8, true), 0);  // thirteen with eight
  EXPECT_EQ(NextInFocusRing(0, 8, false), 12);
  int index = kRingEnterButton, steps = 0;
  do {
    index = NextInFocusRing(index, 1, true);
    ++steps;
  } while (index != kRingEnterButton);
  EXPECT_EQ(steps, 6);
}

TEST(FocusRingTest, ArrowsCycleOverTheFourFields) {
  EXPECT_EQ(NextField(1, false), 4);  // Up from equation field 1: the y field
  EXPECT_EQ(NextField(4, true), 1);   // Down from the y field: equation field 1
  EXPECT_EQ(NextField(2, true), 3);
  EXPECT_EQ(NextField(3, false), 2);
  EXPECT_EQ(NextField(0, true), 1);   // from the Enter button
  EXPECT_EQ(NextField(7, false), 1);  // from a formula button
}

TEST(FocusRingTest, GoToTheValueAfterTheEqualSign) {
  EXPECT_EQ(ValueCaretPosition("y=    5", 'y'), 6);   // just before the 5
  EXPECT_EQ(ValueCaretPosition("Y=5", 'y'), 2);        // case ignored
  EXPECT_EQ(ValueCaretPosition("y 5", 'y'), 3);        // no "=": the end
  EXPECT_EQ(ValueCaretPosition("a = 5", 'x'), 5);      // no letter: the end
  EXPECT_EQ(ValueCaretPosition("x =" + std::string(12, ' ') + "1", 'x'), 12);  // at most 9 blanks
  EXPECT_EQ(ValueCaretPosition("= 2, x = 3", 'x'), 9);  // the "=" after the letter
}

}  // namespace
}  // namespace plotvane

#include "app/logic/design_scale.h"

namespace plotvane {
namespace {

TEST(DesignScaleTest, KeepsTheDesignSpaceFourByThree) {
  const DesignScale same(640, 480);
  EXPECT_EQ(same.X(60), 60);
  EXPECT_EQ(same.X(320), 320);
  const DesignScale classic(1024, 768);  // a 4:3 screen: nothing changes
  EXPECT_EQ(classic.X(320), 512);
  EXPECT_EQ(classic.Y(320), 512);
  const DesignScale wide(1920, 1080);  // square stays square
  EXPECT_EQ(wide.width(), 1440);
  EXPECT_EQ(wide.height(), 1080);
  EXPECT_EQ(wide.X(320), wide.Y(320));
  const DesignScale tall(800, 1000);
  EXPECT_EQ(tall.width(), 800);
  EXPECT_EQ(tall.height(), 600);
  // The formula buttons truncate.
  EXPECT_EQ(DesignScale(1000, 750).TruncY(23), 35);
  EXPECT_EQ(DesignScale(1000, 750).Y(23), 36);
}

}  // namespace
}  // namespace plotvane
