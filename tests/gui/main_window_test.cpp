// The main window driven as a pupil drives it: keys, Enter, the error window.
#include <QMessageBox>

#include "app/window/commands.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

// Sends keys, clicks and commands to a fresh main window and reads the outcome back from its
// fields, its error window and the session. Keys go to whichever widget has the focus, so a test
// that changes windows waits for the focus before it types. A modal box holds up the call that
// opens it, so its answer is arranged with AnswerNextBox beforehand, once for each box.
TEST_F(MainWindowTest, StartsWithItsTitleFieldsAndOneFormulaButton) {
  EXPECT_EQ(Window().GetCaption(), "Plotvane");
  EXPECT_FALSE(Window().Widget()->windowIcon().isNull());
  ASSERT_NE(Window().FormulaButton(0), nullptr);
  EXPECT_EQ(Window().FormulaButton(0)->GetCaption(), "Line");
  EXPECT_EQ(Window().FormulaButton(1), nullptr);
  EXPECT_EQ(Window().EnterButton().GetCaption(), "Enter");
  EXPECT_EQ(State().language.letters.values[kLetterE], kPresetE);
}

TEST_F(MainWindowTest, EnterShowsTheResultInTheYField) {
  Type("a = 10 - 2 * 3");
  Press(Qt::Key_Return);
  // The product comes first, 10 - 6 = 4; working from left to right would give 24.
  EXPECT_EQ(Text(kYField), "a = 4");
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  // Enter leaves the field unmodified although its text was typed.
  EXPECT_FALSE(Window().Edit(kEquationField1).IsModified());
}

TEST_F(MainWindowTest, AnErrorOpensItsWindowWithTheWrongCharactersSelected) {
  Type("y = 2 3");
  Press(Qt::Key_Return);
  TErrorWindow* error = Window().ErrorWindow();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Code(), kErrSignExpected);
  EXPECT_EQ(error->Message(), "Arithmetic sign expected here.");
  // The error window must have the focus before Return is pressed further down, or the key would
  // go elsewhere.
  EXPECT_TRUE(QTest::qWaitFor([&] { return error->OkButton().HasFocus(); }));
  int start, end;
  Selection(kEquationField1, start, end);
  EXPECT_EQ(start, 5);  // the blank between 2 and 3
  EXPECT_EQ(end, 6);

  // Help shows the explanation; afterwards OK is the default again.
  std::string shown;
  // Set up before the click, which returns only when the help box has been closed; `shown` is
  // filled by then.
  AnswerNextBox(&shown);
  error->HelpButton().Click();
  EXPECT_NE(shown.find("two numbers or expressions"), std::string::npos) << shown;
  EXPECT_TRUE(error->OkButton().HasDefaultStyle());
  EXPECT_FALSE(error->HelpButton().HasDefaultStyle());

  // OK closes it and the focus goes back to the field with the error,
  // whose marking is still there.
  Press(Qt::Key_Return);
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window().Edit(kEquationField1).HasFocus(); }));
  Selection(kEquationField1, start, end);
  EXPECT_EQ(start, 5);
  EXPECT_EQ(end, 6);
}

TEST_F(MainWindowTest, ASecondErrorReplacesTheWindow) {
  Type("y = 2 3");
  Press(Qt::Key_Return);
  TErrorWindow* first = Window().ErrorWindow();
  ASSERT_NE(first, nullptr);
  // Back in the field, typing replaces the marked blank.
  Window().Widget()->activateWindow();
  // The error window holds the focus after Enter, so without these steps the typed characters
  // would not reach the field.
  Window().Edit(kEquationField1).SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Window().Widget(); }));
  Type(" + (");
  // The selection 5 to 6 is replaced: "y = 2", then " + (", then "3".
  EXPECT_EQ(Text(kEquationField1), "y = 2 + (3");
  Press(Qt::Key_Return);
  TErrorWindow* second = Window().ErrorWindow();
  ASSERT_NE(second, nullptr);
  // The code tells the new error from the old one. Comparing pointers would prove little, since a
  // new window can get the address of a freed one.
  EXPECT_EQ(second->Code(), kErrUnclosedBracket);
  EXPECT_TRUE(QTest::qWaitFor([&] { return second->OkButton().HasFocus(); }));
}

