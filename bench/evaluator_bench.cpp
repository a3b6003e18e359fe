// How fast the compiled statements of a curve run over the 1000 x values of
// one sweep across the default x range: one value at a time (the compiled
// program, and RunStatements as it interprets the code), all of them in one
// batch, against muparser (a and b as constants, and as variables), ExprTk
// and the same formula written in C++: one value at a time, as a loop over
// an array that the compiler may vectorize, and as that loop computing in
// the program's own arithmetic (long double intermediates), which is the
// fastest exact form the compiler makes. Six formulas make the
// classic ratios, twelve school formulas the "school" ones. Every value a
// timed loop computes is kept from being optimised away.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/compiled_formula.h"
#include "bench/exprtk_formula.h"
#include "bench/formulas.h"
#include "bench/school_formulas.h"
#include "bench/time_collecting_reporter.h"

namespace plotvane_bench {
namespace {

constexpr int kValueCount = 1000;
constexpr double kFrom = -10.0;
constexpr double kTo = 10.0;
const char* const kAllocationCounter = "allocs";

std::vector<double> SweepValues() {
  std::vector<double> xs(kValueCount);
  for (int i = 0; i < kValueCount; ++i) xs[i] = kFrom + (kTo - kFrom) * i / (kValueCount - 1);
  return xs;
}

std::string BenchmarkName(const char* kind, const char* formula) {
  return std::string(kind) + "/" + formula;
}

// muparser with x a variable of the caller; a and b are constants, which
// muparser folds as we do, or variables.
class MuparserFormula {
 public:
  MuparserFormula(const char* text, bool constants) {
    try {
      parser_.DefineVar("x", &x_);
      if (constants) {
        parser_.DefineConst("a", kSlope);
        parser_.DefineConst("b", kIntercept);
      } else {
        parser_.DefineVar("a", &a_);
        parser_.DefineVar("b", &b_);
      }
      parser_.SetExpr(text);
      parser_.Eval();  // parses now, so the timed loop only evaluates
    } catch (const mu::Parser::exception_type& e) {
      problem_ = e.GetMsg();
    }
  }
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  double Evaluate(double x) {
    x_ = x;
    return parser_.Eval();
  }

 private:
  mu::Parser parser_;
  double x_ = 0;
  double a_ = kSlope;
  double b_ = kIntercept;
  std::string problem_;
};

struct MuparserConstants : MuparserFormula {
  explicit MuparserConstants(const char* text) : MuparserFormula(text, true) {}
};
struct MuparserVariables : MuparserFormula {
  explicit MuparserVariables(const char* text) : MuparserFormula(text, false) {}
};
// The compiled program of the entry, one x at a time.
struct OursPerPoint : CompiledFormula {
  using CompiledFormula::CompiledFormula;
};
// RunStatements over the entry's code, one x at a time.
struct OursInterpreted : CompiledFormula {
  using CompiledFormula::CompiledFormula;
  double Evaluate(double x) { return Interpret(x); }
};

void Finish(benchmark::State& state, const char* label, std::size_t values, long allocations) {
  const double evaluations = static_cast<double>(state.iterations()) * static_cast<double>(values);
  state.SetItemsProcessed(static_cast<std::int64_t>(evaluations));
  state.counters["time/eval"] =
      benchmark::Counter(evaluations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters[kAllocationCounter] = static_cast<double>(allocations);
  state.SetLabel(label);
}

// One sweep over the x values per iteration, one value at a time, through
// `Formula` made from `text`.
template <class Formula>
void SweepBenchmark(benchmark::State& state, const std::vector<double>* xs, const char* text) {
  Formula formula(text);
  if (!formula.ok()) {
    state.SkipWithError(formula.problem().c_str());
    return;
  }
  const long before = AllocationCount();
  for (auto _ : state) {
    for (const double x : *xs) {
      double y = formula.Evaluate(x);
      benchmark::DoNotOptimize(y);
    }
    benchmark::ClobberMemory();
  }
  Finish(state, text, xs->size(), AllocationCount() - before);
}

template <class F>
void PerPointBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  SweepBenchmark<OursPerPoint>(state, xs, F::ours);
}

template <class F>
void InterpreterBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  SweepBenchmark<OursInterpreted>(state, xs, F::ours);
}

// The whole sweep as one batch; every value lands in memory the loop reads
// nothing from but the compiler must assume is read.
template <class F>
void BatchBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  CompiledFormula formula(F::ours);
  if (!formula.ok()) {
    state.SkipWithError(formula.problem().c_str());
    return;
  }
  std::vector<double> ys(xs->size());
  const long before = AllocationCount();
  for (auto _ : state) {
    formula.Batch(xs->data(), static_cast<int>(xs->size()), ys.data());
    benchmark::DoNotOptimize(ys.data());
    benchmark::ClobberMemory();
  }
  Finish(state, F::ours, xs->size(), AllocationCount() - before);
}

