/*
 * Wraps ProcessEnter so the repaint is requested before the busy state ends.
 */
#include "app/logic/enter_command.h"

namespace plotvane {

void EnterCommand(Session& session, UserInterface& ui) {
  ui.SetBusy(true);
  ProcessEnter(session, ui);
  ui.InvalidateGraph();
  ui.SetBusy(false);
}

}  // namespace plotvane
