// Under a dark desktop palette the program keeps its own light look: light
// fields with dark text, light tool windows and buttons, never dark fields
// on the fixed grey background.
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "app/window/graph_app.h"
#include "app/window/tool_window.h"

namespace plotvane::testing {
namespace {

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(25, 25, 25));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(50, 50, 50));
  dark.setColor(QPalette::ButtonText, Qt::white);
  return dark;
}

bool Light(const QColor& color) { return color.lightness() >= 180; }
bool Dark(const QColor& color) { return color.lightness() <= 80; }

// Every field and grid light with dark text, every button light with dark
// text. Returns how many grids it saw.
int ExpectLight(QWidget* window) {
  int grids = 0;
  SCOPED_TRACE(window->windowTitle().toStdString());
  for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>()) {
    if (!grid->isVisibleTo(window)) continue;
    ++grids;
    EXPECT_TRUE(Light(grid->palette().color(QPalette::Base)));
    EXPECT_TRUE(Dark(grid->palette().color(QPalette::Text)));
    const QImage picture = grid->viewport()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    if (picture.isNull()) continue;
    EXPECT_TRUE(Light(picture.pixelColor(picture.width() - 2, picture.height() - 2)));  // below the last row
  }
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    EXPECT_TRUE(Light(field->palette().color(QPalette::Base)));
    EXPECT_TRUE(Dark(field->palette().color(QPalette::Text)));
  }
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    EXPECT_TRUE(Light(button->palette().color(QPalette::Button)));
    EXPECT_TRUE(Dark(button->palette().color(QPalette::ButtonText)));
  }
  return grids;
}

class DarkThemeTest : public ::testing::Test {
 protected:
  DarkThemeTest() : before_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
  ~DarkThemeTest() override { QApplication::setPalette(before_); }

 private:
  QPalette before_;
};

// Every window of the program, the Table with its numbers included.
void ExpectEveryWindowLight() {
  int argc = 0;
  TGraphApp app(argc, nullptr);
  ASSERT_TRUE(app.CreateMainWindow());
  TGraphWindow& window = *app.GraphWindow();
  int grids = ExpectLight(window.Widget());
  // What is drawn: the inside of equation field 1 is light.
  QWidget* field = window.Edit(kEquationField1).Widget();
  const QImage picture = field->grab().toImage();
  EXPECT_TRUE(Light(picture.pixelColor(picture.width() / 2, picture.height() / 2)));
  for (int which = kFirstToolWindow; which < kToolWindowCount; ++which) {
    window.OpenTool(which);
    TToolWindow* tool = window.ToolWindow(which);
    ASSERT_NE(tool, nullptr);
    tool->Widget()->show();  // laid out, so that its grid can be drawn
    QCoreApplication::processEvents();
    EXPECT_TRUE(Light(tool->Widget()->palette().color(QPalette::Window)));
    grids += ExpectLight(tool->Widget());
    tool->Destroy();
  }
  EXPECT_GE(grids, 1) << "the Table's grid";
  delete app.MainWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DarkThemeTest, TheWindowsKeepTheProgramsLightLook) { ExpectEveryWindowLight(); }

// The dark style Debian ships (adwaita-qt6) brings a dark palette of its
// own.
TEST(DarkStyleTest, UnderADarkStyleEveryWindowKeepsTheLightLook) {
  if (!QStyleFactory::keys().contains(QStringLiteral("Adwaita-Dark"))) GTEST_SKIP() << "needs adwaita-qt6";
  const QString before = QApplication::style()->name();
  QApplication::setStyle(QStringLiteral("Adwaita-Dark"));
  ExpectEveryWindowLight();
  QApplication::setStyle(before);
}

}  // namespace
}  // namespace plotvane::testing
