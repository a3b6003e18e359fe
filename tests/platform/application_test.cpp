// The message loop ends with the main window; message boxes and the file
// dialog return the button pressed.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

// Once a modal window of type W is up, `action` gets it.
template <class W, class Action>
void WhenModal(Action action) {
  // Set this up before the call that opens the modal window, since that call does not return until
  // the window closes; the timer runs inside the window's own event loop.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    // Stopped before the action, which may run events itself and must not be started twice. The
    // timer is inside its own signal here, so it is deleted later, not at once.
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start(10);
}

// The mnemonic's ampersand is taken out of a copy of the label, so "&No" is found as "No". Hidden
// buttons do not count, and null means there is no such button on show.
QAbstractButton* ButtonWithText(QWidget* parent, const QString& text) {
  for (auto* button : parent->findChildren<QAbstractButton*>())
    if (button->text().remove('&') == text && button->isVisible()) return button;
  return nullptr;
}

TEST(ApplicationTest, RunEndsWhenTheMainWindowCloses) {
  int argc = 1;
  Log log;
  TestApplication app(argc, log);
  app.SetStatus(3);
  QTimer::singleShot(50, [&app] { app.MainWindow()->Widget()->close(); });
  EXPECT_EQ(app.Run(), 3);
  EXPECT_EQ(app.MainWindow(), nullptr);
  // The loop has ended, so objects still waiting for their deferred deletion are deleted here,
  // while the application exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using DialogsTest = PlatformTest;

TEST_F(DialogsTest, MessageBoxReturnsThePressedButton) {
  WhenModal<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), "Exit");
    EXPECT_EQ(box->text(), QString::fromUtf8("Exit program?\n2·3"));
    ButtonWithText(box, "No")->click();
  });
  // The literal is split because a hex escape would otherwise take the 3 as one more digit. The
  // single byte B7 must come out as a middle dot in the box.
  EXPECT_EQ(MessageBox(&Main(), "Exit program?\n2\xB7" "3", "Exit", MessageBoxButtons::YesNo),
            kIdNo);
  WhenModal<QMessageBox>([](QMessageBox* box) { ButtonWithText(box, "Yes")->click(); });
  EXPECT_EQ(MessageBox(&Main(), "?", "Exit", MessageBoxButtons::YesNo), kIdYes);
  WhenModal<QMessageBox>([](QMessageBox* box) { ButtonWithText(box, "OK")->click(); });
  EXPECT_EQ(MessageBox(&Main(), "Use the Help menu!", "Help"), kIdOk);
}

class HelpFileDialog : public TFileDialog {
 public:
  // The dialog holds on to `log` by reference, so the log has to outlive it.
  HelpFileDialog(TWindow* parent, std::string& path, Log& log)
      : TFileDialog(parent, FileDialogMode::Open, path, "Read setup", "Help") {
    OnClicked(kHelpButtonId, [&log] { log.push_back("help"); });
  }
};

TEST_F(DialogsTest, FileDialogGivesTheChosenPathAndItsHelpButton) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath("lines.tvo");
  QFile(file).open(QIODevice::WriteOnly);

  std::string path = folder.path().toStdString() + "/*.tvo";
  HelpFileDialog dialog(&Main(), path, log);
  WhenModal<QFileDialog>([&file](QFileDialog* shown) {
    EXPECT_EQ(shown->windowTitle(), "Read setup");
    // Help only adds to the log; the dialog stays open, and the file is then chosen in the same
    // one.
    ButtonWithText(shown, "Help")->click();
    shown->selectFile(file);
    // QFileDialog's accept is protected, so it is invoked by name.
    QMetaObject::invokeMethod(shown, "accept");
  });
  EXPECT_EQ(app.ExecDialog(dialog), kIdOk);
  EXPECT_EQ(path, QDir::toNativeSeparators(file).toStdString());
  EXPECT_EQ(log, (Log{"help"}));

  // After a cancel the caller's path must still be what it was, pattern included.
  std::string unchanged = "*.tvo";
  TFileDialog plain(&Main(), FileDialogMode::Save, unchanged, "Save setup");
  WhenModal<QFileDialog>([](QFileDialog* shown) {
    EXPECT_EQ(ButtonWithText(shown, "Help"), nullptr);
    shown->reject();
  });
  EXPECT_EQ(app.ExecDialog(plain), kIdCancel);
  EXPECT_EQ(unchanged, "*.tvo");
}

}  // namespace
}  // namespace plotvane
