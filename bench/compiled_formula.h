// One formula entered as the user enters it, kept as the curve entry the
// graph would run.
#pragma once

#include <memory>
#include <string>

#include "equations/analysis.h"
#include "language/plain_user_interface.h"

namespace plotvane_bench {

class CompiledFormula {
 public:
  // Types `text` into equation field 1 and presses Enter. On success the
  // curve table holds one entry with exactly one y-statement.
  explicit CompiledFormula(const std::string& text);

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // The value of the y-statement for this x, as plotting computes it.
  double Evaluate(double x) {
    plotvane::LanguageState& language = session_->language;
    language.letters.values[plotvane::kLetterX] = x;
    plotvane::RunStatements(language.code, start_, end_, language.letters, language.results);
    return language.results.y[0];
  }

 private:
  std::unique_ptr<plotvane::Session> session_;
  plotvane::PlainUserInterface ui_;
  int start_ = 0;
  int end_ = 0;
  std::string problem_;
};

}  // namespace plotvane_bench
