#include "resources/windows1252.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace plotvane {

namespace {

// Characters of the bytes 0x80 to 0x9F; all other bytes are their own
// character. The five undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char32_t CharacterOfByte(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControlRange[byte - 0x80] : byte;
}

// Pupils paste formulas from worksheets, whose minus is the minus sign or
// the en dash; both are read as the hyphen-minus of the equation language.
bool IsDash(char32_t c) { return c == 0x2212 || c == 0x2013; }

unsigned char ByteOfCharacter(char32_t c) {
  if (IsDash(c)) return '-';
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  const auto found = std::find(kHighControlRange.begin(), kHighControlRange.end(), c);
  if (found == kHighControlRange.end()) return kUnmappableByte;
  return static_cast<unsigned char>(0x80 + std::distance(kHighControlRange.begin(), found));
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// What a lead byte announces: how many continuation bytes follow and the
// range allowed for the first of them, which rules out overlong forms,
// surrogates and values above U+10FFFF. Later ones are always 0x80-0xBF.
struct LeadByte {
  int continuation_count;
  unsigned char first_low;
  unsigned char first_high;
  char32_t payload;
};

bool ReadLeadByte(unsigned char b, LeadByte& lead) {
  if (b >= 0xC2 && b <= 0xDF) {
    lead = {1, 0x80, 0xBF, static_cast<char32_t>(b & 0x1F)};
  } else if (b >= 0xE0 && b <= 0xEF) {
    const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = b == 0xED ? 0x9F : 0xBF;
    lead = {2, low, high, static_cast<char32_t>(b & 0x0F)};
  } else if (b >= 0xF0 && b <= 0xF4) {
    const unsigned char low = b == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = b == 0xF4 ? 0x8F : 0xBF;
    lead = {3, low, high, static_cast<char32_t>(b & 0x07)};
  } else {
    return false;
  }
  return true;
}

// Reads the sequence at `pos`: its character, or nothing when it is
// malformed, and where the next one starts. An incomplete sequence ends at
// the byte that broke it, which starts the next one.
struct Decoded {
  bool valid;
  char32_t character;
  std::size_t next;
};

Decoded DecodeAt(std::string_view text, std::size_t pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  if (b < 0x80) return {true, b, pos + 1};
  LeadByte lead;
  if (!ReadLeadByte(b, lead)) return {false, 0, pos + 1};
  char32_t c = lead.payload;
  std::size_t next = pos + 1;
  for (int k = 0; k < lead.continuation_count; ++k, ++next) {
    const unsigned char low = k == 0 ? lead.first_low : 0x80;
    const unsigned char high = k == 0 ? lead.first_high : 0xBF;
    if (next >= text.size()) return {false, 0, next};
    const auto cont = static_cast<unsigned char>(text[next]);
    if (cont < low || cont > high) return {false, 0, next};
    c = (c << 6) | (cont & 0x3F);
  }
  return {true, c, next};
}

}  // namespace

std::string Utf8FromWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char byte : text) AppendUtf8(CharacterOfByte(static_cast<unsigned char>(byte)), out);
  return out;
}

std::string Windows1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded d = DecodeAt(text, pos);
    out += static_cast<char>(d.valid ? ByteOfCharacter(d.character) : kUnmappableByte);
    pos = d.next;
  }
  return out;
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded d = DecodeAt(text, pos);
    if (!d.valid) return false;
    pos = d.next;
  }
  return true;
}

std::size_t Utf8CharactersIn(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (; pos < text.size() && count > 0; --count) pos = DecodeAt(text, pos).next;
  return pos;
}

std::size_t Utf8CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) pos = DecodeAt(text, pos).next;
  return count;
}

std::string WithPlainLetters(std::string_view text) {
  // Latin Extended-A, U+0100 to U+017F, two bytes each in UTF-8: its plain
  // letter, or 0 for one Windows-1252 holds itself (Œ, œ, Š, š, Ÿ, Ž, ž).
  static constexpr char kPlain[] =
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOo\0\0RrRrRrSsSsSs\0\0"
      "TtTtTtUuUuUuUuUuUuWwYy\0ZzZz\0\0s";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if ((lead == 0xC4 || lead == 0xC5) && i + 1 < text.size()) {
      const unsigned char next = static_cast<unsigned char>(text[i + 1]);
      const int index = (lead - 0xC4) * 64 + (next - 0x80);
      if (next >= 0x80 && next <= 0xBF && kPlain[index] != 0) {
        out += kPlain[index];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace plotvane
