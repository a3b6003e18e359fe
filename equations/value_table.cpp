#include "equations/value_table.h"

#include <cmath>
#include <vector>

#include "language/evaluator.h"
#include "language/formula_text.h"
#include "language/statement_tree.h"
#include "resources/windows1252.h"

namespace plotvane {
namespace {

// The longest head, in characters: a long formula ends in "...".
constexpr std::size_t kHeadLength = 24;

double Shown(double v) { return std::isfinite(v) ? v : kNotDefined; }

int& ColumnsOf(TableColumns& columns, CurveKind kind) { return columns.ofKind[static_cast<std::size_t>(kind)]; }

void RunEntry(Session& session, int entry) {
  LanguageState& language = session.language;
  const CurveTable& table = session.equations.curves;
  RunStatements(language.code, table.start[entry], table.start[entry + 1], language.letters, language.results);
}

// The kind of curve a statement of `letter` gives, if any.
bool KindOfStatement(int letter, CurveKind& kind) {
  for (const CurveKind k : kCurveKinds) {
    if (RulesOf(k).ValueLetter() == letter) {
      kind = k;
      return true;
    }
  }
  return false;
}

// The curves of entry e in the order they were written, with their
// formulas: its curve statements read back to front.
void AddEntryColumns(Session& session, int e, TableColumns& out) {
  const StatementResults& results = session.language.results;
  const CurveTable& table = session.equations.curves;
  RunEntry(session, e);
  StatementTree tree;
  if (!ReadStatementTree(session.language.code, table.start[e], table.start[e + 1], tree)) tree.statements.clear();
  const char separator = session.settings.numberFormat.pointSeparator ? '.' : ',';
  std::vector<TableColumn> ran;  // in the order the statements run
  std::array<int, kCurveKinds.size()> seen{};
  for (const TreeStatement& s : tree.statements) {
    CurveKind kind;
    if (!KindOfStatement(s.letter, kind)) continue;
    int& j = seen[static_cast<std::size_t>(kind)];
    if (j >= RulesOf(kind).CountIn(results)) continue;  // beyond the full list
    ran.push_back({e, j++, kind, 0, Utf8FromWindows1252(Shortened(StatementText(tree, s, separator), kHeadLength))});
  }
  for (auto c = ran.rbegin(); c != ran.rend() && out.count < kMaxTableColumns; ++c) {
    c->number = ++ColumnsOf(out, c->kind);
    out.columns[out.count++] = *c;
  }
}

}  // namespace

TableColumns ValueTableColumns(Session& session) {
  TableColumns out;
  const double savedY = session.language.letters.values[kLetterY];
  for (int e = 0; e < session.equations.curves.count; ++e) AddEntryColumns(session, e, out);
  session.language.letters.values[kLetterY] = savedY;
  return out;
}

void ValueTableRow(Session& session, const TableColumns& columns, double t, double* values) {
  LetterTable& letters = session.language.letters;
  const StatementResults& results = session.language.results;
  const double savedY = letters.values[kLetterY];
  for (int first = 0; first < columns.count;) {
    const int entry = columns.columns[first].entry;
    int end = first;
    while (end < columns.count && columns.columns[end].entry == entry) ++end;
    // One run of the entry per kind, with the kind's argument at t: the
    // y-curves at x = t, then the x-curves at y = t.
    for (const CurveKind kind : kCurveKinds) {
      bool any = false;
      for (int i = first; i < end; ++i) any |= columns.columns[i].kind == kind;
      if (!any) continue;
      letters.values[RulesOf(kind).ArgumentLetter()] = t;
      RunEntry(session, entry);
      for (int i = first; i < end; ++i) {
        if (columns.columns[i].kind == kind) values[i] = Shown(ValueIn(results, columns.columns[i].Of()));
      }
    }
    first = end;
  }
  letters.values[kLetterY] = savedY;
}

std::string TableColumnHead(const TableColumns& columns, int i) { return columns.columns[i].formula; }

}  // namespace plotvane
