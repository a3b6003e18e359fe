// The kept curves: one entry per successful analysis, its code in the code
// area, with a color, a frozen flag and whether its derivative is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "language/expression_code.h"
#include "language/shared_types.h"

namespace plotvane {

constexpr int kMaxCurveEntries = 57;
// An analysis refuses to start a new entry once this many remain.
constexpr int kMaxFrozenEntries = 55;

using EntryTexts = std::array<std::string, 2>;

struct CurveTable {
  int count = 0;
  // Entry i occupies the code from start[i] to start[i + 1].
  std::array<std::uint16_t, kMaxCurveEntries + 1> start{};
  std::array<std::int8_t, kMaxCurveEntries> color{};
  std::array<std::int8_t, kMaxCurveEntries> frozen{};
  std::array<std::int8_t, kMaxCurveEntries> derivative{};
  // The texts of the two equation fields that made each entry: what a
  // lesson keeps, so that reading it makes every entry again as Enter did.
  std::array<EntryTexts, kMaxCurveEntries> typed{};
  int runStart = 0;  // where the code of the analysis now running begins

  int End() const { return start[count]; }
  void Clear() {
    count = 0;
    start.fill(0);
    color.fill(0);
    frozen.fill(0);
    derivative.fill(0);
    typed.fill({});
    runStart = 0;
  }
  // Removes entry i, moving the code and flags of the following entries down.
  void Remove(int i, CodeArea& code);
  // Removes every entry that is not frozen, keeping the order of the rest.
  void RemoveUnfrozen(CodeArea& code);
};

// The statements of every entry, run as one, for curve `curve` of them.
inline CurveRun WholeTableRun(const CurveTable& table, int curve = 0) {
  return CurveRun{{table.start[0], table.End()}, curve};
}
// The statements of entry i alone.
inline CurveRun EntryRun(const CurveTable& table, int i, int curve = 0) {
  return CurveRun{{table.start[i], table.start[i + 1]}, curve};
}

}  // namespace plotvane
