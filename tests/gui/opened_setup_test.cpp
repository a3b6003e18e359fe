// A setup named on the command line: read after the standard one, or
// error 50 with its name for a file that is missing, a folder or no setup.
#include <unistd.h>

#include <QFileDialog>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/window/commands.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

namespace fs = std::filesystem;

class OpenedSetupTest : public MainWindowTest {
 protected:
  OpenedSetupTest() {
    folder = fs::path(::testing::TempDir()) / ("plotvane_opened_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  ~OpenedSetupTest() override { fs::remove_all(folder); }

  void Put(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  fs::path folder;
};

TEST_F(OpenedSetupTest, ASetupIsReadWithItsButtons) {
  Put("lesson.tvo",
      "Tarvo setup \"lesson\"\r\n\"\"   Font name\r\n22 500   Font height and thickness\r\n-3 3 -2 2   Axes\r\n"
      "4   Color\r\n0   Log-file\r\n5 0 1 1   Number format\r\nButton number 1:\r\n\r\n\"Par\"   Name\r\n"
      "\"y = x ^ 2\"   Formula 1\r\n\"\"   Formula 2");
  Window().OpenSetup((folder / "lesson.tvo").string());
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(State().settings.axes.xFrom, -3.0f);
  EXPECT_EQ(State().settings.currentColor, 4);
  ASSERT_NE(Window().FormulaButton(0), nullptr);
  EXPECT_EQ(Window().FormulaButton(0)->GetCaption(), "Par");
  EXPECT_EQ(Window().FormulaButton(1), nullptr);
  // The title says which setup was read.
  EXPECT_EQ(Window().GetCaption(), app.Name() + " - lesson");
}

// The file manager opens a setup by its first words, whatever its name: one
// without ".tvo" is read as given, and a name with dots stays whole.
TEST_F(OpenedSetupTest, ASetupWithoutItsExtensionIsReadAsGiven) {
  Put("Klasse 7.1", "Tarvo setup \"x\"\r\n\"\"   Font name\r\n22 500   Font height and thickness\r\n-4 4 -2 2   Axes\r\n");
  Window().OpenSetup((folder / "Klasse 7.1").string());
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(State().settings.axes.xFrom, -4.0f);
  EXPECT_EQ(Window().GetCaption(), app.Name() + " - Klasse 7.1");
}

TEST_F(OpenedSetupTest, WhatIsNoSetupGivesError50WithItsName) {
  fs::create_directories(folder / "a folder.tvo");
  Put("notes.tvo", "Shopping list\nmilk\n");
  for (const std::string name : {"NO-SUCH.tvo", "a folder.tvo", "notes.tvo"}) {
    SCOPED_TRACE(name);
    const Axes before = State().settings.axes;
    Window().OpenSetup((folder / name).string());
    TErrorWindow* error = Window().ErrorWindow();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Code(), 50);
    EXPECT_NE(error->Message().find(name), std::string::npos) << error->Message();
    EXPECT_EQ(State().settings.axes.xFrom, before.xFrom);
    EXPECT_EQ(Window().GetCaption(), app.Name());  // nothing read: the title stays
    ASSERT_NE(Window().FormulaButton(0), nullptr);  // the buttons stay
    Window().CloseErrorWindow();
  }
}

// The file dialogs start in the folder of the file the user last chose,
// the command line's included; before any, in the current folder.
TEST_F(OpenedSetupTest, TheFileDialogsStartInTheFolderLastUsed) {
  auto startFolder = [this](int command) {
    auto folderShown = std::make_shared<QString>();
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [timer, folderShown] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      *folderShown = dialog->directory().absolutePath();
      dialog->reject();
    });
    timer->start(20);
    Window().DispatchCommand(command);
    return folderShown->toStdString();
  };
  EXPECT_EQ(startFolder(kCmdSaveSetup), fs::current_path().string());
  fs::create_directories(folder / "class 7b");
  Put("class 7b/lesson.tvo", "Tarvo setup \"lesson\"\r\n");
  Window().OpenSetup((folder / "class 7b" / "lesson.tvo").string());
  EXPECT_EQ(startFolder(kCmdSaveSetup), (folder / "class 7b").string());
  EXPECT_EQ(startFolder(kCmdReadSetup), (folder / "class 7b").string());
}

// The whole road from the command line: the program starts its window and
// reports the missing setup there.
TEST(CommandLineWindowTest, ASetupNamedOnTheCommandLineIsReportedInTheWindow) {
  std::string program = "plotvane", file = "NO-SUCH.tvo";
  char* argv[] = {program.data(), file.data(), nullptr};
  int argc = 2;
  int shownCode = 0;
  std::string shownText;
  auto* timer = new QTimer(QCoreApplication::instance());
  int ticks = 0;
  QObject::connect(timer, &QTimer::timeout, [timer, &ticks, &shownCode, &shownText] {
    TGraphWindow* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* main = dynamic_cast<TGraphWindow*>(TWindow::FromWidget(top))) window = main;
    }
    // Waits for the explanation, five seconds at most.
    if (!window || (!window->ErrorWindow() && ++ticks < 250)) return;
    timer->stop();
    timer->deleteLater();
    if (TErrorWindow* error = window->ErrorWindow()) {
      shownCode = error->Code();
      shownText = error->Message();
    }
    window->Destroy();  // ends the run as closing the window does
  });
  timer->start(20);
  EXPECT_EQ(RunDesktop(argc, argv), 0);
  EXPECT_EQ(shownCode, 50);
  EXPECT_NE(shownText.find("NO-SUCH.tvo"), std::string::npos) << shownText;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace plotvane::testing
