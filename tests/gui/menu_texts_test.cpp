// The window's menu bar as the pupil sees it: the texts, their order and
// their commands, the same before and after they moved into the catalog;
// and the topic each tool window's Help button shows.
#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

#include <memory>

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
            (Strings{"Read setup", "Save setup", "Read lesson", "Save lesson", "-", "Log-file", "-", "Print",
                     "Export", "-", "E&xit"}));
  ASSERT_NE(Popup(*bar, 1), nullptr);
  EXPECT_EQ(Texts(Popup(*bar, 1)->actions()),
            (Strings{"Decimals", "Buttons", "-", "Sliders", "Table", "-", "Turning points", "Area", "-", "Relations"}));
  ASSERT_NE(Popup(*bar, 5), nullptr);
  EXPECT_EQ(Texts(Popup(*bar, 5)->actions()),
            (Strings{"How to make a curve", "Several curves", "How to find x and y", "How to solve equations",
                     "Arithmetic signs", "Mathematical functions", "Use as pocket calculator", "-",
                     "Using the mouse", "Using the keyboard", "-", "About Plotvane", "-", "Language"}));
  // Each language under its own name, whatever language the menu speaks.
  QMenu* language = Popup(*bar, 5)->actions().back()->menu();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(Texts(language->actions()), (Strings{"As the system", "-", "English", "Deutsch", "Espa\u00F1ol",
                                                 "Fran\u00E7ais", "Italiano", "Nederlands", "Polski",
                                                 "Portugu\u00EAs"}));
}

// The Define menu's Relations item is a check item: choosing it turns the
// switch, the tick follows, and the next run starts as this one left it.
TEST_F(MainWindowTest, TheRelationsItemTicksAndIsKeptForTheNextRun) {
  const auto relationsItem = [](TGraphWindow& window) {
    QAction* item = Popup(*window.Widget()->findChild<QMenuBar*>(), 1)->actions().back();
    EXPECT_TRUE(item->isCheckable());
    return item;
  };
  EXPECT_FALSE(State().settings.relations);
  EXPECT_FALSE(relationsItem(Window())->isChecked());
  relationsItem(Window())->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(State().settings.relations);
  EXPECT_TRUE(relationsItem(Window())->isChecked());
  delete app.MainWindow();
  QCoreApplication::processEvents();
  TGraphApp next(argc, nullptr);
  ASSERT_TRUE(next.CreateMainWindow());
  EXPECT_TRUE(next.State().session.settings.relations);
  EXPECT_TRUE(relationsItem(*next.GraphWindow())->isChecked());
  next.GraphWindow()->DispatchCommand(kCmdRelations);  // off again, and kept so
  EXPECT_FALSE(next.State().session.settings.relations);
  EXPECT_FALSE(relationsItem(*next.GraphWindow())->isChecked());
  delete next.MainWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(app.CreateMainWindow());  // for the fixture's end
}

// A style that reckons menu items narrower than their texts, as some
// themes do.
class StingyMenuStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) result.setWidth(result.width() / 3);
    return result;
  }
};

// Every item of every menu has room for its whole text, in the font the
// menu draws it with, whatever the style reckons.
TEST_F(MainWindowTest, EveryMenuItemHasRoomForItsTextInAnyStyle) {
  auto* bar = Window().Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (const bool stingy : {false, true}) {
    SCOPED_TRACE(stingy ? "a stingy style" : "the program's style");
    std::unique_ptr<QStyle> style;
    if (stingy) style = std::make_unique<StingyMenuStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QAction* top : bar->actions()) {
      QMenu* menu = top->menu();
      if (!menu) continue;
      if (style) menu->setStyle(style.get());
      menu->popup(QPoint(0, 0));
      QCoreApplication::processEvents();
      const QFontMetrics metrics(menu->font());
      for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        const QString text = QString(item->text()).remove(QLatin1Char('&'));
        EXPECT_GE(menu->actionGeometry(item).width(), metrics.horizontalAdvance(text) + metrics.height())
            << text.toStdString();
      }
      menu->hide();
      menu->setStyle(nullptr);
    }
  }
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
