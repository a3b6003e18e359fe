/*
 * Runs the file chooser and the overwrite question as modal dialogs, each with a help button that
 * shows its topic above the dialog. Callers go through the two functions at the end, which build
 * the dialog on the stack, run it and reduce its result code to a bool.
 */
#include "app/window/help_file_dialog.h"

#include "app/window/help.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/resource_text.h"
#include "platform/static_text.h"
#include "resources/help_topics.h"
#include "resources/window_texts.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

constexpr int kStrHelpCaption = 771;
constexpr int kIdPath = 100;
constexpr int kIdHelp = 3;

}  // namespace

THelpFileDialog::THelpFileDialog(TWindow* parent, FileDialogMode mode, std::string& path, int helpTopic,
                                 std::string caption)
    : TFileDialog(parent, mode, path, std::move(caption), ResourceText(kStrHelpCaption)) {
  // The topic is captured by value, because the click comes long after the constructor's parameter
  // is gone.
  OnClicked(kHelpButtonId, [this, helpTopic] { ShowHelpTopic(helpTopic, this); });
}

TOverwriteDialog::TOverwriteDialog(TWindow* parent, std::string caption, int helpTopic, const std::string& path)
    : TDialog(parent, std::move(caption)) {
  MoveWindow(150, 120, 420, 170);
  new TStatic(this, 0, ResourceText(kTextTheFile), 20, 12, 380, 20);
  new TStatic(this, kIdPath, ShownName(path), 20, 36, 380, 20);  // the system's bytes, shown
  new TStatic(this, 0, ResourceText(kTextAlreadyExists), 20, 60, 380, 20);
  new TStatic(this, 0, ResourceText(kTextOverwrite), 20, 84, 380, 20);
  new TButton(this, kYes, ResourceText(kTextYes), 20, 118, 100, 30, true);
  new TButton(this, kNo, ResourceText(kTextNo), 160, 118, 100, 30);
  new TButton(this, kIdHelp, ResourceText(kStrHelpCaption), 300, 118, 100, 30);
  OnClicked(kIdHelp, [this, helpTopic] { ShowHelpTopic(helpTopic, this); });
}

bool ChooseFile(TWindow* owner, FileDialogMode mode, std::string& path, int helpTopic, const std::string& caption) {
  THelpFileDialog dialog(owner, mode, path, helpTopic, caption);
  // Any result other than OK gives false, and the caller should then leave `path` unused.
  return owner->GetApplication().ExecDialog(dialog) == kIdOk;
}

bool AskOverwrite(TWindow* owner, const std::string& caption, const std::string& path) {
  TOverwriteDialog question(owner, caption, kHelpOverwrite, path);
  // Only Yes allows the file to be replaced; No and every other way of ending the question count
  // as a refusal.
  return owner->GetApplication().ExecDialog(question) == TOverwriteDialog::kYes;
}

}  // namespace plotvane
