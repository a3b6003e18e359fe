// The program-wide state of the expression language.
#pragma once

#include "language/compiler.h"
#include "language/evaluator.h"
#include "language/expression_code.h"
#include "language/input_errors.h"
#include "language/letters.h"
#include "language/program_cache.h"

namespace plotvane {

struct LanguageState {
  LetterTable letters;
  CodeArea code;
  StatementResults results;
  AnalysisMode mode = AnalysisMode::Undecided;
  ErrorState error;
  ProgramCache programs;  // the compiled ranges of `code`

  LanguageState() { letters.Reset(); }
};

}  // namespace plotvane
