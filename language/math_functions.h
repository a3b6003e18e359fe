// What every operation of the language yields, including at the edges of
// its domain. Nothing here traps or reports: results are IEEE values.
#pragma once

#include <cstdint>

#include "graph/axes.h"

namespace plotvane {

// b ^ e: integer exponents in the 16-bit range by repeated squaring,
// others as 2^(e * log2 b) in extended precision.
long double Power(long double b, long double e);

// The one-operand operations, opcodes 12..35 (negation, square and the
// function keywords).
long double ApplyFunction(std::uint8_t opcode, long double operand);

// Round to nearest, ties to even; outside the 16-bit range or NaN gives
// 32767 or -32768 by the sign bit of f.
std::int16_t RoundToInt16(float f);

enum class ValueClass : int {
  Inside = 0,
  Below = 1,
  Above = 2,
  MinusInfinity = 5,
  PlusInfinity = 6,
  Undefined = 7,
};

ValueClass ClassifyValue(double v, double from, double to);
inline ValueClass ClassifyX(double v, const Axes& axes) { return ClassifyValue(v, axes.xFrom, axes.xTo); }
inline ValueClass ClassifyY(double v, const Axes& axes) { return ClassifyValue(v, axes.yFrom, axes.yTo); }
// Infinite or not defined: the classes callers treat as special values.
inline bool IsSpecial(ValueClass c) { return static_cast<int>(c) > 3; }

}  // namespace plotvane
