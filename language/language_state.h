// The program-wide state of the expression language.
#pragma once

#include "language/compiler.h"
#include "language/evaluator.h"
#include "language/expression_code.h"
#include "language/input_errors.h"
#include "language/letters.h"
#include "language/program_cache.h"
#include "language/shared_types.h"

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

// Runs `statements` with the letters as they are, into the result lists.
inline void RunStatements(LanguageState& language, const StatementRange& statements) {
  RunStatements(language.code, statements.start, statements.end, language.letters, language.results);
}

}  // namespace plotvane
