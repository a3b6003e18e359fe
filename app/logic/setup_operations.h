// Read setup, Save setup and the reading of the standard configuration at
// start-up, on the whole program state. The faces run the file dialogs and
// the overwrite question; everything else happens here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/logic/program_state.h"
#include "settings/setup_file.h"

namespace plotvane {

constexpr char kStandardSetup[] = "STANDARD.TVO";

// Where a setup that is not found under its path is looked for next: the
// program's own folders (the executable's, then plotvane in each of
// $XDG_DATA_DIRS in their order, then the data folder ../share/plotvane
// beside the executable).
struct SetupPlaces {
  std::vector<std::string> programFolders;
};

// The folders for the executable at `executable` (empty: unknown) and the
// value of $XDG_DATA_DIRS (null or empty: "/usr/local/share:/usr/share").
SetupPlaces SetupPlacesFor(const std::string& executable, const char* dataDirs);

// The folders of the running program.
SetupPlaces ProgramSetupPlaces();

struct SetupRead {
  bool read = false;         // a file was read and applied
  bool fontChanged = false;  // a new formula font is to be made
};

// Reads the setup at `path` (the name as given, then with ".tvo" added; a
// name that differs only in case counts; then the same names in the
// program's folders) into the state. An open log is closed first and
// opened again when the setup asks for one. `path` ends as the file read;
// when none was, as the first file found under those names that is no
// setup, or else as it was asked for. After a read the faces make all eight
// formula buttons again.
SetupRead ReadSetup(ProgramState& state, UserInterface& ui, std::string& path, const SetupPlaces& places);

// The main window's title once the setup at `path` was read or saved:
// the program's name and the setup's, so that the class sees which one
// is in use ("Plotvane - lesson").
std::string TitleWithSetup(const std::string& programName, const std::string& path);

// The menu command after its dialog returned `path`: ReadSetup, and error
// 50 when no file could be read.
SetupRead ReadSetupCommand(ProgramState& state, UserInterface& ui, std::string& path, const SetupPlaces& places);

// The answer to "Overwrite?" for an existing file: true for Yes.
using OverwriteQuestion = std::function<bool(const std::string& path)>;

// Save setup after its dialog returned `path`: ".tvo" added when missing;
// a protected file (read-only, in any case of its name) refused with error
// 51 for the standard configuration and 52 for another; an existing file
// overwritten only when `askOverwrite` agrees; written whole or not at all
// (errors 53 and 48). Returns whether the file was written.
bool SaveSetup(ProgramState& state, UserInterface& ui, std::string& path, const OverwriteQuestion& askOverwrite);

// What a setup holds, taken from the state, and put back into it (the
// axes normalized, a new font noted in `result`).
SetupContents CurrentSetup(const ProgramState& state);
void ApplySetupContents(ProgramState& state, const SetupContents& contents, SetupRead& result);

}  // namespace plotvane
