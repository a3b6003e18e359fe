// Setup files come from other people: any bytes are read without overrun,
// and what is read survives a save and a second read unchanged; then the
// same bytes as a file, read by Read setup into the program state, saved
// by Save setup and read back, in a folder of the fuzzer's own.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/logic/setup_operations.h"
#include "language/plain_user_interface.h"
#include "settings/setup_file.h"
#include "tools/fuzz/fuzz_folder.h"

namespace {

using plotvane::SetupContents;

// What reading a setup into the program does with the axes.
SetupContents ReadAsTheProgramDoes(std::string_view bytes) {
  SetupContents contents;
  contents.buttons.SetDefault();
  const plotvane::Axes before = contents.axes;
  plotvane::ReadSetupText(bytes, contents);
  plotvane::NormalizeAxesOrRestore(contents.axes, before);
  return contents;
}

void Check(bool condition, int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "check failed: setup_fuzzer.cpp:%d\n", line);
  std::abort();
}

// The names the file is given, in the cases a teacher's disk has them: the
// reader finds a setup whatever the case of its name.
constexpr const char* kFileNames[] = {"lesson.tvo", "LESSON.TVO", "Lesson.tvo", "STANDARD.TVO"};
// A name asked for without ".tvo" is looked for as given, then with it.
constexpr const char* kAskedNames[] = {"lesson", "Lesson.TVO", "LESSON", "standard"};

// The bytes as a file, through Read setup and Save setup on the program
// state. The bits of `choice` pick the case of the file's name and of the
// name asked for, whether the program's own folders are searched too,
// which name the setup is saved as and whether that file is then
// protected.
void ReadAndSaveAsTheProgramDoes(const plotvane_fuzz::FuzzFolder& folder, std::string_view bytes, unsigned char choice) {
  folder.Empty();
  const plotvane_fuzz::FuzzFolder::Inside inside(folder);
  // Paths relative to the folder: the fuzz build refuses any other.
  const std::string file = kFileNames[choice % 4];
  if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  plotvane::ProgramState state;
  plotvane::StartProgram(state);
  plotvane::PlainUserInterface ui;
  const plotvane::SetupPlaces places = choice & 0x40 ? plotvane::ProgramSetupPlaces() : plotvane::SetupPlaces{{"program"}};
  std::string path = kAskedNames[(choice / 4) % 4];
  const bool standardFile = choice % 4 == 3;
  const plotvane::SetupRead read = plotvane::ReadSetupCommand(state, ui, path, places);
  // Read are the setups (not every file is one) under a name that differs
  // from the one asked for only in case.
  const bool found = (choice / 4) % 4 == 3 ? standardFile : !standardFile;
  Check(read.read == (found && plotvane::IsSetupText(bytes)));
  Check(read.read || ui.shownCode == plotvane::kErrCannotReadSetup);
  Check(state.buttons.count >= 0 && state.buttons.count <= plotvane::kButtonSlotCount);
  Check(plotvane::AxesFitTheFrame(state.session.settings.axes));
  if (!read.read) return;

  const plotvane::SetupContents first = plotvane::CurrentSetup(state);
  const bool standard = choice & 0x10;
  std::string saved = standard ? "standard" : "saved";
  const auto yes = [](const std::string&) { return true; };
  ui.CloseErrorWindow();
  Check(plotvane::SaveSetup(state, ui, saved, yes));
  Check(plotvane::SaveSetup(state, ui, saved, yes));  // over the file just written
  if (choice & 0x20) {
    ::chmod(saved.c_str(), 0444);
    Check(!plotvane::SaveSetup(state, ui, saved, yes));
    Check(ui.shownCode == (standard ? plotvane::kErrStandardProtected : plotvane::kErrFileProtected));
  }
  // Read back into the same state: an open log is closed first.
  Check(plotvane::ReadSetup(state, ui, saved, places).read);
  plotvane::SetupContents second = plotvane::CurrentSetup(state);
  second.axes = first.axes;  // six digits in the file: compared below
  Check(plotvane::SetupText("x", second) == plotvane::SetupText("x", first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const plotvane_fuzz::FuzzFolder folder("setup");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndSaveAsTheProgramDoes(folder, bytes, size > 0 ? data[size - 1] : 0);
  const SetupContents first = ReadAsTheProgramDoes(bytes);
  Check(first.buttons.count >= 0 && first.buttons.count <= plotvane::kButtonSlotCount);
  for (int k = 0; k < plotvane::kButtonSlotCount; ++k) {
    const plotvane::ButtonSlot& slot = first.buttons.entries[k];
    Check(slot.defined == (k < first.buttons.count));
    Check(slot.name.View().size() <= 19 && slot.formula1.View().size() <= 199 && slot.formula2.View().size() <= 199);
  }
  Check(first.color >= 0 && first.color <= 8 && first.logMode >= 0 && first.logMode <= 2);
  Check(first.format.digits >= 0 && first.format.digits <= 15);
  Check(plotvane::AxesFitTheFrame(first.axes));

  // A save and a second read give the same settings. The axes are saved
  // with six digits, so a limit may move by that rounding and then to the
  // next whole step when it is normalized again (and a little more, for
  // the float grid).
  const SetupContents second = ReadAsTheProgramDoes(plotvane::SetupText("fuzz", first));
  SetupContents secondWithFirstAxes = second;
  secondWithFirstAxes.axes = first.axes;
  Check(plotvane::SetupText("fuzz", secondWithFirstAxes) == plotvane::SetupText("fuzz", first));
  const plotvane::Axes& a = first.axes;
  const plotvane::Axes& b = second.axes;
  auto near = [](double u, double v, double step) {
    return std::fabs(u - v) <= 1.5 * step + 1e-5 * std::max(std::fabs(u), std::fabs(v));
  };
  // Limits that six digits cannot tell apart come back as an empty range,
  // which the reading refuses: those axes are not compared.
  auto distinct = [](float from, float to) {
    char f[32], t[32];
    std::snprintf(f, sizeof f, "%g", static_cast<double>(from));
    std::snprintf(t, sizeof t, "%g", static_cast<double>(to));
    return std::strtod(t, nullptr) > std::strtod(f, nullptr);
  };
  // Near the end of the float range the rounding can carry a normalized
  // limit past it: then the second read refuses those axes too.
  auto nearFloatLimit = [](const plotvane::Axes& axes) {
    for (float v : {axes.xFrom, axes.xTo, axes.yFrom, axes.yTo}) {
      if (std::fabs(v) > 1e37f) return true;
    }
    return false;
  };
  if (distinct(a.xFrom, a.xTo) && distinct(a.yFrom, a.yTo) && !nearFloatLimit(a)) {
    const double xStep = std::max(a.xStep, b.xStep), yStep = std::max(a.yStep, b.yStep);
    Check(near(a.xFrom, b.xFrom, xStep) && near(a.xTo, b.xTo, xStep));
    Check(near(a.yFrom, b.yFrom, yStep) && near(a.yTo, b.yTo, yStep));
  }
  return 0;
}