template <class F>
void MuparserBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  SweepBenchmark<MuparserConstants>(state, xs, F::muparser);
}

template <class F>
void MuparserVariablesBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  SweepBenchmark<MuparserVariables>(state, xs, F::muparser);
}

// ExprTk's text: the muparser one unless the formula names its own.
template <class F, class = void>
struct ExprTkText {
  static constexpr const char* text = F::muparser;
};
template <class F>
struct ExprTkText<F, std::void_t<decltype(F::exprtk)>> {
  static constexpr const char* text = F::exprtk;
};

template <class F>
void ExprTkBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  SweepBenchmark<ExprTkFormula>(state, xs, ExprTkText<F>::text);
}

template <class F>
void NativeBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  const long before = AllocationCount();
  for (auto _ : state) {
    for (const double x : *xs) {
      double y = F::template Native<double>(x);
      benchmark::DoNotOptimize(y);
    }
    benchmark::ClobberMemory();
  }
  Finish(state, F::muparser, xs->size(), AllocationCount() - before);
}

// The same C++ as a loop from an array of x into an array of y, as a
// program written for the sweep would run it: the compiler may vectorize
// the arithmetic around the library's functions.
// R is the type of the intermediates: double, or long double for the
// program's arithmetic.
template <class F, class R>
void NativeArrayBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  std::vector<double> ys(xs->size());
  const long before = AllocationCount();
  for (auto _ : state) {
    const double* x = xs->data();
    double* y = ys.data();
    const std::size_t n = xs->size();
    for (std::size_t i = 0; i < n; ++i) y[i] = static_cast<double>(F::template Native<R>(x[i]));
    benchmark::DoNotOptimize(ys.data());
    benchmark::ClobberMemory();
  }
  Finish(state, F::muparser, xs->size(), AllocationCount() - before);
}

bool SameValue(double ours, double expected) {
  if (std::isnan(expected)) return std::isnan(ours);
  if (std::isinf(expected)) return ours == expected;
  return std::fabs(ours - expected) <= 1e-12 * std::fmax(1.0, std::fabs(expected));
}

// Every way must compute the same function, or the times compare nothing.
template <class F>
bool AgreeOnSweep(const std::vector<double>& xs) {
  CompiledFormula ours(F::ours);
  MuparserConstants muparser(F::muparser);
  MuparserVariables muparserVariables(F::muparser);
  ExprTkFormula exprtk(ExprTkText<F>::text);
  if (!ours.ok() || !muparser.ok() || !muparserVariables.ok() || (ExprTkFormula::Available() && !exprtk.ok())) {
    std::printf("%s: cannot compile: %s%s%s\n", F::name, ours.problem().c_str(), muparser.problem().c_str(),
                exprtk.problem().c_str());
    return false;
  }
  std::vector<double> batch(xs.size());
  ours.Batch(xs.data(), static_cast<int>(xs.size()), batch.data());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double x = xs[i];
    const double expected = F::template Native<double>(x);
    const double extended = static_cast<double>(F::template Native<long double>(x));
    const double perPoint = ours.Evaluate(x), interpreted = ours.Interpret(x);
    const double mu = muparser.Evaluate(x), muVariables = muparserVariables.Evaluate(x);
    const double tk = ExprTkFormula::Available() ? exprtk.Evaluate(x) : expected;
    const bool same = std::memcmp(&perPoint, &interpreted, sizeof perPoint) == 0 &&
                      std::memcmp(&batch[i], &interpreted, sizeof perPoint) == 0 &&
                      std::memcmp(&extended, &interpreted, sizeof perPoint) == 0;
    if (!same || !SameValue(perPoint, expected) || !SameValue(mu, expected) || !SameValue(muVariables, expected) ||
        !SameValue(tk, expected)) {
      std::printf("%s at x = %.17g: evaluator %.17g, batch %.17g, RunStatements %.17g, muparser %.17g, ExprTk %.17g, "
                  "native %.17g, native in long double %.17g\n",
                  F::name, x, perPoint, batch[i], interpreted, mu, tk, expected, extended);
      return false;
    }
  }
  if (!ours.MachineCode()) std::printf("%s: runs in the portable form, not as machine code\n", F::name);
  return true;
}

struct FormulaNames {
  const char* name;
  const char* text;
  bool school;
};

