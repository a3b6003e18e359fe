// What a pupil typed is not lost to a formula button, and a keyboard user
// sees where the focus is.
#include <QFile>
#include <QImage>

#include "app/window/commands.h"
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
