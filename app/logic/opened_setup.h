// A setup named on the command line, as the file manager opens one: read
// as Read setup reads it, after the standard configuration.
#pragma once

#include <string>

#include "app/logic/program_state.h"
#include "app/logic/setup_operations.h"

namespace plotvane {

// The words every setup file begins with: what tells a setup from any
// other file.
constexpr char kSetupFirstWords[] = "Tarvo setup";

// ReadSetupCommand of `path`, except that an existing file that does not
// begin with kSetupFirstWords is refused with the same error 50 and
// changes nothing.
SetupRead OpenSetupFile(ProgramState& state, UserInterface& ui, std::string& path, const SetupPlaces& places);

}  // namespace plotvane
