// The program's conversions between floating-point numbers and text: the
// results of std::to_chars and std::from_chars, digit for digit, in every
// build. Where the C++ library has the floating-point forms they are used;
// where it has not (the browser build's), an exact stand-in built on the C
// library's correctly rounded printf and strtod takes their place. Neither
// depends on the process locale.
#pragma once

#include <charconv>

namespace plotvane {

// How a number is written, as std::chars_format (which not every C++
// library of the browser build declares).
enum class NumberForm { Fixed, Scientific, General };

// The shortest text that reads back as `v`, fixed or scientific, whichever
// is shorter (fixed on a tie), as std::to_chars(first, last, v).
std::to_chars_result NumberToChars(char* first, char* last, double v);
// "%.*f", "%.*e" or "%.*g" in the C locale, as std::to_chars with a format
// and a precision (a negative precision counts as 6).
std::to_chars_result NumberToChars(char* first, char* last, double v, NumberForm form, int precision);

// A number in the general form (an optional '-', digits with an optional
// point and exponent, "inf", "infinity", "nan"), as std::from_chars: no
// leading blank or '+'; result_out_of_range, `v` untouched, when the value
// is beyond the type's range or a nonzero number below its smallest.
std::from_chars_result NumberFromChars(const char* first, const char* last, double& v);
std::from_chars_result NumberFromChars(const char* first, const char* last, float& v);

// The stand-in itself, built everywhere so that it is tested against the
// C++ library wherever that has the floating-point forms.
namespace portable {
std::to_chars_result NumberToChars(char* first, char* last, double v);
std::to_chars_result NumberToChars(char* first, char* last, double v, NumberForm form, int precision);
std::from_chars_result NumberFromChars(const char* first, const char* last, double& v);
std::from_chars_result NumberFromChars(const char* first, const char* last, float& v);
}  // namespace portable

}  // namespace plotvane
