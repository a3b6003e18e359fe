// The font of the four input fields, as a setup chooses it.
#pragma once

#include "language/fixed_text.h"

namespace plotvane {

constexpr std::size_t kFontNameSize = 32;

// Until a setup asks for one, no font is made and the fields use the
// system's font.
struct FormulaFont {
  FixedText<kFontNameSize> name;  // face name, at most 31 characters
  int height = 22;                // in the 480 units of the main window's height
  int weight = 500;
  bool created = false;
};

}  // namespace plotvane
