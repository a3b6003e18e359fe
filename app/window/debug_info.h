// The text of the debug box (Ctrl+Shift+D): free memory and free stack.
#pragma once

#include <string>

namespace plotvane {

std::string DebugInformationText();

}  // namespace plotvane
