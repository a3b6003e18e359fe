// TExportDialog: the graph to the clipboard or into a WMF, BMP, PNG, SVG or
// PDF file, the last results to the clipboard; an OK and a Help button per
// row and Cancel. Every export is a call of the export operations.
#pragma once

#include "app/window/error_window.h"
#include "graph/export_pictures.h"
#include "platform/dialog.h"

namespace plotvane {

class TGraphWindow;
class GraphPictures;

class TExportDialog final : public TDialog, public ErrorWindowOwner {
 public:
  TExportDialog(TGraphWindow& main, GraphPictures& pictures);
  ~TExportDialog() override;

  // The OK buttons of the rows, in their order: clipboard, WMF, BMP, result, PNG, SVG, PDF.
  static constexpr int kFirstOkId = 101;
  static int OkId(int row) { return kFirstOkId + 2 * row; }

  // ErrorWindowOwner: the explanation of an export error belongs here.
  void MarkErrorField() override {}
  void FocusAfterError() override;
  void ErrorWindowGone() override;

 private:
  void ImageToClipboard();
  void ResultToClipboard();
  void ImageToFile(GraphFileFormat format, int caption, int helpTopic, const char* pattern);

  TGraphWindow& main_;
  GraphPictures& pictures_;
  bool closing_ = false;
};

}  // namespace plotvane
