// A text of at most N - 1 bytes in a record of fixed size: what the
// program keeps of button names, formulas and font names.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace plotvane {

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kCapacity = N - 1;

  FixedText() = default;
  FixedText(std::string_view text) { Assign(text); }  // NOLINT: texts convert like strings
  FixedText(const char* text) { Assign(text); }       // NOLINT

  // Keeps at most `limit` (and never more than kCapacity) bytes of `text`.
  void Assign(std::string_view text, std::size_t limit = kCapacity) {
    const std::size_t n = std::min({text.size(), limit, kCapacity});
    bytes_.fill('\0');
    if (n > 0) std::memcpy(bytes_.data(), text.data(), n);
  }

  std::string_view View() const { return std::string_view(bytes_.data()); }
  std::string Str() const { return std::string(View()); }
  bool Empty() const { return bytes_[0] == '\0'; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.View() == b.View(); }
  friend bool operator!=(const FixedText& a, const FixedText& b) { return !(a == b); }

 private:
  std::array<char, N> bytes_{};  // always ends in a zero byte
};

}  // namespace plotvane
