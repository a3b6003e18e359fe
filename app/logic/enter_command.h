// The Enter command of the main window, as the window and the page give
// it: the busy cursor while the equations are worked out, then the graph
// repainted with what they left.
#pragma once

#include "equations/analysis.h"

namespace plotvane {

void EnterCommand(Session& session, UserInterface& ui);

}  // namespace plotvane
