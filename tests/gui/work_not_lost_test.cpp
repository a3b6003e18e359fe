// What a pupil typed is not lost to a formula button, and a keyboard user
// sees where the focus is.
#include <QFile>
#include <QImage>

#include <QCheckBox>

#include "app/window/commands.h"
#include "app/window/sliders_window.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

TEST_F(MainWindowTest, TheFieldsUndoWhatAFormulaButtonWroteOverThem) {
  Type("y = my own curve");
  Press(Qt::Key_F1);
  EXPECT_EQ(Text(kEquationField1), "y   =   a * x  +  b");
  EXPECT_EQ(Text(kEquationField2), "a = 2,   b = -3");
  EXPECT_EQ(State().equations.curves.count, 1);
  Window().Edit(kEquationField1).SetFocus();
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(kEquationField1), "y = my own curve");
  Window().Edit(kEquationField2).SetFocus();
  Press(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(Text(kEquationField2), "");
}

// A repaint is no work of the user's: the click that comes right after one
// (the first click into a window that was not active repaints the main
// window) counts. After Enter, what was typed meanwhile is still dropped.
TEST_F(MainWindowTest, AClickRightAfterARepaintCountsAndKeysTypedDuringWorkDoNot) {
  Type("y = a * x, a = 2");
  Press(Qt::Key_Return);
  Settle();
  Window().OpenTool(kSlidersWindow);
  auto* sliders = static_cast<TSlidersWindow*>(Window().ToolWindow(kSlidersWindow));
  ASSERT_NE(sliders, nullptr);
  Settle();
  auto* box = qobject_cast<QCheckBox*>(sliders->TangentBox().Widget());
  ASSERT_NE(box, nullptr);
  const bool before = box->isChecked();
  Window().Widget()->repaint();
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_NE(box->isChecked(), before);
  EXPECT_EQ(State().settings.tangent, box->isChecked());
  sliders->Destroy();
  Settle();
  TypeInto(kEquationField1, "y = x");
  Press(Qt::Key_Return);  // the work ends now; the key below came meanwhile
  QTest::keyClick(Focused(), Qt::Key_A);
  EXPECT_EQ(Text(kEquationField1), "y = x");
}

TEST_F(MainWindowTest, EachFormulaButtonNamesItsKeys) {
  ASSERT_NE(Window().FormulaButton(0), nullptr);
  EXPECT_EQ(Window().FormulaButton(0)->Widget()->toolTip().toStdString(), "F1  or  Alt+1");
}

TEST_F(MainWindowTest, APushButtonWithTheFocusShowsAFrame) {
  TButton* line = Window().FormulaButton(0);
  ASSERT_NE(line, nullptr);
  Settle();
  const QImage before = line->Widget()->grab().toImage();
  line->SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return line->HasFocus(); }));
  const QImage after = line->Widget()->grab().toImage();
  EXPECT_NE(before, after);
}

TEST_F(MainWindowTest, TheProgramCarriesItsIcon) {
  EXPECT_TRUE(QFile::exists(":/icons/io.github.plotvane.Plotvane.svg"));
  // Drawn from the scalable picture at any size the desktop asks for.
  EXPECT_EQ(QApplication::windowIcon().pixmap(64, 64).size(), QSize(64, 64));
}

}  // namespace
}  // namespace plotvane::testing
