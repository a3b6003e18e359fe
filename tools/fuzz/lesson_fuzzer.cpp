// Lessons come from other people: any bytes are read in bounded time and
// memory; a refused file leaves the program state as it was, and a lesson
// that was read is written again as one that reads without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/logic/lesson_file.h"
#include "language/plain_user_interface.h"

namespace {

void Check(bool condition, int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "check failed: lesson_fuzzer.cpp:%d\n", line);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  plotvane::ProgramState state;
  plotvane::StartProgram(state);
  plotvane::PlainUserInterface ui;
  ui.Plain(plotvane::kEquationField1).Type("y = x ^ 2");
  plotvane::ProcessEnter(state.session, ui);
  const std::string before = plotvane::CurrentLessonText(state, ui);

  const plotvane::LessonRead read = plotvane::ReadLessonBytes(state, ui, bytes, "fuzzed.pvl");
  const std::string after = plotvane::CurrentLessonText(state, ui);
  if (!read.read) {
    Check(after == before);
    return 0;
  }
  Check(plotvane::BeginsAsLesson(after));
  plotvane::LessonContents again;
  Check(plotvane::ReadLessonText(after, again).fault == plotvane::LessonFault::None);
  return 0;
}
