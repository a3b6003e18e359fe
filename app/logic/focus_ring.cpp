/*
 * Works out where the keyboard focus and the caret go next, as plain arithmetic on indexes and
 * text that leaves moving them to the caller.
 */
#include "app/logic/focus_ring.h"

namespace plotvane {

int NextInFocusRing(int index, int buttonCount, bool forward) {
  if (index < 0 || index >= kFocusRingSize) return kRingFirstField;
  const int places = kRingFirstButton + buttonCount;
  // Adding `places` keeps the step back from going negative: with 8 buttons, 0 goes back to 12.
  return forward ? (index + 1) % places : (index - 1 + places) % places;
}

int NextField(int index, bool forward) {
  if (index < kRingFirstField || index > kRingLastField) return kRingFirstField;
  // Fields count from 1, so 4 goes forward to 1 and 1 back to 4.
  return forward ? (index % 4) + 1 : ((index + 2) % 4) + 1;
}

int ValueCaretPosition(const std::string& text, char letter) {
  const int end = static_cast<int>(text.size());
  // Finds the letter in either case; `letter` itself must be lower case.
  std::size_t at = text.find_first_of(std::string{letter, static_cast<char>(letter - 'a' + 'A')});
  if (at == std::string::npos) return end;
  at = text.find('=', at);
  if (at == std::string::npos) return end;
  int caret = static_cast<int>(at) + 1;
  for (int blanks = 0; blanks < 9 && caret < end && text[caret] == ' '; ++blanks) ++caret;
  return caret;
}

}  // namespace plotvane
