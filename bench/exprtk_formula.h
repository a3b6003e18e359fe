// One formula compiled by ExprTk, with x a variable and a and b constants.
// Built only for the benchmarks, and only when the ExprTk header is there.
#pragma once

#include <memory>
#include <string>

namespace plotvane_bench {

class ExprTkFormula {
 public:
  // Whether this build has ExprTk at all.
  static bool Available();

  explicit ExprTkFormula(const char* text);
  ~ExprTkFormula();

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  double Evaluate(double x);

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
  std::string problem_;
};

}  // namespace plotvane_bench
