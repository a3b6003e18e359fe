// The derivative, area and turning-point controls of the windows, driven
// with real clicks and keys.
#include <QAbstractButton>

#include "app/window/colors_window.h"
#include "app/window/commands.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

class CalculusWindowTest : public MainWindowTest {
 protected:
  static void Click(TCheckBox& box) {
    box.Widget()->setFocus();
    static_cast<QAbstractButton*>(box.Widget())->click();
  }
};

TEST_F(CalculusWindowTest, TheDerivativeBoxDrawsTheSelectedEntrysDerivativeAndFollowsEnter) {
  TypeInto(kEquationField1, "y = x ^ 2");
  Press(Qt::Key_Return);
  auto* colors = Open<TColorsWindow>(kCmdColorsFreeze, kColorsWindow);
  ASSERT_NE(colors, nullptr);
  EXPECT_FALSE(colors->DerivativeBox().GetCheck());
  Click(colors->DerivativeBox());
  EXPECT_EQ(State().equations.curves.derivative[0], 1);
  // Frozen with its derivative; the next Enter's entry keeps the box.
  Click(colors->FreezeBox());
  TypeInto(kEquationField1, "y = x ^ 3");
  Press(Qt::Key_Return);
  ASSERT_EQ(State().equations.curves.count, 2);
  EXPECT_EQ(State().equations.curves.derivative[0], 1);
  EXPECT_EQ(State().equations.curves.derivative[1], 1);
  EXPECT_TRUE(colors->DerivativeBox().GetCheck());
  Click(colors->DerivativeBox());
  EXPECT_EQ(State().equations.curves.derivative[1], 0);
  EXPECT_EQ(State().equations.curves.derivative[0], 1);
  colors->RegretButton().Click();
  EXPECT_EQ(State().equations.curves.count, 1);
  EXPECT_EQ(State().equations.curves.derivative[0], 0);
  EXPECT_FALSE(colors->DerivativeBox().GetCheck());
}

}  // namespace
}  // namespace plotvane::testing
