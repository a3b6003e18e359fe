// The order in which Tab, Shift+Tab and the arrow keys move the focus over
// the main window: the Enter button, the four fields, the formula buttons.
#pragma once

#include <string>

namespace plotvane {

constexpr int kFocusRingSize = 13;
constexpr int kRingEnterButton = 0;
constexpr int kRingFirstField = 1;   // equation field 1 .. the y field: 1 .. 4
constexpr int kRingLastField = 4;
constexpr int kRingFirstButton = 5;  // formula buttons 1 .. 8: 5 .. 12

// Tab (forward) and Shift+Tab over 5 + buttonCount places; from outside the
// ring (index < 0) the focus goes to equation field 1.
int NextInFocusRing(int index, int buttonCount, bool forward);

// Down (forward) and Up cycle through the four fields only.
int NextField(int index, bool forward);

// Where Ctrl+X (letter 'x') or Ctrl+Y ('y') puts the caret in its field:
// after the "=" that follows the letter and after up to 9 blanks; at the end
// of the text when the letter or the "=" is missing.
int ValueCaretPosition(const std::string& text, char letter);

}  // namespace plotvane
