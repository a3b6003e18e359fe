// A range of statements compiled into x86-64 machine code that runs it for
// many values of the argument letter, one run after the other. The
// intermediates stay in the 80-bit registers of the floating-point unit and
// the library functions are called where the evaluator calls them, so every
// value comes out as RunStatements computes it.
#pragma once

#include <cstddef>
#include <memory>

#include "language/code_pages.h"
#include "language/statement_tree.h"

namespace plotvane {

// Arguments of the compiled loop: before run i, letters[argumentLetter] :=
// arguments[i]; the statements store into letters, xList and yList as
// RunStatements does, except that the first `width` values of the traced
// list go to out + i * width instead (NaN beyond its count): the caller
// copies the last row to the list.
using X87Loop = void (*)(double* letters, const double* arguments, std::size_t n, double* out, double* xList,
                         double* yList);
// One run: letters[argumentLetter] := argument, then the statements.
using X87Once = void (*)(double* letters, double argument, double* xList, double* yList);

class X87Program {
 public:
  ~X87Program();
  X87Program(const X87Program&) = delete;
  X87Program& operator=(const X87Program&) = delete;

  // Null where the compiler declines: an expression too deep for the eight
  // registers, or a machine other than x86-64. The code is written into a
  // block of `pages`, which gets it back when the program ends.
  static std::unique_ptr<X87Program> Compile(const StatementTree& tree, int argumentLetter, bool tracesY, int width,
                                             std::shared_ptr<CodePages> pages);

  // Whether this build makes machine code at all.
  static bool Available();

  X87Loop loop() const { return loop_; }
  X87Once once() const { return once_; }

 private:
  X87Program(std::shared_ptr<CodePages> pages, CodePages::Block block, X87Loop loop, X87Once once)
      : pages_(std::move(pages)), block_(block), loop_(loop), once_(once) {}

  std::shared_ptr<CodePages> pages_;
  CodePages::Block block_;
  X87Loop loop_;
  X87Once once_;
};

}  // namespace plotvane
