#include "equations/value_table.h"

#include <cmath>

#include "language/evaluator.h"

namespace plotvane {
namespace {

double Shown(double v) { return std::isfinite(v) ? v : kNotDefined; }

int& ColumnsOf(TableColumns& columns, CurveKind kind) { return columns.ofKind[static_cast<std::size_t>(kind)]; }
int ColumnsOf(const TableColumns& columns, CurveKind kind) { return columns.ofKind[static_cast<std::size_t>(kind)]; }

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
    for (const CurveKind kind : kCurveKinds) {
      const int count = RulesOf(kind).CountIn(results);
      for (int j = 0; j < count && out.count < kMaxTableColumns; ++j) {
        out.columns[out.count++] = {e, j, kind, ++ColumnsOf(out, kind)};
      }
    }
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
    const auto entryGoesOn = [&] { return i < columns.count && columns.columns[i].entry == entry; };
    // One run of the entry per kind, with the kind's argument at t: the
    // y-curves at x = t, then the x-curves at y = t.
    for (const CurveKind kind : kCurveKinds) {
      if (!entryGoesOn()) break;
      const CurveKindRules& rules = RulesOf(kind);
      letters.values[rules.ArgumentLetter()] = t;
      RunEntry(session, entry);
      for (; entryGoesOn() && columns.columns[i].kind == kind; ++i) {
        values[i] = Shown(ValueIn(results, columns.columns[i].Of()));
      }
    }
  }
  letters.values[kLetterY] = savedY;
}

std::string TableColumnHead(const TableColumns& columns, int i) {
  const TableColumn& c = columns.columns[i];
  const bool several = ColumnsOf(columns, c.kind) > 1;
  switch (c.kind) {
    case CurveKind::FunctionOfX: return several ? "y" + std::to_string(c.number) : "y";
    case CurveKind::FunctionOfY: return several ? "x" + std::to_string(c.number) + "(y)" : "x(y)";
  }
  return "";
}

}  // namespace plotvane
