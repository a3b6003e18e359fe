#include "bench/compiled_formula.h"

namespace plotvane_bench {

using namespace plotvane;

CompiledFormula::CompiledFormula(const std::string& text) : session_(std::make_unique<Session>()) {
  ui_.Plain(kEquationField1).Type(text);
  ProcessEnter(*session_, ui_);
  const LanguageState& language = session_->language;
  const CurveTable& curves = session_->equations.curves;
  if (language.error.code != 0) {
    problem_ = "input error " + std::to_string(language.error.code);
    return;
  }
  if (curves.count != 1) {
    problem_ = std::to_string(curves.count) + " curve entries";
    return;
  }
  start_ = curves.start[0];
  end_ = curves.start[1];
  // One statement: header, letter y, then a single expression up to the end.
  int position = start_ + kStatementHeaderSize;
  if (language.code.bytes[start_] != kOpStatement || language.code.bytes[start_ + 1] != kLetterY) {
    problem_ = "the entry does not start with a y-statement";
    return;
  }
  plotvane::Evaluate(language.code, position, language.letters.values.data());
  if (position != end_) problem_ = "the entry holds more than one statement";
  program_ = session_->language.programs.Find(language.code, start_, end_, BatchArgument::X, 1);
}

}  // namespace plotvane_bench
