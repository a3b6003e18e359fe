// The 58 letters of the equation language and their program-wide table.
#pragma once

#include <array>
#include <cstdint>

namespace plotvane {

constexpr int kLetterCount = 58;
constexpr int kLetterE = 4;
constexpr int kLetterX = 23;
constexpr int kLetterY = 24;
constexpr int kNotALetter = -1;
constexpr double kPresetE = 2.718281828459045;

// Bits of a letter's flag byte.
enum LetterFlagBits : std::uint8_t {
  kFlagRemembered = 0x01,  // a constant kept from an earlier input (or the preset of e)
  kFlagGivenNow = 0x02,    // given a constant value by the current input
  kFlagUsesX = 0x04,       // depends on x; for x and y: referenced in the current input
  kFlagYCurve = 0x08,      // y only: y is a function of x in the current input
  kFlagUsesY = 0x10,       // depends on y
  kFlagDefinedHere = 0x20, // stands left of an equal sign in the current input
};

// Letter index of a Windows-1252 byte, or kNotALetter.
int LetterIndex(unsigned char c);

// Lower-case display character of a letter index (0..57).
unsigned char LetterDisplayChar(int index);

struct LetterTable {
  std::array<double, kLetterCount> values{};
  std::array<std::uint8_t, kLetterCount> flags{};

  // The state at start-up: everything undefined except the preset of e.
  void Reset() {
    values.fill(0.0);
    flags.fill(0);
    values[kLetterE] = kPresetE;
    flags[kLetterE] = kFlagRemembered;
  }
};

}  // namespace plotvane
