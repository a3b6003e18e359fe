// The derivative, area and turning-point controls of the windows, driven
// with real clicks and keys.
#include <QAbstractButton>

#include "app/window/area_window.h"
#include "app/window/colors_window.h"
#include "app/window/error_window.h"
#include "resources/calculus_texts.h"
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

// From and To typed and entered: the window writes the integral and the
// area (x ^ 2 - 2 from -1 to 2: -3, and 4,1046 split at the root sqrt 2),
// follows the next Enter, and refuses From above To with its error.
TEST_F(CalculusWindowTest, TheAreaWindowMeasuresFollowsEnterAndRefusesFromAboveTo) {
  TypeInto(kEquationField1, "y = x ^ 2 - 2");
  Press(Qt::Key_Return);
  auto* area = Open<TAreaWindow>(kCmdArea, kAreaWindow);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Field(kAreaFrom).Text(), "-10");
  TypeIntoTool(*area, area->Field(kAreaFrom), "-1");
  TypeIntoTool(*area, area->Field(kAreaTo), "2");
  Press(Qt::Key_Return);
  Settle();
  EXPECT_EQ(area->ResultText(), "integral = -3\r\narea = 4,1046");
  EXPECT_TRUE(app.State().graph.area.shaded);
  TypeInto(kEquationField1, "y = x ^ 2");
  Press(Qt::Key_Return);
  Settle();
  EXPECT_EQ(area->ResultText(), "integral = 3\r\narea = 3");
  TypeIntoTool(*area, area->Field(kAreaFrom), "5");
  Press(Qt::Key_Return);
  Settle();
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(State().language.error.code, kErrAreaRangeOrder);
  EXPECT_EQ(area->ResultText(), "integral = 3\r\narea = 3");  // nothing changed
}

}  // namespace
}  // namespace plotvane::testing
