// A range of statements run for many values of x (or of y) at once. By
// definition this is n runs of RunStatements in order: the same values bit
// for bit, the letters and the lists left as after the last run. A range is
// compiled into machine code where the machine allows it, otherwise it runs
// in a portable form, and code that neither takes runs through RunStatements.
#pragma once

#include <memory>

#include "language/code_pages.h"
#include "language/evaluator.h"
#include "language/statement_tree.h"

namespace plotvane {

class X87Program;
using X87Once = void (*)(double* letters, double argument, double* xList, double* yList);

// What sets the argument and which list is traced: y-values over x (the
// y-curves) or x-values over y (the x-curves).
enum class BatchArgument { X, Y };

// How a program runs its batches; tests pin the slower forms.
enum class BatchForm {
  Fastest,          // machine code where possible, then the portable form
  Portable,         // the expressions applied to a block of arguments at once
  RunByRun,         // RunStatements once per argument
};

class StatementProgram {
 public:
  // Machine code is written into a block of `pages`.
  StatementProgram(const CodeArea& code, int start, int end, BatchArgument argument, int width,
                   BatchForm form = BatchForm::Fastest,
                   std::shared_ptr<CodePages> pages = std::make_shared<CodePages>());
  ~StatementProgram();
  StatementProgram(const StatementProgram&) = delete;
  StatementProgram& operator=(const StatementProgram&) = delete;

  // n runs with the argument letter set to arguments[i] before run i; out
  // receives `width` values of the traced list per run (NaN past its count).
  void Run(LetterTable& letters, StatementResults& results, const double* arguments, int n, double* out) const;

  // One run, for the loops that need one value at a time.
  void RunOnce(LetterTable& letters, StatementResults& results, double argument) const {
    if (once_ == nullptr) return RunOnceWithoutMachineCode(letters, results, argument);
    once_(letters.values.data(), argument, results.x.data(), results.y.data());
    results.xCount = xCount_;
    results.yCount = yCount_;
    ++results.runs;
  }

  // Whether a run's values depend on its argument alone, so that values may
  // be computed ahead of the order in which a caller asks for them.
  bool DependsOnArgumentOnly() const { return read_ && tree_.dependsOnArgumentOnly; }
  BatchForm form() const { return form_; }
  int width() const { return width_; }

 private:
  void RunPortable(LetterTable& letters, StatementResults& results, const double* arguments, int n,
                   double* out) const;
  void RunOnceWithoutMachineCode(LetterTable& letters, StatementResults& results, double argument) const;
  void RunEach(LetterTable& letters, StatementResults& results, const double* arguments, int n,
               double* out) const;

  const CodeArea& code_;
  int start_, end_;
  int argumentLetter_;
  bool tracesY_;
  int width_;
  StatementTree tree_;
  bool read_;  // the code is what the compiler writes
  int xCount_ = 0, yCount_ = 0;
  std::unique_ptr<X87Program> machineCode_;
  X87Once once_ = nullptr;
  BatchForm form_;
};

}  // namespace plotvane
