/*
 * Finds out which curves each entry yields by running it, then fills table rows by running the
 * entries again at each argument. The runs share the session's letters and StatementResults, so
 * results must be copied out before the next run. ValueTableRow walks the columns in the order
 * ValueTableColumns made them, with an entry's y-curves before its x-curves, and both put the
 * letter y back at the end.
 */
#include "equations/value_table.h"

#include <cmath>
#include <limits>

#include "language/evaluator.h"

namespace plotvane {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

double Shown(double v) { return std::isfinite(v) ? v : kNoValue; }

void RunEntry(Session& session, int entry) {
  LanguageState& language = session.language;
  const CurveTable& table = session.equations.curves;
  RunStatements(language.code, table.start[entry], table.start[entry + 1], language.letters, language.results);
}

}  // namespace

TableColumns ValueTableColumns(Session& session) {
  TableColumns out;
  const StatementResults& results = session.language.results;
  const double savedY = session.language.letters.values[kLetterY];
  for (int e = 0; e < session.equations.curves.count; ++e) {
    RunEntry(session, e);
    // The counts are those of the run just made. Numbers go on across entries: two y-curves in the
    // first entry and one in the second get 1, 2 and 3.
    for (int j = 0; j < results.yCount && out.count < kMaxTableColumns; ++j)
      out.columns[out.count++] = {e, j, false, ++out.yCurves};
    for (int j = 0; j < results.xCount && out.count < kMaxTableColumns; ++j)
      out.columns[out.count++] = {e, j, true, ++out.xCurves};
  }
  session.language.letters.values[kLetterY] = savedY;
  return out;
}

void ValueTableRow(Session& session, const TableColumns& columns, double t, double* values) {
  LetterTable& letters = session.language.letters;
  const StatementResults& results = session.language.results;
  const double savedY = letters.values[kLetterY];
  int i = 0;
  while (i < columns.count) {
    const int entry = columns.columns[i].entry;
    // The entry's y-curves at x = t, then its x-curves at y = t.
    letters.values[kLetterX] = t;
    RunEntry(session, entry);
    for (; i < columns.count && columns.columns[i].entry == entry && !columns.columns[i].xCurve; ++i) {
      const int j = columns.columns[i].curve;
      // A run may yield fewer curves than when the columns were made; the check keeps an old
      // result out of the row.
      values[i] = j < results.yCount ? Shown(results.y[j]) : kNoValue;
    }
    // Still the same entry, so the loop above stopped at an x-curve. Only then is a second run
    // needed, now with y = t.
    if (i < columns.count && columns.columns[i].entry == entry) {
      letters.values[kLetterY] = t;
      RunEntry(session, entry);
      for (; i < columns.count && columns.columns[i].entry == entry; ++i) {
        const int j = columns.columns[i].curve;
        values[i] = j < results.xCount ? Shown(results.x[j]) : kNoValue;
      }
    }
  }
  letters.values[kLetterY] = savedY;
}

std::string TableColumnHead(const TableColumns& columns, int i) {
  const TableColumn& c = columns.columns[i];
  if (c.xCurve) return columns.xCurves == 1 ? "x(y)" : "x" + std::to_string(c.number) + "(y)";
  return columns.yCurves == 1 ? "y" : "y" + std::to_string(c.number);
}

}  // namespace plotvane
