// The Print command of the File menu as both faces start it.
#pragma once

#include "app/logic/program_state.h"

namespace plotvane {

// Whether the command may go on to the Print dialog: not while a job runs,
// and only when the equation fields, recomputed first as before the tool
// windows, leave no input error pending (the printout then shows what the
// fields say).
bool ReadyToPrint(ProgramState& state, UserInterface& ui);

}  // namespace plotvane
