// Under a dark desktop palette the program keeps its own light look: light
// fields with dark text, light tool windows and buttons, never dark fields
// on the fixed grey background.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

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

// Every field light with dark text, every button light with dark text.
void ExpectLight(QWidget* window) {
  SCOPED_TRACE(window->windowTitle().toStdString());
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    EXPECT_TRUE(Light(field->palette().color(QPalette::Base)));
    EXPECT_TRUE(Dark(field->palette().color(QPalette::Text)));
  }
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    EXPECT_TRUE(Light(button->palette().color(QPalette::Button)));
    EXPECT_TRUE(Dark(button->palette().color(QPalette::ButtonText)));
  }
}

class DarkThemeTest : public ::testing::Test {
 protected:
  DarkThemeTest() : before_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
  ~DarkThemeTest() override { QApplication::setPalette(before_); }

 private:
  QPalette before_;
};

TEST_F(DarkThemeTest, TheWindowsKeepTheProgramsLightLook) {
  int argc = 0;
  TGraphApp app(argc, nullptr);
  ASSERT_TRUE(app.CreateMainWindow());
  TGraphWindow& window = *app.GraphWindow();
  ExpectLight(window.Widget());
  // What is drawn: the inside of equation field 1 is light.
  QWidget* field = window.Edit(kEquationField1).Widget();
  const QImage picture = field->grab().toImage();
  EXPECT_TRUE(Light(picture.pixelColor(picture.width() / 2, picture.height() / 2)));
  for (int which = kFirstToolWindow; which < kToolWindowCount; ++which) {
    window.OpenTool(which);
    TToolWindow* tool = window.ToolWindow(which);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(Light(tool->Widget()->palette().color(QPalette::Window)));
    ExpectLight(tool->Widget());
    tool->Destroy();
  }
  delete app.MainWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace plotvane::testing
