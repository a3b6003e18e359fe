// The Sliders and Table windows and the tracing keys, driven with keys and
// clicks as a pupil drives them.
#include <QCheckBox>
#include <QPointer>
#include <QSlider>
#include <QTableView>

#include "app/window/commands.h"
#include "app/window/error_window.h"
#include "app/window/main_menu.h"
#include "app/window/sliders_window.h"
#include "app/window/table_window.h"
#include "main_window_fixture.h"
#include "platform/clipboard.h"
#include "resources/lesson_texts.h"

namespace plotvane::testing {
namespace {

class LessonsWindowTest : public MainWindowTest {
 protected:
  void EnterEquations(const std::string& text) {
    TypeInto(kEquationField1, text);
    Press(Qt::Key_Return);
    Settle();
  }
  // Types a value into the x field, which marks the curve's point there.
  void MarkAt(const std::string& x) {
    TypeInto(kXField, x);
    Press(Qt::Key_Return);
    Settle();
    ASSERT_NE(State().equations.mark.kind, kMarkNone);
  }
};

TEST_F(LessonsWindowTest, ASliderRewritesTheFieldAndUndoBringsTheTypedTextBack) {
  EnterEquations("y = a * x ^ 2 + b, a = 1, b = -2");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  ASSERT_EQ(sliders->RowCount(), 2);
  EXPECT_EQ(sliders->Field(0, kSliderValue).Text(), "1");
  EXPECT_EQ(sliders->Track(0).GetPosition(), 110);
  Focus(*sliders, sliders->Track(0));
  Press(Qt::Key_Right);  // one step of 0,1
  Settle();
  EXPECT_EQ(Text(kEquationField1), "y = a * x ^ 2 + b, a = 1,1, b = -2");
  EXPECT_EQ(sliders->Field(0, kSliderValue).Text(), "1,1");
  EXPECT_EQ(State().equations.curves.count, 1);
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  Settle();
  EXPECT_EQ(Text(kEquationField1), "y = a * x ^ 2 + b, a = 1,3, b = -2");
  // The field's own undo: the typed number comes back at once, however
  // many steps the slider went, and the letter, the graph and the slider
  // follow it without Enter.
  Window().Edit(kEquationField1).SetFocus();
  Press(Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Text(kEquationField1), "y = a * x ^ 2 + b, a = 1, b = -2");
  EXPECT_EQ(State().language.letters.values[LetterIndex('a')], 1);
  EXPECT_EQ(sliders->Track(0).GetPosition(), 110);
  EXPECT_EQ(sliders->Field(0, kSliderValue).Text(), "1");
  // Page Up and Page Down move it ten steps.
  Focus(*sliders, sliders->Track(0));
  Press(Qt::Key_PageUp);
  Settle();
  EXPECT_EQ(Text(kEquationField1), "y = a * x ^ 2 + b, a = 2, b = -2");
  Press(Qt::Key_PageDown);
  Press(Qt::Key_PageDown);
  Settle();
  EXPECT_EQ(Text(kEquationField1), "y = a * x ^ 2 + b, a = 0, b = -2");
  // A retyped letter leaves the window.
  EnterEquations("y = a * x ^ 2 + b, a = 1 + 1, b = -2");
  EXPECT_EQ(sliders->RowCount(), 1);
  EXPECT_EQ(sliders->RowLetter(0), LetterIndex('b'));
}

// Two letters of one field: moving the second keeps the first where it was
// moved to, and the field's undo takes the moves back letter by letter.
TEST_F(LessonsWindowTest, MovingOneSliderKeepsTheOtherLettersValue) {
  EnterEquations("y = a * x + b, a = 1, b = 2");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  ASSERT_EQ(sliders->RowCount(), 2);
  Focus(*sliders, sliders->Track(0));
  for (int i = 0; i < 20; ++i) Press(Qt::Key_Right);
  Focus(*sliders, sliders->Track(1));
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  Settle();
  EXPECT_EQ(Text(kEquationField1), "y = a * x + b, a = 3, b = 2,2");
  EXPECT_EQ(sliders->Field(0, kSliderValue).Text(), "3");
  EXPECT_EQ(State().language.letters.values[LetterIndex('a')], 3);
  Window().Edit(kEquationField1).Undo();
  EXPECT_EQ(Text(kEquationField1), "y = a * x + b, a = 3, b = 2");
  EXPECT_EQ(State().language.letters.values[LetterIndex('b')], 2);
  Window().Edit(kEquationField1).Undo();
  EXPECT_EQ(Text(kEquationField1), "y = a * x + b, a = 1, b = 2");
  EXPECT_EQ(State().language.letters.values[LetterIndex('a')], 1);
  EXPECT_EQ(sliders->Field(0, kSliderValue).Text(), "1");
}

// The fields changed before a slider is moved: the move recomputes them,
// the letters change, and the rows are made anew after the move.
TEST_F(LessonsWindowTest, ANewLetterTypedBeforeAMoveGetsItsRowAfterIt) {
  EnterEquations("y = a * x, a = 1");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  TypeInto(kEquationField2, "y = k, k = 3");
  Focus(*sliders, sliders->Track(0));
  Press(Qt::Key_Right);
  Settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sliders->RowCount() == 2; }));
  EXPECT_EQ(sliders->RowLetter(1), LetterIndex('k'));
  EXPECT_EQ(Text(kEquationField1), "y = a * x, a = 1,1");
}