template <class F>
bool Register(const std::vector<double>* xs, std::vector<FormulaNames>& formulas, bool school = false) {
  formulas.push_back({F::name, F::ours, school});
  benchmark::RegisterBenchmark(BenchmarkName("evaluator", F::name).c_str(), PerPointBenchmark<F>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("batch", F::name).c_str(), BatchBenchmark<F>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("interpreter", F::name).c_str(), InterpreterBenchmark<F>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("muparser", F::name).c_str(), MuparserBenchmark<F>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("muparser_vars", F::name).c_str(), MuparserVariablesBenchmark<F>, xs);
  if (ExprTkFormula::Available()) {
    benchmark::RegisterBenchmark(BenchmarkName("exprtk", F::name).c_str(), ExprTkBenchmark<F>, xs);
  }
  benchmark::RegisterBenchmark(BenchmarkName("native", F::name).c_str(), NativeBenchmark<F>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("native-array", F::name).c_str(), NativeArrayBenchmark<F, double>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("native-extended", F::name).c_str(),
                               NativeArrayBenchmark<F, long double>, xs);
  return AgreeOnSweep<F>(*xs);
}

template <class... F>
bool RegisterSchool(const std::vector<double>* xs, std::vector<FormulaNames>& formulas) {
  return (Register<F>(xs, formulas, true) & ...);
}

double GeometricMean(const std::vector<double>& ratios) {
  double logSum = 0;
  for (const double r : ratios) logSum += std::log(r);
  return std::exp(logSum / static_cast<double>(ratios.size()));
}

// The kinds of the summary, in its columns.
const char* const kKinds[] = {"evaluator", "batch",  "interpreter", "muparser",
                              "muparser_vars", "exprtk", "native", "native-array", "native-extended"};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

// Geometric mean over the formulas of the time of `what` over that of `base`.
class Ratios {
 public:
  void Add(const double* ns, int what, int base) {
    if (ns[what] > 0 && ns[base] > 0) ratios_[what][base].push_back(ns[what] / ns[base]);
  }
  // The geometric mean, 0 when there is nothing to average.
  double Mean(int what, int base) const {
    const std::vector<double>& r = ratios_[what][base];
    return r.empty() ? 0 : GeometricMean(r);
  }
  // "LABEL time ratio: VALUE", the lines of the six formulas.
  void Print(int what, int base, const char* label) const { PrintLine(label, " time", Mean(what, base)); }
  // "LABEL ratio: VALUE"; true when VALUE is at most `target`.
  bool PrintTarget(int what, int base, const char* label, double target) const {
    const double mean = Mean(what, base);
    PrintLine(label, "", mean);
    return mean > 0 && mean <= target;
  }

  static void PrintLine(const char* label, const char* kind, double value) {
    if (value > 0) {
      std::printf("%s%s ratio: %.3f\n", label, kind, value);
    } else {
      std::printf("%s%s ratio: n/a\n", label, kind);
    }
  }

 private:
  std::vector<double> ratios_[kKindCount][kKindCount];
};

enum Kind {
  kEvaluator,
  kBatch,
  kInterpreter,
  kMuparser,
  kMuparserVariables,
  kExprTk,
  kNative,
  kNativeArray,
  kNativeExtended
};

// The formula with fractional powers, whose ratios are reported alone.
const char* const kPowerFormula = SchoolRootPowers::name;

