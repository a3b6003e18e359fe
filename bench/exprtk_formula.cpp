/*
 * Compiles a formula text once in the constructor, so that each Evaluate only stores x and reruns
 * the parsed expression. Without the ExprTk header the same members are stubs, and problem() is
 * set from the start.
 */
#include "bench/exprtk_formula.h"

#include "bench/formulas.h"

#ifdef PLOTVANE_HAVE_EXPRTK
// Features the formulas do not use, left out to shorten the build.
#define exprtk_disable_string_capabilities
#define exprtk_disable_rtl_io_file
#define exprtk_disable_rtl_vecops
#include "exprtk.hpp"
#endif

namespace plotvane_bench {

#ifdef PLOTVANE_HAVE_EXPRTK

struct ExprTkFormula::Compiled {
  // ExprTk binds the variable by reference, so this must keep its address while the expression
  // lives.
  double x = 0;
  exprtk::symbol_table<double> symbols;
  exprtk::expression<double> expression;
};

bool ExprTkFormula::Available() { return true; }

ExprTkFormula::ExprTkFormula(const char* text) : compiled_(std::make_unique<Compiled>()) {
  compiled_->symbols.add_variable("x", compiled_->x);
  compiled_->symbols.add_constant("a", kSlope);
  compiled_->symbols.add_constant("b", kIntercept);
  compiled_->expression.register_symbol_table(compiled_->symbols);
  exprtk::parser<double> parser;
  if (!parser.compile(text, compiled_->expression)) problem_ = "ExprTk: " + parser.error();
}

double ExprTkFormula::Evaluate(double x) {
  compiled_->x = x;
  return compiled_->expression.value();
}

#else

struct ExprTkFormula::Compiled {};

bool ExprTkFormula::Available() { return false; }

ExprTkFormula::ExprTkFormula(const char*) : problem_("ExprTk is not in this build") {}

double ExprTkFormula::Evaluate(double) { return 0; }

#endif

// Defaulted here, where Compiled is complete, as unique_ptr needs to delete it.
ExprTkFormula::~ExprTkFormula() = default;

}  // namespace plotvane_bench
