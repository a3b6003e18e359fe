/*
 * Converts numbers to and from text in two sets of functions with the same signatures: those in
 * portable work through snprintf, strtod and strtof, while the outer ones call the standard
 * library or portable, depending on a feature macro. Writing without a precision searches for the
 * fewest digits that read back as the same value, then picks the shorter of two layouts. Reading
 * checks the grammar itself and passes just the accepted slice to the C library. In both
 * directions the locale's decimal point is swapped at the C library boundary, so callers see a
 * '.'.
 */
#include "resources/number_chars.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace plotvane {
namespace portable {
namespace {

// printf and strtod write and read the decimal point of the process
// locale; the program's texts always have a '.'.
std::string LocalePoint() {
  const char* point = std::localeconv()->decimal_point;
  return point && *point ? point : ".";
}

// The search resumes behind the inserted text, so a replacement that contains `from` cannot loop.
// An empty `from` would match everywhere; LocalePoint rules that out by falling back to ".".
void Replace(std::string& text, const std::string& from, const std::string& to) {
  if (from == to) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The first snprintf call only measures and the second writes. The extra byte takes the
// terminating zero and is cut off again afterwards.
std::string PrintInCLocale(const char* conversion, int precision, double v) {
  const int length = std::snprintf(nullptr, 0, conversion, precision, v);
  if (length <= 0) return std::string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), conversion, precision, v);
  text.resize(static_cast<std::size_t>(length));
  Replace(text, LocalePoint(), ".");
  return text;
}

// The text is copied whole or not at all, without a terminating zero. When it does not fit, the
// buffer stays as it was.
std::to_chars_result CopyOut(const std::string& text, char* first, char* last) {
  if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  for (char c : text) *first++ = c;
  return {first, std::errc()};
}

// inf, -inf, nan and -nan as the C++ library writes them; empty for a finite value.
std::string SpecialText(double v) {
  if (std::isfinite(v)) return std::string();
  return std::string(std::signbit(v) ? "-" : "") + (std::isinf(v) ? "inf" : "nan");
}

// Reads a number text already checked against the grammar, with strtod or strtof.
template <typename T>
T ReadChecked(std::string text) {
  // In a locale with a decimal comma strtod would stop at the '.', so "1.5" would read as 1.
  Replace(text, ".", LocalePoint());
  // A float is read directly, because going through double would round twice and could end on a
  // neighbouring float.
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

// `word` must be in lower case letters: setting bit 0x20 folds only the input. The check against
// `last` comes before each read, so a short input is simply no match.
bool StartsWithWord(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p) {
    if (p == last || (*p | 0x20) != *word) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNanChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The grammar is scanned by hand because strtod would also take leading blanks, a '+' and
// hexadecimal numbers. A failing return leaves `v` alone.
template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& v) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  if (StartsWithWord(p, last, "inf")) {
    // The longer word counts only when complete: "infinit" gives infinity and ends after the first
    // three letters.
    const char* end = StartsWithWord(p, last, "infinity") ? p + 8 : p + 3;
    v = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return {end, std::errc()};
  }
  if (StartsWithWord(p, last, "nan")) {
    const char* end = p + 3;
    // A bracketed suffix belongs to the number only if its closing bracket is found; otherwise the
    // end stays right after "nan".
    if (end < last && *end == '(') {
      const char* q = end + 1;
      while (q < last && IsNanChar(*q)) ++q;
      if (q < last && *q == ')') end = q + 1;
    }
    v = std::copysign(std::numeric_limits<T>::quiet_NaN(), negative ? T(-1) : T(1));
    return {end, std::errc()};
  }
  // `nonzero` notes whether a digit before the exponent differs from 0, which later tells a true
  // zero such as "0e5" from a value that was too small, such as "1e-999".
  bool digits = false, nonzero = false;
  for (; p < last && IsDigit(*p); ++p) digits = true, nonzero |= *p != '0';
  if (p < last && *p == '.') {
    for (++p; p < last && IsDigit(*p); ++p) digits = true, nonzero |= *p != '0';
  }
  if (!digits) return {first, std::errc::invalid_argument};
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    // The exponent is taken only with at least one digit: "2e+" reads as 2 and the returned
    // pointer stands on the 'e'.
    if (q < last && IsDigit(*q)) {
      while (q < last && IsDigit(*q)) ++q;
      p = q;
    }
  }
  const T read = ReadChecked<T>(std::string(first, p));
  // The result is judged by its value rather than by errno, which may also be set for tiny numbers
  // that are still representable.
  if (std::isinf(read) || (read == 0 && nonzero)) return {p, std::errc::result_out_of_range};
  v = read;
  return {p, std::errc()};
}

// The digits of `v` (> 0) rounded to `count` significant ones, and the
// decimal exponent of the first: v is about d.ddd * 10^exponent.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits RoundedDigits(double v, int count) {
  // One digit stands before the point, hence count - 1. With v = 1234 and count = 2 the text is
  // "1.2e+03", giving the digits "12" and the exponent 3.
  const std::string text = PrintInCLocale("%.*e", count - 1, v);
  Digits d;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (IsDigit(text[i])) d.digits += text[i];
  }
  d.exponent = std::atoi(text.c_str() + e + 1);
  return d;
}

