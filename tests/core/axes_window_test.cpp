// The Axes window's operations: typed limits, arrows, Auto and Regret.
#include <gtest/gtest.h>

#include "graph/axes_operations.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// Drives the Axes window's operations against four in-memory limit fields, then checks the
// session's axes, the field texts and the error shown. SetUp opens the window and fills the fields
// from the settings, so a test starts from -10 to 10 on both axes. A test types into the fields
// and hands them, with the window state, session and ui, to one operation, which reads them and
// writes accepted limits back. The parameterized fixture further down reuses this setup to run
// automatic scaling over several equations.
class AxesWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    Open(kAxesWindow);
    WriteAxisFields(session().settings, Fields());
  }
  // The index order is xFrom, xTo, yFrom, yTo. TypeLimit, StepAxisLimit and markedLimit count the
  // same way, so the order must not change here alone.
  AxisLimitFields Fields() { return {&limits[0], &limits[1], &limits[2], &limits[3]}; }
  AxesWindowState& window() { return state.tools.axes; }
  // Types into limit field i and presses Enter there.
  void TypeLimit(int i, const std::string& text) {
    ui.CloseErrorWindow();
    limits[i].Type(text);
    EnterAxisFields(window(), session(), ui, Fields());
  }
  void ExpectAxes(float xFrom, float xTo, float yFrom, float yTo) {
    EXPECT_FLOAT_EQ(axes().xFrom, xFrom);
    EXPECT_FLOAT_EQ(axes().xTo, xTo);
    EXPECT_FLOAT_EQ(axes().yFrom, yFrom);
    EXPECT_FLOAT_EQ(axes().yTo, yTo);
  }
  std::string Selected(int i) {
    int s, e;
    limits[i].GetSelection(s, e);
    // The selection runs from s up to but not including e, so equal ends give an empty string.
    return limits[i].Text().substr(s, e - s);
  }

  std::array<PlainField, kAxisLimitCount> limits;
};

TEST_F(AxesWindowTest, AConstantExpressionBecomesANormalizedLimit) {
  TypeLimit(1, "2 * pi");
  EXPECT_EQ(Error(), 0);
  // 2 * pi is about 6.28, and with a step of 1 the upper limit moves outward to 7. The field then
  // shows the stored 7 in place of the expression.
  ExpectAxes(-10, 7, -10, 10);
  EXPECT_FLOAT_EQ(axes().xStep, 1);
  EXPECT_EQ(limits[1].Text(), "7");
  EXPECT_FALSE(limits[1].IsModified());
}

TEST_F(AxesWindowTest, AnEmptyFieldIsRefilledWithItsLimit) {
  TypeLimit(2, "");
  EXPECT_EQ(Error(), 0);
  EXPECT_EQ(limits[2].Text(), "-10");
  ExpectAxes(-10, 10, -10, 10);
}

TEST_F(AxesWindowTest, AnythingButAConstantIsError38WithTheWholeTextMarked) {
  TypeLimit(0, "x + 1");
  EXPECT_EQ(Error(), 38);
  EXPECT_EQ(ui.shownOwner, kAxesWindow);
  EXPECT_FALSE(session().language.error.Pending());  // no main-window field holds it
  EXPECT_EQ(window().markedLimit, 0);
  EXPECT_EQ(Selected(0), "x + 1");
  EXPECT_EQ(limits[0].Text(), "x + 1");  // the text is not overwritten
  ExpectAxes(-10, 10, -10, 10);
}

// The limits read before the wrong field keep their new values.
TEST_F(AxesWindowTest, LimitsBeforeAWrongFieldKeepTheirNewValues) {
  // The fields are read in index order. -3 is stored, "x" stops the reading so xTo stays 10, and
  // the valid "0" after it is not reached, which leaves yFrom at -10.
  limits[0].Type("-3");
  limits[1].Type("x");
  limits[2].Type("0");
  limits[3].Type("4");
  EnterAxisFields(window(), session(), ui, Fields());
  EXPECT_EQ(Error(), 38);
  EXPECT_FLOAT_EQ(axes().xFrom, -3);
  EXPECT_FLOAT_EQ(axes().xTo, 10);
  EXPECT_FLOAT_EQ(axes().yFrom, -10);
}

TEST_F(AxesWindowTest, ASyntaxErrorIsMarkedOnABlankInTheField) {
  // The missing operand is noticed after the last character, where there is nothing to select. A
  // blank is appended so that the mark has a character to cover.
  TypeLimit(1, "3+");
  EXPECT_EQ(Error(), 21);
  EXPECT_EQ(window().markedLimit, 1);
  EXPECT_EQ(limits[1].Text(), "3+ ");
  EXPECT_EQ(Selected(1), " ");
}

TEST_F(AxesWindowTest, LimitsInTheWrongOrderOrInfinitePutEveryLimitBack) {
  // The 2 would be valid below xTo = 10, but yTo = -20 lies under yFrom = -10. The x limit is put
  // back too, unlike after a wrong expression.
  limits[0].Type("2");
  limits[3].Type("-20");
  EnterAxisFields(window(), session(), ui, Fields());
  ExpectAxes(-10, 10, -10, 10);
  TypeLimit(1, "1/0");
  EXPECT_EQ(Error(), 0);
  ExpectAxes(-10, 10, -10, 10);
}

