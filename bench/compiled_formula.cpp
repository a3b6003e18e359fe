/*
 * Enters a formula into a session of its own and keeps the entry's code range and compiled
 * program; the first check that fails sets problem_ and leaves program_ null, so ok() must hold
 * before Evaluate or Batch is called.
 */
#include "bench/compiled_formula.h"

#include "equations/curve_kind.h"

namespace plotvane_bench {

using namespace plotvane;

CompiledFormula::CompiledFormula(const std::string& text) : session_(std::make_unique<Session>()) {
  ui_.Plain(kEquationField1).Type(text);
  ProcessEnter(*session_, ui_);
  LanguageState& language = session_->language;
  const CurveTable& curves = session_->equations.curves;
  if (language.error.code != 0) {
    problem_ = "input error " + std::to_string(language.error.code);
    return;
  }
  if (curves.count != 1) {
    problem_ = std::to_string(curves.count) + " curve entries";
    return;
  }
  // The start after the last entry marks its end, so start[1] is valid with a single entry.
  start_ = curves.start[0];
  end_ = curves.start[1];
  // One y-statement; others may only define letters for it.
  RunStatements(language.code, start_, end_, language.letters, language.results);
  const StatementResults& r = language.results;
  // The counts exist only after the run above; the second one rules out a curve of another kind
  // beside the y-curve.
  if (RulesOf(CurveKind::FunctionOfX).CountIn(r) != 1 || CurvesIn(r) != 1) {
    problem_ = "the entry does not make exactly one y-curve";
    return;
  }
  program_ = language.programs.Find(language.code, start_, end_, BatchArgument::X, 1);
}

}  // namespace plotvane_bench
