/*
 * Turns the text of a command line into usable pieces and makes the strings that line up with or
 * stand for text on the terminal. Words keep their byte offset, so a caller can go back to the
 * unsplit text behind them. The number readers take a word only when it is used up to its last
 * byte. The functions keep no state between calls.
 */
#include "app/calc/calc_text.h"

#include <algorithm>
#include <charconv>

#include "language/windows1252.h"
#include "resources/number_chars.h"

namespace plotvane {

// For "  a bc" from 0 this gives {2, "a"} and {4, "bc"}; blank or empty text gives no words.
std::vector<Word> SplitWords(const std::string& text, std::size_t from) {
  std::vector<Word> words;
  std::size_t i = from;
  while (true) {
    i = text.find_first_not_of(" \t", i);
    if (i == std::string::npos) return words;
    const std::size_t end = std::min(text.find_first_of(" \t", i), text.size());
    words.push_back({i, text.substr(i, end - i)});
    i = end;
  }
}

bool ReadNumber(const std::string& word, double& v) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = NumberFromChars(word.data(), end, v);
  return ec == std::errc() && ptr == end;
}

// "12a" fails because 'a' is left over, yet v already holds 12, so look at the result before using
// v.
bool ReadInteger(const std::string& word, int& v) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, v);
  return ec == std::errc() && ptr == end;
}

std::string MarkerLine(int start, int end) {
  std::string line(static_cast<std::size_t>(std::max(start, 0)), ' ');
  // An empty range still gets one caret: (2, 2) gives two blanks and "^", (2, 5) gives two blanks
  // and "^^^".
  line.append(static_cast<std::size_t>(end > start ? end - start : 1), '^');
  return line;
}

std::string Utf8(const InputField& field) { return Utf8FromWindows1252(field.Text()); }

std::string PathArgument(const std::string& arguments) {
  const std::size_t start = arguments.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : arguments.substr(start);
}

namespace {

// The length of the UTF-8 character at `at`, or 0 for a byte that starts none.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
  const auto b = static_cast<unsigned char>(text[at]);
  if (b < 0x80) return 1;
  std::size_t length;
  // Limits for the second byte only; they shut out overlong forms and code points above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[at + k]);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

}  // namespace

std::string ShownPath(const std::string& path) {
  std::string shown;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t length = Utf8Length(path, at);
    shown += length ? path.substr(at, length) : "?";
    // A bad byte moves on by one, so a valid character right after it is still found.
    at += length ? length : 1;
  }
  return shown;
}

std::string BlanksUnder(const std::string& utf8) {
  std::size_t characters = 0;
  // Continuation bytes (10xxxxxx) are not counted, so a two-byte letter gets one blank.
  for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(characters, ' ');
}

}  // namespace plotvane