TEST_F(MainWindowTest, TabWithOneFormulaButtonCyclesThroughSixPlaces) {
  std::vector<QWidget*> visited;
  // The focus starts in equation field 1, so the sixth Tab has to return there.
  for (int i = 0; i < 6; ++i) {
    Press(Qt::Key_Tab);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited[0], Window().Edit(kEquationField2).Widget());
  EXPECT_EQ(visited[3], Window().FormulaButton(0)->Widget());
  EXPECT_EQ(visited[4], Window().EnterButton().Widget());
  EXPECT_EQ(visited[5], Window().Edit(kEquationField1).Widget());  // round again
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), Window().EnterButton().Widget());
  Press(Qt::Key_Up);  // from outside the four fields: equation field 1
  EXPECT_EQ(Focused(), Window().Edit(kEquationField1).Widget());
  // Up from the first of the four fields wraps to the last, and Down wraps back.
  Press(Qt::Key_Up);
  EXPECT_EQ(Focused(), Window().Edit(kYField).Widget());
  Press(Qt::Key_Down);
  EXPECT_EQ(Focused(), Window().Edit(kEquationField1).Widget());
}

TEST_F(MainWindowTest, EscClearsTheFieldAndAltBackspaceBringsItBack) {
  TypeInto(kXField, "2,5");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Text(kXField), "");
  // Esc must leave an undo step behind, since this key restores the text through undo.
  Press(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(Text(kXField), "2,5");
}

TEST_F(MainWindowTest, CtrlYPutsTheCaretBeforeTheValue) {
  TypeInto(kYField, "y    =    5");
  // Typing nothing empties equation field 1 and takes the focus there, so Ctrl+Y really has to
  // move it.
  TypeInto(kEquationField1, "");
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Focused(), Window().Edit(kYField).Widget());
  int start, end;
  Selection(kYField, start, end);
  // The y is character 0, the equals sign 5 and the value 10; equal start and end mean a caret
  // without a selection.
  EXPECT_EQ(start, 10);
  EXPECT_EQ(end, 10);
}

TEST_F(MainWindowTest, SignKeysInsertAtTheCaretAndMarkTheField) {
  Type("y = 2 ");
  Press(Qt::Key_X, Qt::AltModifier);
  Type(" x");
  // Text gives the multiplication sign as the single byte D7, whereas Type takes UTF-8, in which
  // it has two bytes.
  EXPECT_EQ(Text(kEquationField1), "y = 2 \xD7 x");
  EXPECT_TRUE(Window().Edit(kEquationField1).IsModified());
  Press(Qt::Key_Return);
  EXPECT_EQ(State().equations.curves.count, 1);
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
}

TEST_F(MainWindowTest, EnterOutsideTheFocusRingOnlyMovesTheFocus) {
  // The main window itself is not one of the places Tab visits, so the command finds no field or
  // button in focus.
  Window().SetFocus();  // the main window itself
  ASSERT_TRUE(app.RouteCommand(kCmdEnter));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window().EnterButton().HasFocus(); }));
  EXPECT_EQ(State().equations.curves.count, 0);
}

TEST_F(MainWindowTest, TheFormulaButtonFillsTheFieldsAndDraws) {
  Press(Qt::Key_F1);
  EXPECT_EQ(Text(kEquationField1), "y   =   a * x  +  b");
  EXPECT_EQ(Text(kEquationField2), "a = 2,   b = -3");
  // Field 2 only supplies a and b for field 1, so the two fields together make one curve, y = 2x -
  // 3.
  EXPECT_EQ(State().equations.curves.count, 1);
  EXPECT_EQ(Focused(), Window().Edit(kEquationField2).Widget());
}

