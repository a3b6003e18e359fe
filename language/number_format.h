// The one function that writes every number the program shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "language/shared_types.h"

namespace plotvane {

struct NumberFormat {
  std::int16_t digits = 5;          // decimals (fixed) or significant digits (floating), 0..15
  std::int16_t pointSeparator = 0;  // 1: decimal point, 0: decimal comma
  std::int16_t floatingPoint = 1;   // 1: significant digits, 0: fixed decimals
  std::int16_t powerOfTen = 1;      // 1: "1*10^6", 0: "1E6"
};

enum class FormatKind : int { Result = 0, XAxisLabel = 1, YAxisLabel = 2 };

// Longest text FormatNumber writes, terminating zero included.
constexpr std::size_t kNumberTextSize = 64;

// Writes the text for v into buffer (zero-terminated, at most size bytes).
// Results follow `format`; axis labels derive their form from the range of
// that axis in `axes`. Independent of the process locale.
void FormatNumber(char* buffer, std::size_t size, double v, FormatKind kind,
                  const NumberFormat& format, const Axes& axes);

std::string FormatNumber(double v, FormatKind kind, const NumberFormat& format, const Axes& axes);

}  // namespace plotvane
