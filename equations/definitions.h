// Definitions of the form letter = expression: remembered constants,
// letters that depend on x or y, y-curves and x-curves, and the deferring
// of definitions whose letters are not computed yet.
#pragma once

#include "language/compiler.h"
#include "language/evaluator.h"

namespace plotvane {

class DefinitionRule final : public DefinitionHandler {
 public:
  DefinitionRule(StatementResults& results, int& yAssignCount)
      : results_(results), yAssignCount_(yAssignCount) {}

  // The piece [start, end) whose rightmost equal sign stands at equalSign.
  CompileResult Define(Compiler& compiler, int start, int end, int equalSign) override;

 private:
  StatementResults& results_;
  int& yAssignCount_;
};

}  // namespace plotvane
