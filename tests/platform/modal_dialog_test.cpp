// A modal dialog runs through the application and returns the id of the
// button that ended it; keys inside it are the dialog's, not accelerators.
#include <functional>

#include <QTimer>

#include "platform/accelerator_table.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/static_text.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

// The Exit question: Yes (1, default), No (2) and a button that ends with 5.
class QuestionDialog : public TDialog {
 public:
  explicit QuestionDialog(TWindow* parent) : TDialog(parent, "Exit") {
    MoveWindow(100, 100, 240, 120);
    new TStatic(this, 0, "Exit program?", 10, 10, 200, 20);
    yes = new TButton(this, 1, "Yes", 10, 60, 60, 30, true);
    no = new TButton(this, 2, "No", 80, 60, 60, 30);
    new TButton(this, 5, "Other", 150, 60, 60, 30);
    OnClicked(5, [this] { EndDialog(5); });
  }
  TButton* yes;
  TButton* no;
};

// Runs `action` with the dialog's widget once the dialog is up and has focus.
void WhenShown(std::function<void(QWidget* dialog)> action) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isActiveWindow() || !QApplication::focusWidget()) return;
    timer->stop();
    timer->deleteLater();
    action(dialog);
  });
  timer->start(10);
}

void KeyToFocus(Qt::Key key) {
  WhenShown([key](QWidget*) { QTest::keyClick(QApplication::focusWidget(), key); });
}

class ModalDialogTest : public PlatformTest {
 protected:
  QuestionDialog dialog{&Main()};
};

TEST_F(ModalDialogTest, EnterPressesTheDefaultButton) {
  KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(app.ExecDialog(dialog), kIdOk);
}

TEST_F(ModalDialogTest, EscEndsWithCancel) {
  KeyToFocus(Qt::Key_Escape);
  EXPECT_EQ(app.ExecDialog(dialog), kIdCancel);
}

TEST_F(ModalDialogTest, ClickedButtonGivesItsId) {
  WhenShown([this](QWidget*) { QTest::mouseClick(dialog.no->Widget(), Qt::LeftButton); });
  EXPECT_EQ(app.ExecDialog(dialog), kIdCancel);
}

TEST_F(ModalDialogTest, HandlerEndsWithItsOwnResult) {
  // Tab twice from Yes reaches "Other"; Enter presses the focused button.
  WhenShown([](QWidget*) {
    for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(app.ExecDialog(dialog), 5);
}

TEST_F(ModalDialogTest, CloseBoxEndsWithCancel) {
  WhenShown([](QWidget* shown) { shown->close(); });
  EXPECT_EQ(app.ExecDialog(dialog), kIdCancel);
}

TEST_F(ModalDialogTest, AcceleratorsRestWhileTheDialogRuns) {
  app.SetAcceleratorTable(TAcceleratorTable({KeyAccelerator(FunctionKey(1), kModNone, 571),
                                             KeyAccelerator(kKeyEscape, kModNone, 545)}));
  Main().LogCommand(571);
  Main().LogCommand(545);
  WhenShown([](QWidget*) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(app.ExecDialog(dialog), kIdCancel);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace plotvane
