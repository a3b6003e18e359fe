// THelpFileDialog: the file dialog of Read setup, Save setup and Export,
// with a Help button that shows its help topic. TOverwriteDialog: "The
// file ... already exists. Overwrite?" with Yes, No and Help.
#pragma once

#include <string>

#include "platform/file_dialog.h"

namespace plotvane {

class THelpFileDialog final : public TFileDialog {
 public:
  // `path` goes in as a pattern ("*.tvo") and comes back as the chosen path
  // when the dialog ends with OK (1).
  THelpFileDialog(TWindow* parent, FileDialogMode mode, std::string& path, int helpTopic, std::string caption);
};

class TOverwriteDialog final : public TDialog {
 public:
  static constexpr int kYes = 1;
  static constexpr int kNo = 2;

  TOverwriteDialog(TWindow* parent, std::string caption, int helpTopic, const std::string& path);
};

// Runs a THelpFileDialog modally above `owner`: true when it ended with OK,
// `path` then holding the chosen path.
bool ChooseFile(TWindow* owner, FileDialogMode mode, std::string& path, int helpTopic, const std::string& caption);

// Asks whether the existing file `path` may be replaced: true for Yes.
bool AskOverwrite(TWindow* owner, const std::string& caption, const std::string& path);

}  // namespace plotvane
