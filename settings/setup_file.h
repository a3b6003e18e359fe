// Setup files (".tvo"): a teaching set-up of font, axes, color, log mode,
// number format and formula buttons, as text with CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "graph/axes.h"
#include "language/number_format.h"
#include "settings/button_slots.h"
#include "settings/formula_font.h"

namespace plotvane {

// Everything a setup file holds.
struct SetupContents {
  FixedText<kFontNameSize> fontName;
  int fontHeight = 22;
  int fontWeight = 500;
  Axes axes;
  int color = 0;
  int logMode = 0;
  NumberFormat format;
  ButtonSlots buttons;
};

// Reads a setup file's bytes into `contents`, line by line and tolerant:
// commas count as blanks, a value that cannot be read keeps its old value
// and ends its line, a line without quotes keeps its text, a line longer
// than 299 characters is read as its first 299, and the button list ends
// with the file. Values outside their range (a color beyond the palette, a
// log mode, digits or a font size no setup can have) keep their old values.
// The axes are taken as they stand; the caller normalizes them.
void ReadSetupText(std::string_view bytes, SetupContents& contents);

// Whether the bytes are a setup at all: the first line starts with
// "Tarvo setup", in any case. Anything else (a picture, a letter, a
// program) is not read, so that a wrong file loses nothing.
bool IsSetupText(std::string_view bytes);

// The file as the program writes it: the header, then one block per
// defined button; CR LF line ends, no line end at the end. `name` is the
// setup's name (the file name without folder and extension).
std::string SetupText(std::string_view name, const SetupContents& contents);

}  // namespace plotvane
