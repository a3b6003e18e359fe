// One formula entered as the user enters it, kept as the curve entry the
// graph would run.
#pragma once

#include <memory>
#include <string>

#include "equations/analysis.h"
#include "language/plain_user_interface.h"
#include "language/statement_batch.h"

namespace plotvane_bench {

class CompiledFormula {
 public:
  // Types `text` into equation field 1 and presses Enter. On success the
  // curve table holds one entry with exactly one y-statement (and maybe
  // definitions of letters it reads).
  explicit CompiledFormula(const std::string& text);

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // The value of the y-statement for this x through RunStatements.
  double Interpret(double x) {
    plotvane::LanguageState& language = session_->language;
    language.letters.values[plotvane::kLetterX] = x;
    plotvane::RunStatements(language.code, start_, end_, language.letters, language.results);
    return language.results.y[0];
  }

  // The same through the entry's compiled program, one x at a time, as the
  // loops that need one value at a time run it.
  double Evaluate(double x) {
    plotvane::LanguageState& language = session_->language;
    program_->RunOnce(language.letters, language.results, x);
    return language.results.y[0];
  }

  // n values at once into ys, as the tracing runs a sweep's samples.
  void Batch(const double* xs, int n, double* ys) {
    plotvane::LanguageState& language = session_->language;
    program_->Run(language.letters, language.results, xs, n, ys);
  }
  // Whether the program is machine code rather than a portable form.
  bool MachineCode() const { return program_ && program_->form() == plotvane::BatchForm::Fastest; }

 private:
  std::unique_ptr<plotvane::Session> session_;
  plotvane::PlainUserInterface ui_;
  int start_ = 0;
  int end_ = 0;
  std::shared_ptr<const plotvane::StatementProgram> program_;
  std::string problem_;
};

}  // namespace plotvane_bench
