// The main window's menu bar and the program's accelerator table.
#pragma once

#include <functional>
#include <vector>

#include "platform/accelerator_table.h"
#include "platform/menu.h"

namespace plotvane {

// The menu with the check items ticked whose command `checked` says is on.
std::vector<TMenuItem> MainMenu(const std::function<bool(int command)>& checked);
TAcceleratorTable MainAccelerators();

}  // namespace plotvane
