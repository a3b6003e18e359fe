// The compiled form of expressions: prefix byte code in one fixed code area.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace plotvane {

enum Opcode : std::uint8_t {
  kOpInvalid = 0,
  kOpStatement = 1,  // statement header: 1, letter index, expression
  kOpConstant = 2,   // followed by 8 bytes of a little-endian double
  kOpLetter = 3,     // followed by a letter index
  kOpAdd = 4,
  kOpSubtract = 5,
  kOpMultiply = 6,
  kOpDivide = 7,
  kOpPower = 8,
  kOpPi = 11,
  kOpNegate = 12,
  kOpSquare = 13,
  kOpFirstFunction = 14,  // 14..35: function keyword index + 11
  kOpSqrt = 14,
  kOpSquareRoot = 15,
  kOpRound = 16,
  kOpRound2 = 17,
  kOpMagnitude = 18,
  kOpAbs = 19,
  kOpLn = 20,
  kOpLg = 21,
  kOpLog = 22,
  kOpExp = 23,
  kOpAntilog = 24,
  kOpSin = 25,
  kOpCos = 26,
  kOpTan = 27,
  kOpCot = 28,
  kOpArcsin = 29,
  kOpArccos = 30,
  kOpArctan = 31,
  kOpSinh = 32,
  kOpCosh = 33,
  kOpTanh = 34,
  kOpLine = 35,
  kOpLastFunction = 35,
  kOpcodeCount = 36,
};

constexpr int kCodeAreaSize = 2000;
// The compiler refuses to go on once more than this many bytes are in use;
// no step writes more than 11 bytes between two checks.
constexpr int kCodeAreaLimit = 1988;
constexpr int kConstantSize = 9;    // opcode and double
constexpr int kStatementHeaderSize = 2;

struct CodeArea {
  std::array<std::uint8_t, kCodeAreaSize> bytes{};
  int position = 0;  // where the compiler writes next

  void WriteByte(std::uint8_t b) { bytes[position++] = b; }
  void WriteConstant(double v) {
    bytes[position] = kOpConstant;
    std::memcpy(&bytes[position + 1], &v, sizeof v);
    position += kConstantSize;
  }
  double ConstantAt(int at) const {
    double v;
    std::memcpy(&v, &bytes[at + 1], sizeof v);
    return v;
  }
  bool IsConstantAt(int at, double v) const {
    return bytes[at] == kOpConstant && ConstantAt(at) == v;
  }
  // Moves the code from `from` up to `position` by `delta` bytes (negative: down).
  void Shift(int from, int delta) {
    std::memmove(&bytes[from + delta], &bytes[from], position - from);
    position += delta;
  }
};

static_assert(sizeof(double) == 8, "the code area stores IEEE doubles");

}  // namespace plotvane
