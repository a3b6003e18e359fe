/*
 * Screens a setup path before ReadSetupCommand gets it: the first regular file among the possible
 * names decides.
 */
#include "app/logic/opened_setup.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "language/input_errors.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

bool BeginsAsSetup(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char start[sizeof kSetupFirstWords - 1] = {};
  in.read(start, sizeof start);
  // A file shorter than the words gives a smaller gcount and is refused too.
  return in.gcount() == static_cast<std::streamsize>(sizeof start) &&
         std::memcmp(start, kSetupFirstWords, sizeof start) == 0;
}

}  // namespace

SetupRead OpenSetupFile(ProgramState& state, UserInterface& ui, std::string& path, const SetupPlaces& places) {
  for (const std::string& name : SetupNamesFor(path)) {
    const std::string named = ExistingNameIgnoringCase(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(named, error)) continue;
    if (BeginsAsSetup(named)) break;
    path = named;
    ReportProblem(ui, kErrCannotReadSetup, ShownName(path).c_str());
    return {};
  }
  // Also reached when no name matched a regular file, since the folders in `places` may still hold
  // the setup.
  return ReadSetupCommand(state, ui, path, places);
}

}  // namespace plotvane