TEST_F(LessonsWindowTest, AWrongRangeIsTheSlidersWindowsErrorAndChangesNothing) {
  EnterEquations("y = k * x, k = 2");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  TypeIntoTool(*sliders, sliders->Field(0, kSliderStep), "0");
  Press(Qt::Key_Return);
  Settle();
  TErrorWindow* error = Window().ErrorWindow();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Parent(), sliders);
  EXPECT_EQ(State().language.error.code, kErrStepNotPositive);
  int start = 0, end = 0;
  sliders->Field(0, kSliderStep).GetSelection(start, end);
  EXPECT_EQ(end - start, 1);
  EXPECT_EQ(app.State().lessons.sliders.ranges[LetterIndex('k')].step, 0.1);
}

TEST_F(LessonsWindowTest, PlayMovesTheLetterFrameByFrameUntilStop) {
  EnterEquations("y = k * x, k = 0");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  sliders->PlayButton(0).Click();
  EXPECT_TRUE(sliders->TimerRunning());
  EXPECT_EQ(sliders->PlayButton(0).GetCaption(), "Stop");
  sliders->PlayTick();
  sliders->PlayTick();
  EXPECT_EQ(Text(kEquationField1), "y = k * x, k = 0,2");
  sliders->PlayButton(0).Click();
  EXPECT_FALSE(sliders->TimerRunning());
  EXPECT_EQ(sliders->PlayButton(0).GetCaption(), "Play");
}

// Play rewrites only its own row: a field of another row that the pupil
// is typing into keeps its selection and what was typed; a value beyond To
// is refused.
TEST_F(LessonsWindowTest, PlayLeavesTheOtherRowsFieldsToThePupil) {
  EnterEquations("y = a * x + b, a = 1, b = 2");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  sliders->PlayButton(0).Click();
  TFormulaEdit& b = sliders->Field(1, kSliderValue);
  Focus(*sliders, b);
  Press(Qt::Key_A, Qt::ControlModifier);
  sliders->PlayTick();
  Type("2,5");
  sliders->PlayTick();
  EXPECT_EQ(b.Text(), "2,5");
  sliders->PlayButton(0).Click();
  TypeIntoTool(*sliders, b, "12,5");
  Press(Qt::Key_Return);
  Settle();
  EXPECT_EQ(State().language.error.code, kErrValueOutsideRange);
  EXPECT_NE(Text(kEquationField1).find("b = 2"), std::string::npos) << Text(kEquationField1);
}

TEST_F(LessonsWindowTest, TheTangentBoxDrawsTheTangentAndWritesTheSlope) {
  EnterEquations("y = x ^ 2");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  qobject_cast<QCheckBox*>(sliders->TangentBox().Widget())->click();
  Settle();
  EXPECT_EQ(sliders->SlopeText(), "click a point of a curve for its tangent");  // nothing marked yet
  MarkAt("3");
  EXPECT_TRUE(State().settings.tangent);
  EXPECT_EQ(sliders->SlopeText(), "slope = 6");
  // The tangent's grey line is on the graph.
  const QImage graph = Window().Widget()->grab().toImage();
  int grey = 0;
  for (int y = 0; y < graph.height(); ++y) {
    for (int x = 0; x < graph.width(); ++x) grey += graph.pixelColor(x, y) == QColor(96, 96, 96);
  }
  EXPECT_GT(grey, 20);
  EnterEquations("y = abs(x)");
  MarkAt("0");
  EXPECT_EQ(sliders->SlopeText(), "no tangent here");
}

