#include "app/logic/setup_operations.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/logic/file_reports.h"
#include "equations/safe_paths.h"
#include "settings/atomic_file.h"
#include "settings/file_names.h"
#include "settings/setup_file.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;

// No setup the reader takes has more than 47 lines of 299 characters.
constexpr std::size_t kSetupReadLimit = 64 * 1024;

// Only the last part of the path is kept, so ReadSetup can pass the result of one folder in again
// for the next.
std::string InFolder(const std::string& folder, const std::string& path) {
  return (fs::path(folder) / fs::path(path).filename()).string();
}

bool ReadFileStart(const std::string& path, std::string& bytes) {
  if (CheckPathToRead(path) != 0) return false;  // a zero byte: the system would read another file
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(kSetupReadLimit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // A file shorter than the limit sets the end and fail bits, which is the usual case, so only
  // bad() counts as failure. An empty file gives true with empty bytes.
  return !in.bad();
}

// The setup at one of the names `path` may have in one folder (`folder`
// empty: where the path says). The first file found that is no setup, or
// that cannot be read, is kept in `refused`.
bool ReadSetupNamed(const std::string& path, const std::string& folder, std::string& bytes, std::string& found,
                    std::string& refused) {
  for (const std::string& name : SetupNamesFor(path)) {
    found = ExistingNameIgnoringCase(folder.empty() ? name : InFolder(folder, name));
    if (ReadFileStart(found, bytes) && IsSetupText(bytes)) return true;
    std::error_code error;
    if (refused.empty() && fs::is_regular_file(found, error)) refused = found;
  }
  return false;
}

}  // namespace

SetupPlaces SetupPlacesFor(const std::string& executable, const char* dataDirs) {
  SetupPlaces places;
  auto add = [&places](const fs::path& folder) {
    const std::string name = folder.lexically_normal().string();
    for (const std::string& known : places.programFolders) {
      if (known == name) return;
    }
    places.programFolders.push_back(name);
  };
  // The executable's own folder first, so that a build folder reads its own.
  const fs::path program(executable);
  if (!executable.empty()) add(program.parent_path());
  // Then the system's data folders in their order, where an administrator's
  // /usr/local/share/plotvane comes before the package's /usr/share/plotvane.
  const std::string list = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string folder = list.substr(start, end - start);
    if (!folder.empty() && folder[0] == '/') add(fs::path(folder) / "plotvane");
    start = end + 1;
  }
  // Last the data folder beside the executable's bin/, for an install
  // under any other prefix and an unpacked package.
  if (!executable.empty()) add(program.parent_path().parent_path() / "share" / "plotvane");
  return places;
}

SetupPlaces ProgramSetupPlaces() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return SetupPlacesFor(error ? std::string() : executable.string(), std::getenv("XDG_DATA_DIRS"));
}

void ApplySetupContents(ProgramState& state, const SetupContents& c, SetupRead& result) {
  Settings& settings = state.session.settings;
  const Axes before = settings.axes;
  settings.axes = c.axes;
  NormalizeAxesOrRestore(settings.axes, before);
  settings.currentColor = c.color;
  settings.logMode = c.logMode;
  settings.numberFormat = c.format;
  state.buttons = c.buttons;
  // A setup that asks for the font the fields have (the program's own at
  // first) changes nothing that shows.
  FormulaFont& font = state.font;
  if (!EqualIgnoringCase(font.name.View(), c.fontName.View()) || font.height != c.fontHeight ||
      font.weight != c.fontWeight) {
    font.name = c.fontName;
    font.height = c.fontHeight;
    font.weight = c.fontWeight;
    font.created = true;
    result.fontChanged = true;
  }
}

SetupContents CurrentSetup(const ProgramState& state) {
  const Settings& settings = state.session.settings;
  SetupContents c;
  c.fontName = state.font.name;
  c.fontHeight = state.font.height;
  c.fontWeight = state.font.weight;
  c.axes = settings.axes;
  c.color = settings.currentColor;
  c.logMode = settings.logMode;
  c.format = settings.numberFormat;
  c.buttons = state.buttons;
  return c;
}

SetupRead ReadSetup(ProgramState& state, UserInterface& ui, std::string& path, const SetupPlaces& places) {
  Session& session = state.session;
  if (session.log.IsOpen()) {
    session.log.Close();
    session.settings.logMode = kLogOff;
  }
  std::string bytes, found, refused;
  bool opened = ReadSetupNamed(path, "", bytes, found, refused);
  for (std::size_t i = 0; !opened && i < places.programFolders.size(); ++i) {
    opened = ReadSetupNamed(path, places.programFolders[i], bytes, found, refused);
  }
  SetupRead result;
  if (!opened) {
    // The message names the file the user asked for, or the one found
    // under that name that is no setup.
    if (!refused.empty()) path = refused;
    NormalizeAxes(session.settings.axes);
    return result;
  }
  path = found;
  ui.SetBusy(true);
  SetupContents contents = CurrentSetup(state);
  ReadSetupText(bytes, contents);
  ApplySetupContents(state, contents, result);
  if (session.settings.logMode != kLogOff && !session.log.Open()) session.settings.logMode = kLogOff;
  ui.InvalidateGraph();
  ui.SetBusy(false);
  result.read = true;
  return result;
}

SetupRead ReadSetupCommand(ProgramState& state, UserInterface& ui, std::string& path, const SetupPlaces& places) {
  const SetupRead result = ReadSetup(state, ui, path, places);
  if (!result.read) ReportProblem(ui, kErrCannotReadSetup, ShownName(path).c_str());
  return result;
}

bool SaveSetup(ProgramState& state, UserInterface& ui, std::string& path, const OverwriteQuestion& askOverwrite) {
  path = WithSetupExtension(path);
  if (const FileWriteResult checked = CheckFileToWrite(path); !checked.Ok()) return ReportWriteResult(ui, checked, path);
  // Settled before the existence test, so that "plot.tvo" meets an existing "Plot.tvo" and the
  // question is about that file.
  path = ExistingNameIgnoringCase(path);
  std::error_code error;
  if (fs::exists(path, error)) {
    // A protected file is refused before the question, so the user is not asked about a file that
    // cannot be replaced.
    if (FileIsReadOnly(path)) {
      if (IsStandardSetup(path)) {
        ReportProblem(ui, kErrStandardProtected);
      } else {
        ReportProblem(ui, kErrFileProtected, ShownName(path).c_str());
      }
      return false;
    }
    if (!askOverwrite(path)) return false;
  }
  return ReportWriteResult(ui, WriteFileAtomically(path, SetupText(SetupName(path), CurrentSetup(state))), path);
}

std::string TitleWithSetup(const std::string& programName, const std::string& path) {
  return programName + " - " + ShownName(SetupName(path));
}

}  // namespace plotvane
