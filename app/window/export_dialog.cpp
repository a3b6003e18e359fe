/*
 * Builds one label, OK button and Help button for each entry of a table, then ties each OK button
 * to an export by its row number. The handlers ask the export operations for a picture, a text or
 * a written file, and end the dialog only when they get one, so after a failure or a cancelled
 * file choice it stays open. While it exists the dialog is registered with the main window, which
 * makes it the parent of error windows raised for kExportDialog.
 */
#include "app/window/export_dialog.h"

#include "app/logic/dialog_folder.h"
#include "app/logic/export_operations.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "app/window/help_file_dialog.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/clipboard.h"
#include "platform/resource_text.h"
#include "platform/static_text.h"
#include "resources/window_texts.h"
#include "resources/help_topics.h"

namespace plotvane {
namespace {

// One row of the dialog: its label, and what its Help button shows.
struct ExportRow {
  int label;
  int helpTopic;
};
// The index here is the row number given to OkId, so the order must match the handlers bound in
// the constructor: index 4 is PNG, whose OK button is 101 + 2 * 4 = 109 and whose Help button is
// 110.
constexpr ExportRow kRows[] = {
    {kTextFirstExportRow, kHelpExportImageToClipboard},     {kTextFirstExportRow + 1, kHelpExportImageToWmfFile},
    {kTextFirstExportRow + 2, kHelpExportImageToBmpFile},   {kTextFirstExportRow + 3, kHelpExportResultToClipboard},
    {871, kHelpExportImageToPngFile}, {872, kHelpExportImageToSvgFile}, {873, kHelpExportImageToPdfFile},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];
constexpr int kFirstPictureDialogCaption = 874;  // "Save PNG file", SVG, PDF

// The template's dialog units in pixels.
constexpr int X(int units) { return units * 3 / 2; }
constexpr int Y(int units) { return units * 2; }
constexpr int kRowStep = 29;

}  // namespace

TExportDialog::TExportDialog(TGraphWindow& main, GraphPictures& pictures)
    : TDialog(&main, ResourceText(kTextExportTitle)), main_(main), pictures_(pictures) {
  // Three row steps are added to the height and to Cancel's position. The last row's buttons start
  // at Y(9 + 174) = 366 and end at 398, above Cancel at Y(125 + 87) = 424.
  MoveWindow(X(19), Y(21), X(196), Y(152 + 3 * kRowStep));
  for (int row = 0; row < kRowCount; ++row) {
    const int top = row * kRowStep;
    const std::string label = ResourceText(kRows[row].label);
    new TStatic(this, 0, label, X(13), Y(12 + top), X(85), Y(12));
    new TButton(this, OkId(row), ResourceText(769), X(106), Y(9 + top), X(31), Y(16), row == 0);
    new TButton(this, OkId(row) + 1, ResourceText(771), X(149), Y(9 + top), X(31), Y(16));
    const int topic = kRows[row].helpTopic;
    OnClicked(OkId(row) + 1, [this, topic] { ShowHelpTopic(topic, this); });
  }
  new TButton(this, kIdCancel, ResourceText(770), X(77), Y(125 + 3 * kRowStep), X(47), Y(16));
  OnClicked(OkId(0), [this] { ImageToClipboard(); });
  OnClicked(OkId(1), [this] { ImageToFile(GraphFileFormat::Wmf, 868, kHelpExportImageToWmfFile, "*.WMF"); });
  OnClicked(OkId(2), [this] { ImageToFile(GraphFileFormat::Bmp, 869, kHelpExportImageToBmpFile, "*.BMP"); });
  OnClicked(OkId(3), [this] { ResultToClipboard(); });
  OnClicked(OkId(4), [this] {
    ImageToFile(GraphFileFormat::Png, kFirstPictureDialogCaption, kHelpExportImageToPngFile, "*.png");
  });
  OnClicked(OkId(5), [this] {
    ImageToFile(GraphFileFormat::Svg, kFirstPictureDialogCaption + 1, kHelpExportImageToSvgFile, "*.svg");
  });
  OnClicked(OkId(6), [this] {
    ImageToFile(GraphFileFormat::Pdf, kFirstPictureDialogCaption + 2, kHelpExportImageToPdfFile, "*.pdf");
  });
  // From here ShowErrorWindow can use this dialog as both parent and owner; the destructor takes
  // the registration back.
  main_.SetDialogOwner(this, this);
}

TExportDialog::~TExportDialog() {
  // Set before the error window is closed, so that FocusAfterError no longer moves the focus into
  // a dialog that is going away.
  closing_ = true;
  main_.CloseErrorWindowOf(this);
  main_.SetDialogOwner(nullptr, nullptr);
}

void TExportDialog::FocusAfterError() {
  if (!closing_) SetFocus();
}

// The main window holds the pointer to the error window even when this dialog is its parent.
void TExportDialog::ErrorWindowGone() { main_.ForgetErrorWindow(); }

void TExportDialog::ImageToClipboard() {
  if (const auto picture = GraphForClipboard(main_.State(), main_, pictures_, kExportDialog)) {
    SetClipboardPicture(picture->png, picture->metafile);
    EndDialog(OkId(0));
  }
}

void TExportDialog::ResultToClipboard() {
  if (const auto text = ResultForClipboard(main_.State(), main_, kExportDialog)) {
    SetClipboardText(*text);
    EndDialog(OkId(3));
  }
}

void TExportDialog::ImageToFile(GraphFileFormat format, int caption, int helpTopic, const char* pattern) {
  ProgramState& state = main_.State();
  std::string path = DialogStart(state, pattern);
  if (!ChooseFile(this, FileDialogMode::Save, path, helpTopic, ResourceText(caption))) return;
  // Reached only after a file was chosen, and before the export, so the choice is remembered even
  // if writing fails.
  RememberChosenFile(state, path);
  const bool written = ExportGraphFile(
      state, main_, path, format, pictures_,
      [this, caption](const std::string& existing) { return AskOverwrite(this, ResourceText(caption), existing); },
      kExportDialog);
  if (written) EndDialog(kIdOk);
}

}  // namespace plotvane
