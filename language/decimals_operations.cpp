/*
 * Translates a number format to and from what its controls hold; no state is kept here, and each
 * setter writes only its own members of the caller's format.
 */
#include "language/decimals_operations.h"

#include <algorithm>

#include "language/c_integer.h"

namespace plotvane {

FormatChoice CurrentChoice(const NumberFormat& format) {
  // Any nonzero flag counts as set, so a stored 2 comes back from ReadFormatChoice as 1.
  return {format.pointSeparator != 0, format.floatingPoint != 0, format.powerOfTen != 0};
}

void ReadDigits(std::string_view text, NumberFormat& format) {
  const std::optional<long long> digits = ScanCInteger(text, kDigitsFieldTextLength - 1);
  if (!digits || *digits < 0) return;
  // The cap is applied in long long, before narrowing: 70000 gives 15, where a 16-bit cast first
  // would wrap to 4464.
  format.digits = static_cast<std::int16_t>(std::min<long long>(*digits, kMaxDigits));
}

void ReadFormatChoice(const FormatChoice& choice, NumberFormat& format) {
  format.pointSeparator = choice.point ? 1 : 0;
  format.floatingPoint = choice.floatingPoint ? 1 : 0;
  format.powerOfTen = choice.powerOfTen ? 1 : 0;
}

std::string DigitsText(const NumberFormat& format) { return std::to_string(format.digits); }

}  // namespace plotvane
