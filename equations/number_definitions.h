// The definitions in a field's text that give a letter a plain number
// (a = 1, b = -2, k = 0,5): where the number stands, so that a slider can
// write another one in its place.
#pragma once

#include <array>
#include <string>

#include "language/letters.h"

namespace plotvane {

struct NumberDefinition {
  int letter = kNotALetter;
  int start = 0;  // the number's text, its sign included: [start, end)
  int end = 0;
  double value = 0;
};

// At most one definition per letter.
struct NumberDefinitions {
  std::array<NumberDefinition, kLetterCount> entries{};
  int count = 0;
};

// Appends to `found` every definition of `text` whose right side is a
// plain number, in the order of the text: a single letter other than x and
// y before the equal sign, then an optional minus sign and a number (digits
// with a decimal point or comma and an exponent), then the end of the text
// or a separating comma. A letter that `found` holds already is skipped.
void FindNumberDefinitions(const std::string& text, NumberDefinitions& found);

// The plain number text a definition gets for `v`: the shortest text that
// reads back as v, with a decimal comma when `comma` is set.
std::string PlainNumberText(double v, bool comma);

}  // namespace plotvane
