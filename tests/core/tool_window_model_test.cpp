// What every tool window does on opening, Close, Cancel and Esc, as the
// window, the calculator and the page all have it from the core.
#include <gtest/gtest.h>

#include "app/logic/log_operations.h"
#include "app/logic/tool_windows.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

class ToolWindowModelTest : public ProgramTest {
 protected:
  PlainToolFields plain;
  ToolWindowFields fields = plain.Pointers();

  ToolOpening OpenWithFields(int window) { return OpenToolWithFields(state, ui, window, fields); }
};

// Esc closes every window but in an Axes limit field; it repaints where
// the window showed changes on the graph, and Decimals puts back the format
// it was opened with.
TEST_F(ToolWindowModelTest, EscClosesEveryWindowAndRepaintsWhereTheGraphFollowsIt) {
  const struct {
    int window;
    int repaints;
  } cases[] = {{kAxesWindow, 1},    {kColorsWindow, 1},  {kButtonsWindow, 0}, {kDecimalsWindow, 0},
               {kLogFileWindow, 0}, {kSlidersWindow, 1}, {kTableWindow, 0}};
  Enter("y = a * x, a = 1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_EQ(OpenWithFields(c.window), ToolOpening::Opened);
    const int before = ui.graphInvalidations;
    EXPECT_TRUE(EscapeToolWindow(state, ui, c.window, nullptr));
    EXPECT_FALSE(IsToolWindowOpen(state, c.window));
    EXPECT_EQ(ui.graphInvalidations - before, c.repaints);
  }
}

TEST_F(ToolWindowModelTest, EscInAnAxesLimitFieldEmptiesItAndTheWindowStays) {
  OpenWithFields(kAxesWindow);
  EXPECT_EQ(plain.axes[2].Text(), "-10");
  EXPECT_FALSE(EscapeToolWindow(state, ui, kAxesWindow, &plain.axes[2]));
  EXPECT_EQ(plain.axes[2].Text(), "");
  EXPECT_TRUE(plain.axes[2].IsModified());
  EXPECT_TRUE(IsToolWindowOpen(state, kAxesWindow));
}

TEST_F(ToolWindowModelTest, DecimalsCancelAndEscPutTheOpeningFormatBackAndOkKeepsTheChoice) {
  for (const bool ok : {false, true}) {
    OpenWithFields(kDecimalsWindow);
    EXPECT_EQ(plain.digits.Text(), "5");
    ChooseDecimals(state, {true, false, true}, plain.digits);
    EXPECT_EQ(session().settings.numberFormat.pointSeparator, 1);
    if (ok) {
      EXPECT_TRUE(CloseToolWindow(state, ui, kDecimalsWindow, fields));
      EXPECT_EQ(session().settings.numberFormat.pointSeparator, 1);
    } else {
      EscapeToolWindow(state, ui, kDecimalsWindow, nullptr);
      EXPECT_EQ(session().settings.numberFormat.pointSeparator, 0);
    }
  }
}

// The Sliders and Table windows, like Colors / Freeze, recompute the
// equation fields on Close and stay while an input error is pending.
TEST_F(ToolWindowModelTest, CloseStaysOpenOnAnInputErrorAndPlayStops) {
  Enter("y = k * x, k = 0");
  for (const int window : {kColorsWindow, kSlidersWindow, kTableWindow}) {
    SCOPED_TRACE(window);
    ASSERT_EQ(OpenWithFields(window), ToolOpening::Opened);
    if (window == kSlidersWindow) {
      ASSERT_TRUE(StartPlay(state, ui, LetterIndex('k')));
    }
    ui.Plain(kEquationField1).Type("y = 2 3");
    EXPECT_FALSE(CloseToolWindow(state, ui, window, fields));
    EXPECT_TRUE(IsToolWindowOpen(state, window));
    EXPECT_FALSE(IsPlaying(state));
    ui.Plain(kEquationField1).Type("y = k * x, k = 0");
    EXPECT_TRUE(CloseToolWindow(state, ui, window, fields));
    EXPECT_FALSE(IsToolWindowOpen(state, window));
  }
}

TEST_F(ToolWindowModelTest, OpeningShowsTheFirstFreeButtonTheTableSetupAndTheLogMode) {
  OpenWithFields(kButtonsWindow);
  EXPECT_EQ(plain.buttonNumber.Text(), "2");  // button 1 is the preset line
  EXPECT_EQ(plain.buttonName.Text(), "");
  EXPECT_FALSE(plain.buttonNumber.IsModified());
  OpenWithFields(kTableWindow);
  // Until the user chooses, the table covers the x axis in its ticks: -10 .. 10, 21 rows.
  EXPECT_EQ(plain.table[kTableFrom].Text(), "-10");
  EXPECT_EQ(plain.table[kTableStep].Text(), "1");
  EXPECT_EQ(plain.table[kTableRows].Text(), "21");
  session().settings.logMode = 2;
  OpenWithFields(kLogFileWindow);
  EXPECT_EQ(state.tools.logChoice, LogChoiceOf(2));
  EXPECT_TRUE(PressLogChoice(state, ui, kLogChoiceNone));
  EXPECT_FALSE(IsToolWindowOpen(state, kLogFileWindow));
  EXPECT_EQ(session().settings.logMode, 0);
}

// The Table window follows the x axis until its user chooses, but a field
// being typed into keeps what was typed.
TEST_F(ToolWindowModelTest, AFieldBeingTypedIntoKeepsItsTextWhenTheTableFollowsTheAxes) {
  OpenWithFields(kTableWindow);
  axes().xFrom = -4;
  plain.table[kTableStep].Type("0,2");
  ShowCurrentTableSetup(state, fields.table);
  EXPECT_EQ(plain.table[kTableFrom].Text(), "-10");
  EXPECT_EQ(plain.table[kTableStep].Text(), "0,2");
  plain.table[kTableStep].SetModified(false);
  ShowCurrentTableSetup(state, fields.table);
  EXPECT_EQ(plain.table[kTableFrom].Text(), "-4");
  EXPECT_EQ(plain.table[kTableStep].Text(), "1");
}

}  // namespace
}  // namespace plotvane::testing
