// The Relations switch: whether inputs with x and y together, inequalities,
// parametric and polar curves become curves. Every face turns it through
// SwitchRelations; the desktop window and the page keep it for the next
// run (the calculator always starts with it off).
#pragma once

#include "equations/session.h"

namespace plotvane {

void SwitchRelations(Session& session, bool on);

// Whether the menu's check item that sends `command` shows a tick.
bool MenuItemChecked(const Session& session, int command);

}  // namespace plotvane
