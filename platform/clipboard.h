// Text on the system clipboard, in Windows-1252.
#pragma once

#include <string>

namespace plotvane {

void SetClipboardText(const std::string& text);
std::string ClipboardText();

}  // namespace plotvane
