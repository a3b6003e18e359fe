// Read setup, Save setup and the Log-file window, through their dialogs.
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/window/axes_window.h"
#include "app/window/buttons_window.h"
#include "app/window/commands.h"
#include "app/window/decimals_window.h"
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

// The name chosen in the dialog is the name on the disk, in any alphabet.
TEST_F(SetupAndLogTest, ANameInAnotherAlphabetIsTheNameOnTheDisk) {
  AnswerFileDialog((folder / "Übung 日本").string());
  Window().DispatchCommand(kCmdSaveSetup);
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  EXPECT_TRUE(fs::exists(folder / "Übung 日本.tvo"));
  State().settings.currentColor = 5;
  AnswerFileDialog((folder / "Übung 日本.tvo").string());
  Window().DispatchCommand(kCmdReadSetup);
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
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

// How tall a field's text is drawn, and how much room its frame leaves.
struct FieldText {
  int lineHeight;
  int room;
  QString family;
};
FieldText TextOf(TWindow& field) {
  QWidget* edit = field.Widget();
  return {QFontMetrics(edit->font()).height(), edit->contentsRect().height(), edit->font().family()};
}

TEST_F(SetupAndLogTest, ReadingTheSetupInUseChangesNoFieldsText) {
  Window().DispatchCommand(kCmdAxes);
  auto* axes = static_cast<TAxesWindow*>(Window().ToolWindow(kAxesWindow));
  ASSERT_NE(axes, nullptr);
  const FieldText field = TextOf(Window().Edit(kEquationField1)), limit = TextOf(axes->Limit(0));
  AnswerFileDialog((folder / "default").string());
  Window().DispatchCommand(kCmdSaveSetup);
  AnswerFileDialog((folder / "default.tvo").string());
  Window().DispatchCommand(kCmdReadSetup);
  EXPECT_EQ(Window().ErrorWindow(), nullptr);
  for (const auto& [before, after] : {std::pair{field, TextOf(Window().Edit(kEquationField1))},
                                     std::pair{limit, TextOf(axes->Limit(0))}}) {
    EXPECT_EQ(after.lineHeight, before.lineHeight);
    EXPECT_EQ(after.family, before.family);
  }
}

TEST_F(SetupAndLogTest, ALargeSetupFontStaysWholeInEveryField) {
  std::ofstream(folder / "large.tvo", std::ios::binary)
      << "Tarvo setup \"large\"\r\n\"Courier\"   Font name\r\n40 700   Font height and thickness\r\n";
  AnswerFileDialog((folder / "large.tvo").string());
  Window().DispatchCommand(kCmdReadSetup);
  ASSERT_TRUE(app.State().font.created);
  std::vector<std::pair<std::string, TWindow*>> fields;
  for (int f = kEquationField1; f <= kYField; ++f) fields.push_back({"field " + std::to_string(f), &Window().Edit(f)});
  Window().DispatchCommand(kCmdAxes);
  auto* axes = static_cast<TAxesWindow*>(Window().ToolWindow(kAxesWindow));
  ASSERT_NE(axes, nullptr);
  for (int i = 0; i < kAxisLimitCount; ++i) fields.push_back({"limit " + std::to_string(i), &axes->Limit(i)});
  Window().DispatchCommand(kCmdButtons);
  auto* buttons = static_cast<TButtonsWindow*>(Window().ToolWindow(kButtonsWindow));
  ASSERT_NE(buttons, nullptr);
  fields.push_back({"button number", &buttons->NumberField()});
  Window().DispatchCommand(kCmdDecimals);
  auto* decimals = static_cast<TDecimalsWindow*>(Window().ToolWindow(kDecimalsWindow));
  ASSERT_NE(decimals, nullptr);
  fields.push_back({"digits", &decimals->DigitsField()});
  for (const auto& [name, field] : fields) {
    SCOPED_TRACE(name);
    const FieldText text = TextOf(*field);
    EXPECT_LE(text.lineHeight, text.room);
    EXPECT_GE(2 * text.lineHeight, text.room);  // and as large as the field makes readable
  }
  // The setup's own height where the field holds it: a larger field, a
  // larger text.
  EXPECT_GT(TextOf(Window().Edit(kEquationField1)).lineHeight, TextOf(axes->Limit(0)).lineHeight);
}

TEST_F(SetupAndLogTest, TheLogFileWindowShowsTheModeAndSwitchesTheLog) {
  State().log.SetPath((folder / "TARVO.LOG").string());
  Window().DispatchCommand(kCmdLogFile);
  auto* log = static_cast<TLogFileWindow*>(Window().ToolWindow(kLogFileWindow));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->GetCaption(), "Log-file");
  EXPECT_TRUE(log->Choice(2).GetCheck());  // "No log-file"
  EXPECT_EQ(log->PlaceText(), "The log-file is kept in\n" + (folder / "TARVO.LOG").string());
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
