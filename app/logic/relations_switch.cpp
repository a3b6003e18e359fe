#include "app/logic/relations_switch.h"

#include "app/logic/command_table.h"

namespace plotvane {

// The curves already entered stay as they were entered: switching changes
// how the next Enter reads its input.
void SwitchRelations(Session& session, bool on) { session.settings.relations = on; }

bool MenuItemChecked(const Session& session, int command) {
  return command == kCmdRelations && session.settings.relations;
}

}  // namespace plotvane
