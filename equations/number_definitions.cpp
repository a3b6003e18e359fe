/*
 * Scans a text for equal signs and checks outward from each one: leftward for a lone letter,
 * rightward for a signed number that fills the rest of its piece. A candidate failing any check is
 * dropped without an error, and the scan goes on to the next equal sign. Offsets are recorded in
 * the unmodified text, so they go stale once that text is edited. The reverse direction turns a
 * value back into text with either decimal sign.
 */
#include "equations/number_definitions.h"

#include "language/compiler.h"
#include "resources/number_chars.h"

namespace plotvane {
namespace {

bool IsLetterAt(const std::string& text, int i) {
  return i >= 0 && i < static_cast<int>(text.size()) && LetterIndex(static_cast<unsigned char>(text[i])) != kNotALetter;
}

bool DigitAt(const std::string& text, int i) {
  return i < static_cast<int>(text.size()) && IsDigit(static_cast<unsigned char>(text[i]));
}

int SkipBlanks(const std::string& text, int i) {
  while (i < static_cast<int>(text.size()) && text[i] == ' ') ++i;
  return i;
}

int SkipDigits(const std::string& text, int i) {
  while (DigitAt(text, i)) ++i;
  return i;
}

// The end of the number literal that starts at `i`, or -1: digits with a
// decimal point or comma (a comma only before a digit), then an exponent.
int NumberEnd(const std::string& text, int i) {
  const int n = static_cast<int>(text.size());
  int end = SkipDigits(text, i);
  bool digits = end > i;
  // In "1,5" the comma is decimal; in "1, b = 2" a blank follows, so the number ends before the
  // comma.
  if (end < n && (text[end] == '.' || text[end] == ',') && DigitAt(text, end + 1)) {
    end = SkipDigits(text, end + 1);
    digits = true;
  } else if (digits && end < n && text[end] == '.') {
    ++end;  // "2." is a number too
  }
  if (!digits) return -1;
  if (end < n && (text[end] == 'e' || text[end] == 'E')) {
    int e = end + 1;
    if (e < n && (text[e] == '+' || text[e] == '-')) ++e;
    // An exponent sign without digits, as in "2e+", rejects the whole literal instead of ending it
    // at "2".
    if (!DigitAt(text, e)) return -1;
    end = SkipDigits(text, e);
  }
  return end;
}

}  // namespace

void FindNumberDefinitions(const std::string& text, NumberDefinitions& found) {
  const int n = static_cast<int>(text.size());
  for (int equal = 0; equal < n; ++equal) {
    if (text[equal] != '=') continue;
    int left = equal - 1;
    while (left >= 0 && text[left] == ' ') --left;
    if (!IsLetterAt(text, left) || IsLetterAt(text, left - 1)) continue;
    const int letter = LetterIndex(static_cast<unsigned char>(text[left]));
    if (letter == kLetterX || letter == kLetterY) continue;
    // The letter stands first in its piece: the start of the text or a separating comma.
    int before = left - 1;
    while (before >= 0 && text[before] == ' ') --before;
    if (before >= 0 && text[before] != ',') continue;
    const int start = SkipBlanks(text, equal + 1);
    int digits = start;
    if (digits < n && text[digits] == '-') digits = SkipBlanks(text, digits + 1);
    if (digits >= n) continue;
    const int end = NumberEnd(text, digits);
    if (end < 0) continue;
    const int after = SkipBlanks(text, end);
    // Anything else after the number makes the right side an expression, as in "a = 2x", so it is
    // skipped.
    if (after < n && text[after] != ',') continue;
    // In "k = - 0,5" start is 4 and digits is 6: the literal "0,5" leaves out the minus sign and
    // blank, and the sign is applied after conversion.
    std::string literal = text.substr(digits, end - digits);
    for (char& c : literal) {
      if (c == ',') c = '.';
    }
    double v = 0;
    const auto [ptr, ec] = NumberFromChars(literal.data(), literal.data() + literal.size(), v);
    if (ec != std::errc() || ptr != literal.data() + literal.size()) continue;
    if (text[start] == '-') v = -v;
    bool known = false;
    for (int k = 0; k < found.count; ++k) known = known || found.entries[k].letter == letter;
    if (known || found.count >= kLetterCount) continue;
    found.entries[found.count++] = {letter, start, end, v};
  }
}

std::string PlainNumberText(double v, bool comma) {
  char buffer[32];
  // Negative zero compares equal to 0, so it is written without a minus sign.
  const auto result = NumberToChars(buffer, buffer + sizeof buffer, v == 0 ? 0.0 : v);
  std::string text(buffer, result.ptr);
  if (comma) {
    for (char& c : text) {
      if (c == '.') c = ',';
    }
  }
  return text;
}

}  // namespace plotvane