TEST_F(MainWindowTest, TypingDoesNotRepaintTheGraph) {
  // A repaint of the graph ends with the busy cursor, which throws away the
  // keys that queued up meanwhile: typing must not cause one, or fast
  // typing would lose keys.
  Settle();
  Type("y = 2");
  QCoreApplication::processEvents();
  EXPECT_FALSE(app.IsDiscardingInput());
  // A repaint may be delayed past the first run of the event loop; the wait gives it time to show
  // up.
  QTest::qWait(20);
  EXPECT_FALSE(app.IsDiscardingInput());
}

TEST_F(MainWindowTest, KeysTypedDuringTheBusyCursorAreLost) {
  app.BusyCursor(true);
  // Posted events stay in the queue until the event loop runs, as real keys do during a long
  // computation. Type would not do here: it waits for the busy time to end and sends its keys
  // directly. The queue takes ownership of the events.
  QApplication::postEvent(Focused(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  QApplication::postEvent(Focused(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));
  app.BusyCursor(false);
  QTest::qWait(50);
  EXPECT_EQ(Text(kEquationField1), "");
  // Type settles first, so this key comes after the time in which input is thrown away.
  Type("b");  // typing afterwards works
  EXPECT_EQ(Text(kEquationField1), "b");
}

TEST_F(MainWindowTest, HelpTopicsAndTheAboutBox) {
  std::string shown;
  AnswerNextBox(&shown);
  app.RouteCommand(651);
  // rfind with position 0 looks only at the start, so a result of 0 means the text begins with
  // these words.
  EXPECT_EQ(shown.rfind("How to make a curve:", 0), 0u) << shown;
  AnswerNextBox(&shown);
  app.RouteCommand(659);
  EXPECT_EQ(shown.rfind("Plotvane", 0), 0u) << shown;
  EXPECT_NE(shown.find("1.16"), std::string::npos);
}

TEST_F(MainWindowTest, AnUntouchedErrorMarkingSurvivesLeavingTheField) {
  Type("y = 2 3");
  Press(Qt::Key_Return);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  Window().ErrorWindow()->OkButton().Click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window().Edit(kEquationField1).HasFocus(); }));
  Press(Qt::Key_Down);  // to equation field 2
  int start, end;
  Selection(kEquationField1, start, end);
  // The field was not changed since the error, so the blank from 5 to 6 stays selected.
  EXPECT_EQ(end - start, 1);  // still marked
  Press(Qt::Key_Up);
  // End drops the marking; otherwise the 4 would replace the marked blank instead of following the
  // text.
  Press(Qt::Key_End);
  Type("4");  // modified now: leaving collapses the selection
  // A new selection of three characters, so that leaving the field has something to collapse.
  Window().Edit(kEquationField1).TEdit::SetSelection(0, 3);
  Press(Qt::Key_Down);
  Selection(kEquationField1, start, end);
  EXPECT_EQ(start, end);
}

TEST_F(MainWindowTest, TheDebugBoxShowsFreeMemoryAndStack) {
  std::string shown;
  AnswerNextBox(&shown);
  Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  // Only the labels are compared, because the amounts differ from run to run.
  EXPECT_EQ(shown.rfind("Global memofy free = ", 0), 0u) << shown;
  EXPECT_NE(shown.find("Stack free = "), std::string::npos);
}

TEST_F(MainWindowTest, ExitAsksFirst) {
  // The question has more than one button, so the answer is found by its exact caption.
  AnswerNextBox(nullptr, "No");
  app.RouteCommand(kCmdExit);
  ASSERT_NE(app.MainWindow(), nullptr);
  AnswerNextBox(nullptr, "Yes");
  app.RouteCommand(kCmdExit);
  // The fixture's destructor later deletes this null pointer, which does nothing.
  EXPECT_EQ(app.MainWindow(), nullptr);
}

}  // namespace
}  // namespace plotvane::testing
