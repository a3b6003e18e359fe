// The window's menu bar as the pupil sees it: the texts, their order and
// their commands, the same before and after they moved into the catalog;
// and the topic each tool window's Help button shows.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/window/commands.h"
#include "app/window/tool_window.h"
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
  // The separator puts Help at the right end of the same bar.
  EXPECT_EQ(Texts(bar->actions()), (Strings{"&File  ", "&Define  ", "&Axes  ", "&Colors / Freeze  ", "-", "&Help  "}));
  ASSERT_NE(Popup(*bar, 0), nullptr);
  EXPECT_EQ(Texts(Popup(*bar, 0)->actions()),
            (Strings{"Read setup", "Save setup", "-", "Log-file", "-", "Print", "Export", "-", "E&xit"}));
  ASSERT_NE(Popup(*bar, 1), nullptr);
  EXPECT_EQ(Texts(Popup(*bar, 1)->actions()), (Strings{"Decimals", "Buttons", "-", "Sliders", "Table"}));
  ASSERT_NE(Popup(*bar, 5), nullptr);
  EXPECT_EQ(Texts(Popup(*bar, 5)->actions()),
            (Strings{"How to make a curve", "Several curves", "How to find x and y", "How to solve equations",
                     "Arithmetic signs", "Mathematical functions", "Use as pocket calculator", "-",
                     "Using the mouse", "Using the keyboard", "-", "About Plotvane"}));
}

TEST_F(MainWindowTest, EachToolWindowsHelpShowsItsOwnTopic) {
  const struct {
    int command, window;
    const char* opening;
  } rows[] = {
      {kCmdAxes, kAxesWindow, "Axes:"},
      {kCmdColorsFreeze, kColorsWindow, "Colors / Freeze:"},
      {kCmdButtons, kButtonsWindow, "How to make your own buttons"},
      {kCmdDecimals, kDecimalsWindow, "Here you can decide how you want results written"},
      {kCmdLogFile, kLogFileWindow, "Log-file:"},
      {kCmdSliders, kSlidersWindow, "Sliders:"},
      {kCmdTable, kTableWindow, "Table:"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.opening);
    Window().DispatchCommand(row.command);
    TToolWindow* tool = Window().ToolWindow(row.window);
    ASSERT_NE(tool, nullptr);
    QPushButton* help = nullptr;
    for (QPushButton* b : tool->Widget()->findChildren<QPushButton*>()) {
      if (b->text() == "Help") help = b;
    }
    ASSERT_NE(help, nullptr);
    std::string shown;
    AnswerNextBox(&shown);
    help->click();
    EXPECT_EQ(shown.rfind(row.opening, 0), 0u) << shown.substr(0, 60);
  }
}

}  // namespace
}  // namespace plotvane::testing