// A table of nanoseconds per value, the allocation check, then the ratios
// as the last lines. Returns false when our evaluation allocated.
bool PrintSummary(const TimeCollectingReporter& reporter, const std::vector<FormulaNames>& formulas) {
  Ratios ratios, school, power;
  double ourAllocations = 0;
  std::printf("\nnanoseconds per value\n%-14s", "formula");
  for (const char* kind : kKinds) std::printf(" %13s", kind);
  std::printf("  input\n");
  for (const FormulaNames& f : formulas) {
    double ns[kKindCount] = {};
    std::printf("%-14s", f.name);
    for (int k = 0; k < kKindCount; ++k) {
      if (!reporter.NanosecondsPerEvaluation(BenchmarkName(kKinds[k], f.name), ns[k])) ns[k] = 0;
      if (ns[k] > 0) {
        std::printf(" %13.2f", ns[k]);
      } else {
        std::printf(" %13s", "-");
      }
    }
    std::printf("  %s\n", f.text);
    for (const int ours : {kEvaluator, kBatch, kInterpreter}) {
      ourAllocations += reporter.Counter(BenchmarkName(kKinds[ours], f.name), kAllocationCounter);
    }
    Ratios& set = f.school ? school : ratios;
    for (const int what : {kEvaluator, kBatch, kInterpreter, kNativeExtended}) {
      for (const int base : {kMuparser, kMuparserVariables, kExprTk, kNative, kNativeArray, kNativeExtended}) {
        set.Add(ns, what, base);
        if (std::strcmp(f.name, kPowerFormula) == 0) power.Add(ns, what, base);
      }
    }
  }
  std::printf("our allocations in the timed loops: %.0f\n", ourAllocations);
  if (!ExprTkFormula::Available()) {
    std::printf("ExprTk rows skipped: ../shared/anchors/exprtk.hpp was not found when the benchmarks were built\n");
  }
  ratios.Print(kInterpreter, kNative, "RunStatements/native");
  ratios.Print(kInterpreter, kMuparser, "RunStatements/muparser");
  ratios.Print(kEvaluator, kMuparserVariables, "evaluator/muparser with variables");
  std::printf("targets: batch at most 2.0 times native and 0.6 times ExprTk; per point at most 1.0 times ExprTk\n");
  ratios.Print(kEvaluator, kNative, "evaluator/native");
  ratios.Print(kEvaluator, kExprTk, "evaluator/exprtk");
  ratios.Print(kEvaluator, kMuparser, "evaluator/muparser");
  ratios.Print(kBatch, kNative, "batch/native");
  ratios.Print(kBatch, kExprTk, "batch/exprtk");
  // The batch computes in the evaluator's extended precision, so its targets
  // are against the compiler's own loop in that arithmetic; the double loop
  // and ExprTk stay as information.
  std::printf("targets: the batch at most 1.15 times the exact native loop, on the school formulas too, and 1.3 "
              "times it on fractional powers; on the school formulas per point at most 0.9 times ExprTk; "
              "fractional powers per point at most 3 times native\n");
  bool met = ratios.PrintTarget(kBatch, kNativeExtended, "batch/native-extended", 1.15);
  met = school.PrintTarget(kBatch, kNativeExtended, "school batch/native-extended", 1.15) && met;
  met = power.PrintTarget(kBatch, kNativeExtended, "power batch/native-extended", 1.3) && met;
  met = school.PrintTarget(kEvaluator, kExprTk, "school evaluator/exprtk", 0.9) && met;
  met = power.PrintTarget(kEvaluator, kNative, "power/native", 3.0) && met;
  std::printf("information, no target: the batch and the exact loop against the double array loop and ExprTk\n");
  struct Information {
    const Ratios& set;
    int what, base;
    const char* label;
  };
  for (const Information& i : {Information{school, kEvaluator, kNative, "school evaluator/native"},
                               {ratios, kBatch, kNativeArray, "batch/native-array"},
                               {school, kBatch, kNativeArray, "school batch/native-array"},
                               {school, kBatch, kExprTk, "school batch/exprtk"},
                               {power, kBatch, kNativeArray, "power batch/native-array"},
                               {ratios, kNativeExtended, kNativeArray, "native-extended/native-array"},
                               {school, kNativeExtended, kExprTk, "school native-extended/exprtk"},
                               {power, kNativeExtended, kNativeArray, "power native-extended/native-array"}}) {
    i.set.Print(i.what, i.base, i.label);
  }
  std::printf("targets of the exact native loop, the school formulas and the powers: %s\n", met ? "met" : "missed");
  std::fflush(stdout);
  return ourAllocations == 0;
}

}  // namespace
}  // namespace plotvane_bench

int main(int argc, char** argv) {
  using namespace plotvane_bench;
  const std::vector<double> xs = SweepValues();
  std::vector<FormulaNames> formulas;
  bool agree = true;
  agree &= Register<Square>(&xs, formulas);
  agree &= Register<SineTimesSquare>(&xs, formulas);
  agree &= Register<RootQuotient>(&xs, formulas);
  agree &= Register<Cubic>(&xs, formulas);
  agree &= Register<Gauss>(&xs, formulas);
  agree &= Register<Linear>(&xs, formulas);
  agree &= RegisterSchool<SchoolQuadratic, SchoolQuartic, SchoolWaves, SchoolBeat, SchoolCircle, SchoolDecay,
                          SchoolLogarithm, SchoolVee, SchoolShiftedCube, SchoolHyperbola, SchoolDefinition,
                          SchoolRootPowers>(&xs, formulas);
  if (!agree) {
    std::printf("the ways of computing disagree; no times taken\n");
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimeCollectingReporter reporter(kValueCount);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return PrintSummary(reporter, formulas) ? 0 : 1;
}
