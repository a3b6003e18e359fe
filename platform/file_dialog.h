// TFileDialog: the system's dialog for choosing a file to open or to save,
// optionally with a Help button whose click reaches the dialog's message map
// as control 3.
#pragma once

#include <string>

#include "platform/dialog.h"

namespace plotvane {

enum class FileDialogMode { Open, Save };

class TFileDialog : public TDialog {
 public:
  static constexpr int kHelpButtonId = 3;

  // `path` goes in as a pattern ("*.tvo", "setups/*.tvo") or a file name and
  // comes back as the chosen full path when the dialog ends with 1 (OK);
  // Cancel gives 2. Without helpText there is no Help button.
  TFileDialog(TWindow* parent, FileDialogMode mode, std::string& path, std::string caption,
              std::string helpText = {});

  int Execute() override;

 protected:
  Widgets CreateWidgets() override;

 private:
  FileDialogMode mode_;
  std::string& path_;
  std::string helpText_;
};

}  // namespace plotvane
