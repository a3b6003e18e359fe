// The table of values: x, and the value of every curve of the curve table
// at that x (for an x-curve, its x at y = that number).
#pragma once

#include <array>
#include <string>

#include "equations/curve_kind.h"
#include "equations/session.h"

namespace plotvane {

// The code area holds at most this many statements of x or y.
constexpr int kMaxTableColumns = kCodeAreaSize / 4;

struct TableColumn {
  int entry = 0;  // the curve entry, in table order
  int curve = 0;  // the curve of that entry among those of its kind, in the order they run
  CurveKind kind = CurveKind::FunctionOfX;
  int number = 0;  // its number among all curves of its kind, from 1
  std::string formula;  // "y = 3 * x + 300", shortened where long

  Curve Of() const { return {kind, entry, curve}; }
};

struct TableColumns {
  std::array<TableColumn, kMaxTableColumns> columns{};
  int count = 0;
  std::array<int, kCurveKinds.size()> ofKind{};  // how many columns of each kind
};

// The columns of the curve table now, in the order the curves were
// written: the entries in table order, each entry's curves as they stand
// in its fields (its statements run in the opposite order).
TableColumns ValueTableColumns(Session& session);

// The values of one row at `t` (x for the y-curves, y for the x-curves),
// one per column; a curve without a value there (not defined, infinite)
// gives NaN, which the table shows as an empty cell. Each entry runs on
// its own, as the graph draws it.
void ValueTableRow(Session& session, const TableColumns& columns, double t, double* values);

// The head of a column: the curve's formula (UTF-8), which tells the
// curves of one color apart.
std::string TableColumnHead(const TableColumns& columns, int i);

}  // namespace plotvane
