// The Colors / Freeze window's operations on the curve table.
#include <gtest/gtest.h>

#include "graph/colors_operations.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// Exercises the edits of the curve table that go through the session and a test ui, then reads the
// table back with Curves(). Enter adds or replaces a curve, and the operations then act on the
// selected entry and on settings.currentColor, which the next curve takes. The order matters:
// RegretColors returns to the state the window was opened in, so Open comes before the edits to be
// undone.
constexpr int kRed = 2;
constexpr int kBlue = 7;

class ColorsWindowTest : public ProgramTest {
 protected:
  ColorsSnapshot& saved() { return state.tools.colors; }
};

TEST_F(ColorsWindowTest, AColorGoesToTheNewestCurveAndToTheNextOne) {
  Enter("y = x");
  Open(kColorsWindow);
  EXPECT_FALSE(FrozenFlagShown(session()));
  EXPECT_TRUE(PickCurveColor(session(), ui, kRed));
  EXPECT_EQ(Curves().color[0], kRed);
  EXPECT_EQ(session().settings.currentColor, kRed);
  // The unfrozen curve gives its slot to the new one, so red in entry 0 now comes from
  // currentColor and not from the old entry.
  Enter("y = 2 * x");
  EXPECT_EQ(Curves().color[0], kRed);
}

TEST_F(ColorsWindowTest, AFrozenCurveStaysBesideTheNextOne) {
  Enter("y = x");
  Open(kColorsWindow);
  PickCurveColor(session(), ui, kRed);
  EXPECT_TRUE(FreezeCurve(session(), true));
  EXPECT_TRUE(FrozenFlagShown(session()));
  PickCurveColor(session(), ui, kBlue);
  EXPECT_EQ(Curves().color[0], kBlue);  // the selected entry is still the frozen one
  // A frozen entry keeps its slot, so this curve is appended as entry 1, takes the color picked
  // last and becomes the selected entry.
  Enter("y = x ^ 2");
  ASSERT_EQ(Curves().count, 2);
  EXPECT_EQ(Curves().frozen[0], 1);
  EXPECT_EQ(Curves().color[0], kBlue);
  EXPECT_EQ(Curves().frozen[1], 0);
  EXPECT_EQ(Curves().color[1], kBlue);
  EXPECT_EQ(session().equations.selectedEntry, 1);
  EXPECT_FALSE(FrozenFlagShown(session()));
}

TEST_F(ColorsWindowTest, WithoutCurvesFreezeAndDeleteDoNothing) {
  Open(kColorsWindow);
  EXPECT_FALSE(FreezeCurve(session(), true));
  DeleteCurve(session(), ui);
  DeleteAllCurves(session(), ui);
  EXPECT_EQ(Curves().count, 0);
  // With no entry to color, the pick still succeeds and sets the color for the next curve.
  EXPECT_TRUE(PickCurveColor(session(), ui, kRed));
  EXPECT_EQ(session().settings.currentColor, kRed);
}

TEST_F(ColorsWindowTest, DeleteCurveMovesTheLaterEntriesDown) {
  Enter("y = 1");
  FreezeCurve(session(), true);
  PickCurveColor(session(), ui, kRed);
  Enter("y = 2");
  FreezeCurve(session(), true);
  Enter("y = 3");
  ASSERT_EQ(Curves().count, 3);
  // Copies the third curve's code before the deletion moves it. The start after the last entry
  // marks the end of its code, so three curves use start[0] to start[3].
  const auto third = std::string(reinterpret_cast<const char*>(&session().language.code.bytes[Curves().start[2]]),
                                 Curves().start[3] - Curves().start[2]);
  Open(kColorsWindow);
  session().equations.selectedEntry = 1;
  DeleteCurve(session(), ui);
  ASSERT_EQ(Curves().count, 2);
  EXPECT_EQ(Curves().color[0], kRed);
  EXPECT_EQ(Curves().frozen[1], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&session().language.code.bytes[Curves().start[1]]),
                        Curves().start[2] - Curves().start[1]),
            third);
  // The index stays 1 but now means the curve that was third.
  EXPECT_EQ(session().equations.selectedEntry, 1);
  EXPECT_EQ(session().equations.mark.kind, kMarkNone);
  EXPECT_TRUE(ui.Field(kEquationField1).IsModified());
}

// The fields' own curve comes back with the next Recompute; the deleted
// frozen ones stay deleted.
TEST_F(ColorsWindowTest, DeleteAllThenCloseBringsBackTheFieldsCurve) {
  Enter("y = x");
  FreezeCurve(session(), true);
  Enter("y = x ^ 2");
  ASSERT_EQ(Curves().count, 2);
  Open(kColorsWindow);
  DeleteAllCurves(session(), ui);
  EXPECT_EQ(Curves().count, 0);
  EXPECT_TRUE(CloseColorsWindow(session(), ui));
  ToolWindowClosed(state, kColorsWindow);
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(Curves().frozen[0], 0);
}

TEST_F(ColorsWindowTest, RegretBringsEverythingBackAndASecondRegretRedoesIt) {
  Enter("y = x");
  FreezeCurve(session(), true);
  Enter("y = x ^ 2");
  Open(kColorsWindow);
  const CurveTable before = Curves();
  PickCurveColor(session(), ui, kRed);
  session().equations.selectedEntry = 0;
  PickCurveColor(session(), ui, kBlue);
  // Entry 1 is red and entry 0 blue by now. Deleting entry 0 moves the red one down, while
  // currentColor stays blue.
  DeleteCurve(session(), ui);
  const CurveTable after = Curves();
  ASSERT_EQ(after.count, 1);

  RegretColors(saved(), session(), ui);
  ASSERT_EQ(Curves().count, 2);
  EXPECT_EQ(Curves().color, before.color);
  EXPECT_EQ(Curves().start, before.start);
  EXPECT_EQ(session().equations.selectedEntry, 1);
  EXPECT_EQ(session().settings.currentColor, 0);

  // The first regret kept the edited state in the snapshot, so calling it again swaps that state
  // back in.
  RegretColors(saved(), session(), ui);
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(Curves().color[0], kRed);
  EXPECT_EQ(session().settings.currentColor, kBlue);
}

TEST_F(ColorsWindowTest, APendingInputErrorBlocksOpeningColorsAndClose) {
  Enter("y = x");
  Open(kColorsWindow);
  Enter("y = (x");
  ASSERT_NE(Error(), 0);
  EXPECT_FALSE(PickCurveColor(session(), ui, kRed));
  EXPECT_FALSE(CloseColorsWindow(session(), ui));
  // The close was refused, so the test reports the window closed itself to be able to try opening
  // it again.
  ToolWindowClosed(state, kColorsWindow);
  EXPECT_EQ(OpenToolWindow(state, ui, kColorsWindow), ToolOpening::Blocked);
  EXPECT_EQ(session().settings.currentColor, 0);
}

}  // namespace
}  // namespace plotvane::testing
