/*
 * Assigns a fresh state first; the later calls would otherwise be undone.
 */
#include "app/logic/program_state.h"

namespace plotvane {

void StartProgram(ProgramState& state) {
  state = ProgramState{};
  state.session.language.letters.Reset();
  state.session.equations.curves.Clear();
  state.buttons.SetDefault();
}

}  // namespace plotvane
