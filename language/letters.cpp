#include "language/letters.h"

namespace plotvane {

int LetterIndex(unsigned char c) {
  if (c < 0xC0) {
    const unsigned char upper = c & ~0x20;
    if (upper >= 'A' && upper <= 'Z') return upper - 'A';
    return kNotALetter;
  }
  if (c == 0xD7 || c == 0xF7) return kNotALetter;  // multiplication and division signs
  if (c == 0xFF) return 57;                           // keeps its own place
  int k = (c & ~0x20) - 0xC0;
  if (k > 23) --k;  // skip the place of 0xD7
  return k + 26;
}

unsigned char LetterDisplayChar(int index) {
  if (index < 26) return static_cast<unsigned char>('a' + index);
  if (index < 49) return static_cast<unsigned char>(0xE0 + (index - 26));
  if (index < 56) return static_cast<unsigned char>(0xF8 + (index - 49));
  return index == 56 ? 0xDF : 0xFF;
}

}  // namespace plotvane