// Axes whose normalization leaves the float range, or whose pixel mapping
// overflows, are refused like an infinite limit.
TEST_F(AxesWindowTest, AxesThatDoNotFitTheFrameAreRefused) {
  // Each limit is still a finite float, but the width of 6.8e38 exceeds the largest float, about
  // 3.4e38. The two spellings cover a plain literal and a computed value.
  for (const char* huge : {"-3.4e38", "-3.4*10^38"}) {
    SCOPED_TRACE(huge);
    limits[0].Type(huge);
    limits[1].Type("3.4e38");
    EnterAxisFields(window(), session(), ui, Fields());
    ExpectAxes(-10, 10, -10, 10);
  }
  limits[0].Type("0");
  limits[1].Type("1e-40");
  limits[2].Type("0");
  limits[3].Type("1e-40");
  EnterAxisFields(window(), session(), ui, Fields());
  ExpectAxes(-10, 10, -10, 10);
  EXPECT_TRUE(AxesFitTheFrame(axes()));
}

TEST_F(AxesWindowTest, ArrowsStepALimitUpOrDown) {
  EXPECT_TRUE(StepAxisLimit(window(), session(), ui, Fields(), 0, +1));
  ExpectAxes(-9, 10, -10, 10);
  EXPECT_EQ(limits[0].Text(), "-9");
  EXPECT_TRUE(StepAxisLimit(window(), session(), ui, Fields(), 3, -1));
  ExpectAxes(-9, 10, -10, 9);
}

TEST_F(AxesWindowTest, RegretTwiceTakesBackAndBringsBack) {
  TypeLimit(1, "50");
  // The changed axes are saved because the second Regret must restore exactly what normalization
  // made of 50, whatever that was.
  const Axes changed = axes();
  RegretAxes(window(), session(), ui, Fields());
  ExpectAxes(-10, 10, -10, 10);
  EXPECT_EQ(limits[1].Text(), "10");
  RegretAxes(window(), session(), ui, Fields());
  ExpectAxes(changed.xFrom, changed.xTo, changed.yFrom, changed.yTo);
}

// Esc in a limit field empties it for the next Enter and the window stays;
// anywhere else it closes the window without reading what was typed.
TEST_F(AxesWindowTest, EscEmptiesTheLimitFieldOrClosesWithoutReadingTheFields) {
  limits[1].Type("2 * pi");
  // Typing has set the flag already, so it is cleared to prove that Esc sets it again.
  limits[1].SetModified(false);
  EXPECT_FALSE(EscapeToolWindow(state, ui, kAxesWindow, &limits[1]));
  EXPECT_EQ(limits[1].Text(), "");
  EXPECT_TRUE(limits[1].IsModified());
  EXPECT_EQ(ui.graphInvalidations, 0);

  limits[2].Type("-3");
  EXPECT_TRUE(EscapeToolWindow(state, ui, kAxesWindow, nullptr));
  EXPECT_EQ(ui.graphInvalidations, 1);
  ExpectAxes(-10, 10, -10, 10);
  EXPECT_EQ(Error(), 0);
}

struct AutoCase {
  const char* equation;
  float yFrom, yTo, yStep;
};

// GoogleTest finds this by argument-dependent lookup and names the failing case by its equation.
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.equation; }

class AutoScaleTest : public AxesWindowTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoScaleTest, FitsTheYRangeToTheCurves) {
  const AutoCase& c = GetParam();
  Enter(c.equation);
  ASSERT_EQ(Error(), 0);
  AutoScale(window(), session(), ui, Fields());
  EXPECT_FLOAT_EQ(axes().yFrom, c.yFrom);
  EXPECT_FLOAT_EQ(axes().yTo, c.yTo);
  EXPECT_FLOAT_EQ(axes().yStep, c.yStep);
  EXPECT_FLOAT_EQ(axes().xFrom, -10);  // the other range stays
  EXPECT_FLOAT_EQ(axes().xTo, 10);
}

// With x from -10 to 10, x ^ 2 reaches 100. The pole at 0.2 must not stretch the range without
// bound. A constant curve has no height of its own, so 3 gives 0 to 6, -3 gives -6 to 0, and 0
// gives -5 to 5.
INSTANTIATE_TEST_SUITE_P(Curves, AutoScaleTest,
                         ::testing::Values(AutoCase{"y = x ^ 2", 0, 100, 10},
                                           AutoCase{"y = 1 / (x - 0.2)", -0.5f, 0.5f, 0.05f},
                                           AutoCase{"y = sin(x)", -1, 1, 0.1f}, AutoCase{"y = 3", 0, 6, 0.5f},
                                           AutoCase{"y = -3", -6, 0, 0.5f}, AutoCase{"y = 0", -5, 5, 0.5f}));

TEST_F(AxesWindowTest, AutoWithOnlyXCurvesFitsTheXRange) {
  Enter("x = y ^ 2");
  ASSERT_EQ(Error(), 0);
  AutoScale(window(), session(), ui, Fields());
  EXPECT_FLOAT_EQ(axes().xFrom, 0);
  EXPECT_FLOAT_EQ(axes().xTo, 100);
  EXPECT_FLOAT_EQ(axes().yFrom, -10);
}

TEST_F(AxesWindowTest, APendingInputErrorBlocksCloseAndTheArrows) {
  Enter("y = 2 +");
  ASSERT_NE(Error(), 0);
  EXPECT_FALSE(CloseAxesWindow(window(), session(), ui, Fields()));
  EXPECT_FALSE(StepAxisLimit(window(), session(), ui, Fields(), 0, +1));
  ExpectAxes(-10, 10, -10, 10);
  Enter("y = 2");
  EXPECT_TRUE(CloseAxesWindow(window(), session(), ui, Fields()));
}

}  // namespace
}  // namespace plotvane::testing
