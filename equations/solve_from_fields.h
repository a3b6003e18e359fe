// Solving from the x and y fields: a value typed into one of them gives the
// other coordinate on the current curve; a y gives every x of the visible
// range where the curve reaches it.
#pragma once

#include "equations/analysis.h"

namespace plotvane {

// Reads the modified x or y field (the x field first), writes the answer
// into the other one, lists several answers in a "Solutions" message box
// and sets the point mark. ProcessEnter calls it when only the x or the y
// field was modified. An input error is reported with its field marked.
void SolveFromFields(Session& session, UserInterface& ui);

}  // namespace plotvane
