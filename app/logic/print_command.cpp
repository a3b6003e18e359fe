/*
 * Refuses a running job first, so nothing is recomputed then.
 */
#include "app/logic/print_command.h"

namespace plotvane {

bool ReadyToPrint(ProgramState& state, UserInterface& ui) {
  if (state.print.jobRunning) return false;
  return !Recompute(state.session, ui);
}

}  // namespace plotvane
