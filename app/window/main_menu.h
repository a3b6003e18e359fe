// The main window's menu bar and the program's accelerator table.
#pragma once

#include <vector>

#include "platform/accelerator_table.h"
#include "platform/menu.h"

namespace plotvane {

std::vector<TMenuItem> MainMenu();
TAcceleratorTable MainAccelerators();

}  // namespace plotvane
