// The size of the printed square: how a typed size is read and bounded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "printing/print_state.h"

namespace plotvane {

constexpr std::uint16_t kMinimumPrintSize = 10;  // millimetres
// The size dialog's field takes this many characters.
constexpr int kPrintSizeFieldLength = 10;

// A C "%u" read that does not depend on the user's locale: blanks, an
// optional sign (a minus negates modulo 2^32) and decimal digits; text
// after the digits is ignored. Nothing when no digit follows.
std::optional<std::uint32_t> ScanCUnsigned(std::string_view text);

// The size as the dialog shows it ("%u").
std::string PrintSizeText(std::uint16_t size);

// 0, or above `maximum` (compared as signed 16-bit numbers, as the size
// always was), gives the maximum; then below 10 gives 10. While no printer
// has told its maximum (0) only the lower bound applies and 0 stays 0, the
// largest: the job bounds the size again once it knows the printer.
std::uint16_t BoundPrintSize(std::uint16_t size, std::uint16_t maximum);

// OK of the size dialog with the field's text: a text of 1 to 19
// characters that reads as a number sets the size (cut to 16 bits), and
// the size is bounded; an empty or longer text changes nothing.
void EnterPrintSize(PrintState& print, std::string_view fieldText);

}  // namespace plotvane
