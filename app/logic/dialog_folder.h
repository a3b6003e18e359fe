// Where the file dialogs of setups and export start: in the folder of the
// file the user last chose, so that a class's folder is found again; the
// files themselves go wherever the user chooses, the current folder first.
#pragma once

#include <string>

#include "app/logic/program_state.h"

namespace plotvane {

// `pattern` ("*.tvo") in the folder of the file last chosen, or `pattern`
// alone (the current folder) before any was chosen.
std::string DialogStart(const ProgramState& state, const std::string& pattern);

// Keeps `chosen`, the path a file dialog returned or the command line
// named, for the next dialog.
void RememberChosenFile(ProgramState& state, const std::string& chosen);

}  // namespace plotvane
