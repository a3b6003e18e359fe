// Numbers typed where the program asks for a count or an index (button
// number, digits) are read as C integers: decimal, 0x hexadecimal or, with
// a leading 0, octal, after optional blanks and a sign; text after the
// number is ignored.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace plotvane {

// The number at the start of at most `limit` characters of `text`, or
// nothing when no digit is there. Values beyond the range of long long
// saturate.
inline std::optional<long long> ScanCInteger(std::string_view text, std::size_t limit) {
  const std::string copy(text.substr(0, limit));
  char* end = nullptr;
  const long long value = std::strtoll(copy.c_str(), &end, 0);
  if (end == copy.c_str()) return std::nullopt;
  return value;
}

}  // namespace plotvane