// The next or the previous number of the same count of digits.
Digits Neighbour(Digits d, bool up) {
  std::string& s = d.digits;
  int i = static_cast<int>(s.size()) - 1;
  if (up) {
    for (; i >= 0 && s[i] == '9'; --i) s[i] = '0';
    // All digits were 9: "999" with exponent 2 has become "000" and turns into "100" with exponent
    // 3, the count of digits unchanged.
    if (i < 0) {
      s.insert(s.begin(), '1');
      s.pop_back();
      ++d.exponent;
    } else {
      ++s[i];
    }
  } else {
    for (; i >= 0 && s[i] == '0'; --i) s[i] = '9';
    --s[i];  // the first digit is never 0
    // The borrow used up the first digit: "100" with exponent 2 has become "099" and turns into
    // "999" with exponent 1, that is 99.9.
    if (s[0] == '0') {
      s.erase(s.begin());
      s.push_back('9');
      --d.exponent;
    }
  }
  return d;
}

// The exponent gets a sign and at least two digits, as printf writes it: the digit "1" with
// exponent 5 gives "1e+05".
std::string ScientificText(const Digits& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

bool ReadsBack(const Digits& d, double v) {
  const std::string text = ScientificText(d);
  return ReadChecked<double>(text) == v;
}

// The fewest digits that read back as v; among several of that count the
// nearest to v, which the correctly rounded one is whenever it reads back.
Digits ShortestDigits(double v) {
  for (int count = 1; count < 17; ++count) {
    const Digits rounded = RoundedDigits(v, count);
    if (ReadsBack(rounded, v)) return rounded;
    // Below a power of two the doubles lie closer together than above it, so the nearest text of
    // this length may miss v on the lower side while the next one up still reads back.
    for (bool up : {true, false}) {
      const Digits other = Neighbour(rounded, up);
      if (ReadsBack(other, v)) return other;
    }
  }
  // Seventeen significant digits identify every double, so this needs no check.
  return RoundedDigits(v, 17);
}

}  // namespace

std::to_chars_result NumberToChars(char* first, char* last, double v, NumberForm form, int precision) {
  if (!std::isfinite(v)) return CopyOut(SpecialText(v), first, last);
  if (precision < 0) precision = 6;
  const char* conversion = form == NumberForm::Fixed ? "%.*f" : form == NumberForm::Scientific ? "%.*e" : "%.*g";
  return CopyOut(PrintInCLocale(conversion, precision, v), first, last);
}

std::to_chars_result NumberToChars(char* first, char* last, double v) {
  if (!std::isfinite(v)) return CopyOut(SpecialText(v), first, last);
  const std::string sign = std::signbit(v) ? "-" : "";
  // Zero has no first significant digit to search for; its sign is kept, so negative zero gives
  // "-0".
  if (v == 0) return CopyOut(sign + "0", first, last);
  Digits d = ShortestDigits(std::fabs(v));
  // Trailing zeros would lengthen both layouts. The first digit is not 0, so at least one digit
  // remains.
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  const int n = static_cast<int>(d.digits.size());
  const std::string scientific = ScientificText(d);
  std::string fixed;
  if (d.exponent >= n - 1) {
    // A whole number: of the texts of this length, its exact value is the nearest.
    fixed = PrintInCLocale("%.*f", 0, std::fabs(v));
  } else if (d.exponent >= 0) {
    // The digits "125" with exponent 1 become "12.5".
    fixed = d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  } else {
    // The digits "125" with exponent -3 get two zeros after the point: "0.00125".
    fixed = "0." + std::string(-d.exponent - 1, '0') + d.digits;
  }
  // The tie matters: 10000 and "1e+04" both take five characters and the fixed form wins, while
  // 100000 is longer than "1e+05" and loses.
  return CopyOut(sign + (fixed.size() <= scientific.size() ? fixed : scientific), first, last);
}

std::from_chars_result NumberFromChars(const char* first, const char* last, double& v) {
  return FromChars(first, last, v);
}

// Range is judged for float here: "1e39" is out of range, although the double overload accepts it.
std::from_chars_result NumberFromChars(const char* first, const char* last, float& v) {
  return FromChars(first, last, v);
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

namespace {
std::chars_format StdForm(NumberForm form) {
  switch (form) {
    case NumberForm::Fixed: return std::chars_format::fixed;
    case NumberForm::Scientific: return std::chars_format::scientific;
    case NumberForm::General: break;
  }
  return std::chars_format::general;
}
}  // namespace

std::to_chars_result NumberToChars(char* first, char* last, double v) { return std::to_chars(first, last, v); }
std::to_chars_result NumberToChars(char* first, char* last, double v, NumberForm form, int precision) {
  // The negative precision is replaced before the call, so this build uses the same default as the
  // portable one.
  return std::to_chars(first, last, v, StdForm(form), precision < 0 ? 6 : precision);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, double& v) {
  return std::from_chars(first, last, v);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, float& v) {
  return std::from_chars(first, last, v);
}

#else

std::to_chars_result NumberToChars(char* first, char* last, double v) {
  return portable::NumberToChars(first, last, v);
}
std::to_chars_result NumberToChars(char* first, char* last, double v, NumberForm form, int precision) {
  return portable::NumberToChars(first, last, v, form, precision);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, double& v) {
  return portable::NumberFromChars(first, last, v);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, float& v) {
  return portable::NumberFromChars(first, last, v);
}

#endif

}  // namespace plotvane