// While the box of several solutions is up, the graph and the slope show
// the new mark, not the point clicked before.
TEST_F(LessonsWindowTest, TheSolutionsBoxComesWithTheNewMarkAndSlope) {
  EnterEquations("y = x ^ 2 - 4");
  MarkAt("3");
  auto* sliders = Open<TSlidersWindow>(kCmdSliders, kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  qobject_cast<QCheckBox*>(sliders->TangentBox().Widget())->click();
  Settle();
  ASSERT_EQ(sliders->SlopeText(), "slope = 6");
  std::string slope, box;
  double markX = 0;
  AnswerNextBox(&box, "OK", [&](QWidget&) {
    slope = sliders->SlopeText();
    markX = State().equations.mark.x;
  });
  TypeInto(kYField, "y = 0");
  Press(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !box.empty(); }));
  EXPECT_EQ(markX, -2);
  EXPECT_EQ(slope, "slope = -4");
}

TEST_F(LessonsWindowTest, TheTableFollowsTheCurvesCopiesAndRefusesAStepOf0) {
  EnterEquations("y = x ^ 2");
  auto* table = Open<TTableWindow>(kCmdTable, kTableWindow);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Grid().RowCount(), 21);
  EXPECT_EQ(table->Grid().ColumnCount(), 2);
  EXPECT_EQ(table->Grid().Cell(13, 0), "3");
  EXPECT_EQ(table->Grid().Cell(13, 1), "9");
  EnterEquations("y = sqrt(x)");
  EXPECT_EQ(table->Grid().Cell(0, 1), "");  // no value at x = -10
  EXPECT_EQ(table->Grid().Cell(14, 1), "2");
  EXPECT_EQ(table->DoneText(), "");
  table->Button(0).Click();  // Copy
  EXPECT_EQ(ClipboardText().substr(0, 21), "x\ty = sqrt(x)\r\n-10\t\r\n");
  EXPECT_EQ(table->DoneText(), "21 rows copied: paste them into a spreadsheet");
  TypeIntoTool(*table, table->Field(kTableStep), "0");
  Press(Qt::Key_Return);
  Settle();
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(Window().ErrorWindow()->Parent(), table);
  EXPECT_EQ(State().language.error.code, kErrTableStepZero);
  EXPECT_EQ(table->Grid().RowCount(), 21);
}

// Esc and Enter in the grid close the window from inside the grid's own key
// press: nothing asks the grid that is gone (the sanitizers watch this).
TEST_F(LessonsWindowTest, TheTableClosedFromItsGridLeavesNothingAskingTheGrid) {
  EnterEquations("y = x ^ 2");
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    auto* table = Open<TTableWindow>(kCmdTable, kTableWindow);
    ASSERT_NE(table, nullptr);
    if (key == Qt::Key_Return) table->Button(2).SetFocus();  // Close, after the grid had the focus
    QPointer<QTableView> view = table->Grid().View();
    if (key == Qt::Key_Escape) table->Grid().SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    Press(key);
    EXPECT_EQ(Window().ToolWindow(kTableWindow), nullptr);
    if (view) {
      EXPECT_EQ(view->model()->rowCount(), 0);
      view->repaint();
    }
    QCoreApplication::processEvents();
  }
}

