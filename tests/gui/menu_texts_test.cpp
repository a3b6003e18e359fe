// The window's menu bar as the pupil sees it: the texts, their order and
// their commands, the same before and after they moved into the catalog.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

std::vector<std::string> Texts(const QList<QAction*>& actions) {
  std::vector<std::string> texts;
  for (QAction* action : actions) texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return texts;
}

QMenu* Popup(QMenuBar& bar, int index) { return bar.actions().at(index)->menu(); }

TEST_F(MainWindowTest, TheMenuBarShowsItsTextsInTheirOrder) {
  using Strings = std::vector<std::string>;
  auto* bar = Window().Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Texts(bar->actions()), (Strings{"&File  ", "&Define  ", "&Axes  ", "&Colors / Freeze  "}));
  auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(Texts(right->actions()), (Strings{"&Help  "}));
  ASSERT_NE(Popup(*bar, 0), nullptr);
  EXPECT_EQ(Texts(Popup(*bar, 0)->actions()),
            (Strings{"Read setup", "Save setup", "-", "Log-file", "-", "Print", "Export", "-", "E&xit"}));
  ASSERT_NE(Popup(*bar, 1), nullptr);
  EXPECT_EQ(Texts(Popup(*bar, 1)->actions()), (Strings{"Decimals", "Buttons", "-", "Sliders", "Table"}));
  ASSERT_NE(Popup(*right, 0), nullptr);
  EXPECT_EQ(Texts(Popup(*right, 0)->actions()),
            (Strings{"How to make a curve", "Several curves", "How to find x and y", "How to solve equations",
                     "Arithmetic signs", "Mathematical functions", "Use as pocket calculator", "-",
                     "Using the mouse", "Using the keyboard", "-", "About Plotvane"}));
}

}  // namespace
}  // namespace plotvane::testing
