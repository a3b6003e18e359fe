// What the Decimals window does to the number format: the digits read from
// its field, the three choices of its radio groups. The window and the
// terminal calculator only turn clicks and keys into these calls.
#pragma once

#include <string>
#include <string_view>

#include "language/number_format.h"

namespace plotvane {

constexpr int kDigitsFieldTextLength = 20;  // the field takes 19 characters
constexpr int kMaxDigits = 15;

// The three radio groups: true for "Point", "Floating point" and "1*10^6".
struct FormatChoice {
  bool point = false;
  bool floatingPoint = false;
  bool powerOfTen = false;
};

FormatChoice CurrentChoice(const NumberFormat& format);

// A change of the digits field: the text read as a C integer (decimal,
// 0x hexadecimal, 0 octal); above 15 counts as 15; a negative number or
// no number leaves the digits as they are.
void ReadDigits(std::string_view text, NumberFormat& format);

// A click in one of the groups: all three read into the format.
void ReadFormatChoice(const FormatChoice& choice, NumberFormat& format);

// The digits as the field shows them.
std::string DigitsText(const NumberFormat& format);

}  // namespace plotvane
