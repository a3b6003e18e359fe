// The font of the four input fields, as a setup chooses it.
#pragma once

#include "language/fixed_text.h"

namespace plotvane {

constexpr std::size_t kFontNameSize = 32;

// Until a setup asks for another one than the program's own, no font is
// made and the fields use the system's font.
struct FormulaFont {
  FixedText<kFontNameSize> name;  // face name, at most 31 characters
  int height = 22;                // in the 480 units of the main window's height
  int weight = 500;
  bool created = false;
};

// The pixel height of the formula font's letters in a field `fieldHeight`
// pixels tall, in a main window whose 480 units are `designHeight` pixels:
// the setup's height, but never more than the field holds inside its frame,
// so that the text stays whole and readable in any field (the tool
// windows' small fields take the face and weight at the height they hold).
int FormulaFontPixels(const FormulaFont& font, int designHeight, int fieldHeight);

}  // namespace plotvane
