// File / Read lesson and File / Save lesson, and a lesson named on the
// command line: the file dialogs start where the last file was chosen.
#include "app/logic/dialog_folder.h"
#include "app/logic/lesson_file.h"
#include "app/window/graph_window.h"
#include "app/window/help_file_dialog.h"
#include "platform/message_box.h"
#include "platform/resource_text.h"
#include "resources/help_topics.h"

namespace plotvane {
namespace {

constexpr int kTextReadLesson = 929;
constexpr int kTextSaveLesson = 930;
constexpr char kLessonPattern[] = "*.pvl";

}  // namespace

void TGraphWindow::ReadLessonFile() {
  std::string path = DialogStart(state_, kLessonPattern);
  if (!ChooseFile(this, FileDialogMode::Open, path, kHelpReadSetup, ResourceText(kTextReadLesson))) return;
  OpenLesson(path);
}

void TGraphWindow::OpenLesson(const std::string& path) {
  std::string read = path;
  RememberChosenFile(state_, path);
  SetupApplied(ReadLessonCommand(state_, *this, read).fontChanged);
}

void TGraphWindow::SaveLessonFile() {
  std::string path = DialogStart(state_, kLessonPattern);
  if (!ChooseFile(this, FileDialogMode::Save, path, kHelpSaveSetup, ResourceText(kTextSaveLesson))) return;
  RememberChosenFile(state_, path);
  SaveLesson(state_, *this, path,
             [this](const std::string& existing) { return AskOverwrite(this, ResourceText(kTextSaveLesson), existing); });
}

}  // namespace plotvane
