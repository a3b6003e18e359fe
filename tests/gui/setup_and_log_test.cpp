// Read setup, Save setup and the Log-file window, through their dialogs.
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>

#include "app/window/commands.h"
#include "app/window/log_file_window.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

namespace fs = std::filesystem;

class SetupAndLogTest : public MainWindowTest {
 protected:
  SetupAndLogTest() {
    folder = fs::path(::testing::TempDir()) / ("plotvane_gui_setup_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~SetupAndLogTest() override { fs::remove_all(folder); }

  // Answers the next file dialog with `path`, as typing it and OK do; then,
  // when `button` is given, presses that button of the box that follows.
  // One timer does both in turn and answers only its own file dialog, again
  // on every tick until that dialog has gone.
  void AnswerFileDialog(const std::string& path, const std::string& button = "") {
    struct Answer {
      QPointer<QFileDialog> dialog;
      bool seen = false;
    };
    auto* timer = new QTimer(QCoreApplication::instance());  // gone with the application at the latest
    auto answer = std::make_shared<Answer>();
    QObject::connect(timer, &QTimer::timeout, [timer, path, button, answer] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!answer->seen) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible()) return;
        answer->dialog = dialog;
        answer->seen = true;
      }
      if (answer->dialog && answer->dialog->isVisible()) {
        // The whole path typed into the name field: the dialog takes it
        // whichever folder it has read so far.
        if (auto* name = answer->dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          name->setText(QString::fromStdString(path));
        } else {
          answer->dialog->selectFile(QString::fromStdString(path));
        }
        QMetaObject::invokeMethod(answer->dialog, "accept");
        return;
      }
      if (button.empty()) {
        timer->stop();
        timer->deleteLater();
        return;
      }
      if (!modal || !modal->isVisible() || qobject_cast<QFileDialog*>(modal)) return;
      timer->stop();
      timer->deleteLater();
      for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        if (b->text().toStdString() == button) {
          b->click();
          return;
        }
      }
      ADD_FAILURE() << "no button " << button;
      modal->close();
    });
    timer->start(10);
  }
  static std::string Contents(const fs::path& path) {
    std::stringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
  }

  fs::path folder;
};

TEST_F(SetupAndLogTest, SaveAsksBeforeOverwritingAndReadBringsTheButtonsBack) {
  const fs::path file = folder / "lesson.tvo";
  AnswerFileDialog((folder / "lesson").string());
  Window().DispatchCommand(kCmdSaveSetup);
  ASSERT_TRUE(fs::exists(file));
  const std::string first = Contents(file);

  State().settings.currentColor = 5;
  AnswerFileDialog(file.string(), "No");  // and No to the overwrite question
  Window().DispatchCommand(kCmdSaveSetup);
  EXPECT_EQ(Contents(file), first);

  app.State().buttons.count = 0;
  app.State().buttons.entries = {};
  Window().RebuildFormulaButton(0);
  ASSERT_EQ(Window().FormulaButton(0), nullptr);
  AnswerFileDialog(file.string());
  Window().DispatchCommand(kCmdReadSetup);
  ASSERT_NE(Window().FormulaButton(0), nullptr);
  EXPECT_EQ(Window().FormulaButton(0)->GetCaption(), "Line");
  EXPECT_EQ(State().settings.currentColor, 0);
}

// The dialog only takes existing files, but the setup read is always the
// ".tvo" of the name chosen.
TEST_F(SetupAndLogTest, AFileThatCannotBeReadIsError50) {
  std::ofstream(folder / "notes") << "not a setup";
  AnswerFileDialog((folder / "notes").string());
  Window().DispatchCommand(kCmdReadSetup);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  EXPECT_EQ(Window().ErrorWindow()->Code(), 50);
}

TEST_F(SetupAndLogTest, TheLogFileWindowShowsTheModeAndSwitchesTheLog) {
  State().log.SetPath((folder / "TARVO.LOG").string());
  Window().DispatchCommand(kCmdLogFile);
  auto* log = static_cast<TLogFileWindow*>(Window().ToolWindow(kLogFileWindow));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->GetCaption(), "Log-file");
  EXPECT_TRUE(log->Choice(2).GetCheck());  // "No log-file"
  static_cast<QAbstractButton*>(log->Choice(0).Widget())->click();
  log->OkButton().Click();
  EXPECT_EQ(Window().ToolWindow(kLogFileWindow), nullptr);
  EXPECT_EQ(State().settings.logMode, kLogEverything);

  TypeInto(kEquationField1, "y = 2 * x");
  Press(Qt::Key_Return);
  Window().DispatchCommand(kCmdLogFile);
  log = static_cast<TLogFileWindow*>(Window().ToolWindow(kLogFileWindow));
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->Choice(0).GetCheck());
  log->CancelButton().Click();  // the log is flushed, the mode stays
  EXPECT_EQ(State().settings.logMode, kLogEverything);
  EXPECT_EQ(Contents(folder / "TARVO.LOG"), "\r\n\r\n\r\ny = 2 * x");
}

}  // namespace
}  // namespace plotvane::testing
