#include "settings/formula_font.h"

#include <algorithm>

namespace plotvane {
namespace {

// A field's frame and margins above and below its text.
constexpr int kFieldFramePixels = 6;
// A line of text is about a fifth taller than its letters (the room of the
// accents and descenders), more in some faces: the letters get three
// quarters of the room inside the frame.
constexpr int kLetterShareNumerator = 3, kLetterShareDenominator = 4;

}  // namespace

int FormulaFontPixels(const FormulaFont& font, int designHeight, int fieldHeight) {
  const int asked = font.height * designHeight / 480;
  const int fits = (fieldHeight - kFieldFramePixels) * kLetterShareNumerator / kLetterShareDenominator;
  return std::max(1, std::min(asked, fits));
}

}  // namespace plotvane
