// The table of values: x, and the value of every curve of the curve table
// at that x (for an x-curve, its x at y = that number).
#pragma once

#include <array>
#include <string>

#include "equations/session.h"

namespace plotvane {

// The code area holds at most this many statements of x or y.
constexpr int kMaxTableColumns = kCodeAreaSize / 4;

struct TableColumn {
  int entry = 0;       // the curve entry, in table order
  int curve = 0;       // the y-curve (or x-curve) of that entry, in the order it runs
  bool xCurve = false;  // x as a function of y
  int number = 0;      // its number among all curves of its kind, from 1
};

struct TableColumns {
  std::array<TableColumn, kMaxTableColumns> columns{};
  int count = 0;
  int yCurves = 0;
  int xCurves = 0;
};

// The columns of the curve table now: for each entry its y-curves, then
// its x-curves.
TableColumns ValueTableColumns(Session& session);

// The values of one row at `t` (x for the y-curves, y for the x-curves),
// one per column; a curve without a value there (not defined, infinite)
// gives NaN, which the table shows as an empty cell. Each entry runs on
// its own, as the graph draws it.
void ValueTableRow(Session& session, const TableColumns& columns, double t, double* values);

// The head of a column: "y", or "y2" when there are several y-curves; for
// an x-curve "x(y)" or "x2(y)".
std::string TableColumnHead(const TableColumns& columns, int i);

}  // namespace plotvane