// In the classroom's look each head has the color its curve is drawn in;
// a rounded value shows its shortest decimal.
TEST_F(LessonsWindowTest, TheTablesHeadsAreInTheirCurvesColors) {
  Window().ChooseLook(Look::Classroom);
  EnterEquations("y = x * 10,3, y = x");
  auto* table = Open<TTableWindow>(kCmdTable, kTableWindow);
  ASSERT_NE(table, nullptr);
  const QAbstractItemModel& model = *table->Grid().View()->model();
  const auto head = [&model](int column) {
    return model.headerData(column, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color();
  };
  // Drawn right to left: y = x first in the entry's own black, then the
  // other in the next color, dark red.
  EXPECT_EQ(head(1), QColor(128, 0, 0));
  EXPECT_EQ(head(2), QColor(0, 0, 0));
  EXPECT_EQ(table->Grid().Cell(14, 0), "4");
  EXPECT_EQ(table->Grid().Cell(14, 1), "41,2");
  Window().ChooseLook(Look::Program);  // the choice is kept for the next run
}

TEST_F(LessonsWindowTest, TheTracingKeysMoveTheMarkAndChangeTheCurve) {
  EnterEquations("y = x ^ 2, y = x + 1");
  MarkAt("3");
  const double column = 1.0 / app.State().graph.plotFrame.xScale;
  const PointMark& mark = State().equations.mark;
  Window().Edit(kEquationField1).SetFocus();
  Press(Qt::Key_Right, Qt::AltModifier);  // one pixel column
  EXPECT_DOUBLE_EQ(mark.x, 3 + column);
  EXPECT_DOUBLE_EQ(mark.y, mark.x * mark.x);
  Press(Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);  // ten back
  EXPECT_NEAR(mark.x, 3 - 9 * column, 1e-12);
  Press(Qt::Key_End, Qt::AltModifier);  // ten on, with keys no desktop takes
  Press(Qt::Key_Home, Qt::AltModifier);
  Press(Qt::Key_End, Qt::AltModifier);
  EXPECT_NEAR(mark.x, 3 + column, 1e-12);
  const double x = mark.x;
  Press(Qt::Key_PageDown, Qt::AltModifier);  // the line at the same x
  EXPECT_EQ(mark.x, x);
  EXPECT_DOUBLE_EQ(mark.y, x + 1);
  Press(Qt::Key_PageUp, Qt::AltModifier);
  EXPECT_DOUBLE_EQ(mark.y, x * x);
  // The keys typed nothing into the field.
  EXPECT_EQ(Text(kEquationField1), "y = x ^ 2, y = x + 1");
}

// The tracing keys are commands of their own, and none of them is a key a
// field edits with: a plain field leaves its text and caret as they were.
TEST(TracingKeysTest, TheKeysCollideWithNothing) {
  const TAcceleratorTable table = MainAccelerators();
  const struct {
    int key;
    unsigned modifiers;
    int command;
    Qt::Key qtKey;
    Qt::KeyboardModifiers qtModifiers;
  } keys[] = {
      {kKeyLeft, kModAlt, kCmdTraceLeft, Qt::Key_Left, Qt::AltModifier},
      {kKeyRight, kModAlt, kCmdTraceRight, Qt::Key_Right, Qt::AltModifier},
      {kKeyLeft, kModAlt | kModShift, kCmdTraceLeftTen, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier},
      {kKeyRight, kModAlt | kModShift, kCmdTraceRightTen, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier},
      {kKeyHome, kModAlt, kCmdTraceLeftTen, Qt::Key_Home, Qt::AltModifier},
      {kKeyEnd, kModAlt, kCmdTraceRightTen, Qt::Key_End, Qt::AltModifier},
      {kKeyPageUp, kModAlt, kCmdTracePreviousCurve, Qt::Key_PageUp, Qt::AltModifier},
      {kKeyPageDown, kModAlt, kCmdTraceNextCurve, Qt::Key_PageDown, Qt::AltModifier},
  };
  QLineEdit field("a + b");
  for (const auto& k : keys) {
    EXPECT_EQ(table.Translate(KeyStroke{k.key, k.modifiers, -1}), k.command) << k.command;
    field.setCursorPosition(2);
    QTest::keyClick(&field, k.qtKey, k.qtModifiers);
    EXPECT_EQ(field.text().toStdString(), "a + b") << k.command;
    EXPECT_EQ(field.cursorPosition(), 2) << k.command;
  }
  // The keys a field edits with stay the field's.
  for (const unsigned modifiers : {unsigned{kModNone}, unsigned{kModShift}, unsigned{kModCtrl}, kModCtrl | kModShift}) {
    for (const int key : {kKeyLeft, kKeyRight, kKeyHome, kKeyEnd}) {
      const int command = table.Translate(KeyStroke{key, modifiers, -1});
      EXPECT_TRUE(command < kCmdTraceLeft || command > kCmdTraceNextCurve) << key << " " << modifiers;
    }
  }
}

}  // namespace
}  // namespace plotvane::testing
