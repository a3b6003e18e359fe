// The lines of lesson files: Save lesson and Read lesson after their
// dialogs. A lesson keeps what is typed, so neither waits for a mended
// equation.
#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/lesson_file.h"
#include "resources/calc_texts.h"
#include "resources/text_catalog.h"

namespace plotvane {

bool CalcSession::SaveLessonLine(const Line& line, const std::string& arguments, std::string& problem) {
  std::string path = PathArgument(arguments);  // a path stays the system's bytes
  if (path.empty()) return Wrong(line, problem);
  shown_ = Shown::Setup;
  const bool saved = SaveLesson(state_, ui_, path, [](const std::string&) { return true; });
  setupReport_ = WithArguments(CatalogText(saved ? kTextLessonSaved : kTextLessonNotSaved), {ShownPath(path)});
  return true;
}

bool CalcSession::ReadLessonLine(const Line& line, const std::string& arguments, std::string& problem) {
  std::string path = PathArgument(arguments);
  if (path.empty()) return Wrong(line, problem);
  shown_ = Shown::Setup;
  const bool read = ReadLessonCommand(state_, ui_, path).read;
  setupReport_ = WithArguments(CatalogText(read ? kTextLessonRead : kTextLessonNotRead), {ShownPath(path)});
  return true;
}

}  // namespace plotvane
