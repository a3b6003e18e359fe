/*
 * Turns a typed size into a print size and keeps it within the printer's limits. Entering a size
 * scans the text, stores its low 16 bits in the shared print state and then bounds the result
 * against the maximum held there.
 */
#include "printing/print_size.h"

#include <charconv>

namespace plotvane {
namespace {

// The field's text is read only when it has this many characters.
constexpr std::size_t kLongestSizeText = 19;

bool IsCBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::optional<std::uint32_t> ScanCUnsigned(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsCBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::uint32_t value = 0;
  bool digits = false;
  // Wraps modulo 2^32 as an unsigned int does.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    digits = true;
  }
  if (!digits) return std::nullopt;
  // "-1" gives 4294967295, which EnterPrintSize cuts to 65535; as a signed number that is -1, so
  // the bound makes it 10.
  return negative ? 0u - value : value;
}

std::string PrintSizeText(std::uint16_t size) {
  char text[8];
  const auto written = std::to_chars(text, text + sizeof text, size);
  return std::string(text, written.ptr);
}

std::uint16_t BoundPrintSize(std::uint16_t size, std::uint16_t maximum) {
  const bool maximumKnown = maximum != 0;
  if (!maximumKnown && size == 0) return 0;
  // With a maximum of 180, both 200 and 0 become 180, but 40000 is negative when signed and ends
  // at 10.
  if (maximumKnown && (static_cast<std::int16_t>(size) > static_cast<std::int16_t>(maximum) || size == 0)) {
    size = maximum;
  }
  // Runs last, so a maximum below 10 still gives 10.
  if (static_cast<std::int16_t>(size) < static_cast<std::int16_t>(kMinimumPrintSize)) size = kMinimumPrintSize;
  return size;
}

void EnterPrintSize(PrintState& print, std::string_view fieldText) {
  if (fieldText.empty() || fieldText.size() > kLongestSizeText) return;
  if (const std::optional<std::uint32_t> value = ScanCUnsigned(fieldText)) {
    print.printSize = static_cast<std::uint16_t>(*value);
  }
  // Also reached when the text held no number: the old size is then bounded again.
  print.printSize = BoundPrintSize(print.printSize, print.maximumSize);
}

}  // namespace plotvane
