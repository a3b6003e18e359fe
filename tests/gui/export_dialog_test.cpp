// File / Export: the dialog's rows, the clipboard and its errors.
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMimeData>

#include "app/window/commands.h"
#include "app/window/export_dialog.h"
#include "main_window_fixture.h"
#include "platform/clipboard.h"

namespace plotvane::testing {
namespace {

class ExportDialogTest : public MainWindowTest {
 protected:
  // Clicks the button `id` of the Export dialog once it is up, and then
  // `after` (to look at an error window while the dialog still runs).
  void ClickInExportDialog(int id, std::function<void()> after = {}) {
    auto* timer = new QTimer(QCoreApplication::instance());  // gone with the application at the latest
    QObject::connect(timer, &QTimer::timeout, [timer, id, after] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || !modal->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      auto* dialog = static_cast<TDialog*>(TWindow::FromWidget(modal));
      dialog->DispatchNotification(id, Notification::Clicked);
      if (after) after();
      if (QApplication::activeModalWidget() == modal) dialog->EndDialog(kIdCancel);
    });
    timer->start(10);
  }
};

TEST_F(ExportDialogTest, ResultAndPictureGoToTheClipboard) {
  Type("a = 10 - 2 * 3");
  Press(Qt::Key_Return);
  ClickInExportDialog(TExportDialog::OkId(3));
  Window().DispatchCommand(kCmdExport);
  EXPECT_EQ(ClipboardText(), "4");

  TypeInto(kEquationField1, "y = x ^ 2");
  Press(Qt::Key_Return);
  ClickInExportDialog(TExportDialog::OkId(0));
  Window().DispatchCommand(kCmdExport);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  EXPECT_EQ(data->data(kMetafileMimeType).left(2), QByteArray("\x02\x00", 2));
}

TEST_F(ExportDialogTest, AnErrorBelongsToTheDialogThatStaysOpen) {
  int shownCode = 0;
  bool ownedByDialog = false;
  ClickInExportDialog(TExportDialog::OkId(0), [&] {
    TErrorWindow* error = Window().ErrorWindow();
    if (!error) return;
    shownCode = error->Code();
    ownedByDialog = error->Parent() != &Window();
  });
  Window().DispatchCommand(kCmdExport);
  EXPECT_EQ(shownCode, 47);  // no curve yet
  EXPECT_TRUE(ownedByDialog);
  EXPECT_EQ(Window().ErrorWindow(), nullptr);  // gone with the dialog
}

TEST_F(ExportDialogTest, APendingInputErrorKeepsTheDialogClosed) {
  Type("y = (x");
  Press(Qt::Key_Return);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  Window().DispatchCommand(kCmdExport);  // returns at once: no dialog runs
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace plotvane::testing
