/*
 * Runs Qt's file chooser modally and hands the choice back through the caller's string. What that
 * string holds at first decides the starting directory and either the name filter or the
 * preselected file; Execute overwrites it only after an accepted choice. The string is held by
 * reference, so it must outlive this object.
 */
#include "platform/file_dialog.h"

#include <utility>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include "platform/text_codec.h"

namespace plotvane {

TFileDialog::TFileDialog(TWindow* parent, FileDialogMode mode, std::string& path,
                         std::string caption, std::string helpText)
    : TDialog(parent, std::move(caption)), mode_(mode), path_(path), helpText_(std::move(helpText)) {
  EnableDialogKeys(false);  // the dialog's own keys: it is Qt's
}

TWindow::Widgets TFileDialog::CreateWidgets() {
  // Qt's own dialog, not the desktop's, so that a Help button can be added.
  auto* dialog = new QFileDialog(ParentFrameWidget());
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);  // the program asks itself
  dialog->setAcceptMode(mode_ == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
  dialog->setFileMode(mode_ == FileDialogMode::Save ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
  const QFileInfo given(QFile::decodeName(QByteArray::fromStdString(path_)));  // the system's bytes
  const QString name = given.fileName();
  const bool isPattern = name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
  dialog->setDirectory(given.absolutePath());  // a bare name or pattern: the current one
  if (isPattern)
    dialog->setNameFilter(name);
  else if (!name.isEmpty())
    dialog->selectFile(name);
  if (!helpText_.empty()) {
    // The button box is a child widget only in Qt's own dialog, so DontUseNativeDialog has to be
    // set before this search.
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
      QPushButton* help =
          buttons->addButton(QStringFromWindows1252(helpText_), QDialogButtonBox::HelpRole);
      QObject::connect(help, &QPushButton::clicked,
                       [this] { DispatchNotification(kHelpButtonId, Notification::Clicked); });
    }
  }
  return Widgets{dialog, dialog};
}

int TFileDialog::Execute() {
  if (!Create()) return -1;
  auto* dialog = static_cast<QFileDialog*>(Widget());
  // Accepted without a file counts as cancelled; path_ then keeps its old value.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return kIdCancel;
  path_ = QFile::encodeName(QDir::toNativeSeparators(dialog->selectedFiles().first())).toStdString();
  return kIdOk;
}

}  // namespace plotvane
