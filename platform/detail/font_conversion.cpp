#include "platform/detail/font_conversion.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace plotvane {

QFont QFontFromSpec(const TFontSpec& spec) {
  QFont font;
  if (!spec.faceName.empty()) font.setFamily(QStringFromWindows1252(spec.faceName));
  if (spec.fixedPitch) {
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  }
  if (spec.pixelHeight > 0) font.setPixelSize(spec.pixelHeight);
  // Qt weighs fonts on the same 1 .. 1000 scale; 0 leaves the choice to the system.
  if (spec.weight > 0)
    font.setWeight(static_cast<QFont::Weight>(std::min(spec.weight, 1000)));
  return font;
}

}  // namespace plotvane
