// How fast the compiled statements of a curve run, against muparser and
// against the same formula written in C++, over the 1000 x values of one
// sweep across the default x range.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/compiled_formula.h"
#include "bench/formulas.h"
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

// muparser with x, a and b bound to variables of the caller.
class MuparserFormula {
 public:
  explicit MuparserFormula(const char* text) {
    try {
      parser_.DefineVar("x", &x_);
      parser_.DefineVar("a", &a_);
      parser_.DefineVar("b", &b_);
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

void Finish(benchmark::State& state, const char* label, std::size_t values, long allocations) {
  const double evaluations = static_cast<double>(state.iterations()) * static_cast<double>(values);
  state.SetItemsProcessed(static_cast<std::int64_t>(evaluations));
  state.counters["time/eval"] =
      benchmark::Counter(evaluations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters[kAllocationCounter] = static_cast<double>(allocations);
  state.SetLabel(label);
}

// One sweep over the x values per iteration, through `Formula` made from
// `text`: our compiled statements or muparser.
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
void EvaluatorBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  SweepBenchmark<CompiledFormula>(state, xs, F::ours);
}

template <class F>
void MuparserBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  SweepBenchmark<MuparserFormula>(state, xs, F::muparser);
}

template <class F>
void NativeBenchmark(benchmark::State& state, const std::vector<double>* xs) {
  const long before = AllocationCount();
  for (auto _ : state) {
    for (const double x : *xs) {
      double y = F::Native(x);
      benchmark::DoNotOptimize(y);
    }
    benchmark::ClobberMemory();
  }
  Finish(state, F::muparser, xs->size(), AllocationCount() - before);
}

bool SameValue(double ours, double expected) {
  if (std::isnan(expected)) return std::isnan(ours);
  if (std::isinf(expected)) return ours == expected;
  return std::fabs(ours - expected) <= 1e-12 * std::fmax(1.0, std::fabs(expected));
}

// The three ways must compute the same function, or the times compare nothing.
template <class F>
bool AgreeOnSweep(const std::vector<double>& xs) {
  CompiledFormula ours(F::ours);
  MuparserFormula muparser(F::muparser);
  if (!ours.ok() || !muparser.ok()) {
    std::printf("%s: cannot compile: %s%s\n", F::name, ours.problem().c_str(), muparser.problem().c_str());
    return false;
  }
  for (const double x : xs) {
    const double expected = F::Native(x);
    const double a = ours.Evaluate(x);
    const double b = muparser.Evaluate(x);
    if (!SameValue(a, expected) || !SameValue(b, expected)) {
      std::printf("%s at x = %.17g: evaluator %.17g, muparser %.17g, native %.17g\n", F::name, x, a, b,
                  expected);
      return false;
    }
  }
  return true;
}

struct FormulaNames {
  const char* name;
  const char* text;
};

template <class F>
bool Register(const std::vector<double>* xs, std::vector<FormulaNames>& formulas) {
  formulas.push_back({F::name, F::ours});
  benchmark::RegisterBenchmark(BenchmarkName("evaluator", F::name).c_str(), EvaluatorBenchmark<F>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("muparser", F::name).c_str(), MuparserBenchmark<F>, xs);
  benchmark::RegisterBenchmark(BenchmarkName("native", F::name).c_str(), NativeBenchmark<F>, xs);
  return AgreeOnSweep<F>(*xs);
}

double GeometricMean(const std::vector<double>& ratios) {
  double logSum = 0;
  for (const double r : ratios) logSum += std::log(r);
  return std::exp(logSum / static_cast<double>(ratios.size()));
}

void PrintRatio(const char* what, const std::vector<double>& ratios) {
  if (ratios.empty()) {
    std::printf("evaluator/%s time ratio: n/a\n", what);
  } else {
    std::printf("evaluator/%s time ratio: %.3f\n", what, GeometricMean(ratios));
  }
}

// A per-formula table, the allocation check, then the two ratios as the
// last two lines. Returns false when the evaluation allocated.
bool PrintSummary(const TimeCollectingReporter& reporter, const std::vector<FormulaNames>& formulas) {
  std::vector<double> toMuparser, toNative;
  double evaluatorAllocations = 0;
  std::printf("\n%-14s %12s %12s %12s %12s %12s  %s\n", "formula", "evaluator ns", "muparser ns",
              "native ns", "/muparser", "/native", "input");
  for (const FormulaNames& f : formulas) {
    double ours, mu, native;
    if (!reporter.NanosecondsPerEvaluation(BenchmarkName("evaluator", f.name), ours) ||
        !reporter.NanosecondsPerEvaluation(BenchmarkName("muparser", f.name), mu) ||
        !reporter.NanosecondsPerEvaluation(BenchmarkName("native", f.name), native)) {
      continue;
    }
    evaluatorAllocations += reporter.Counter(BenchmarkName("evaluator", f.name), kAllocationCounter);
    toMuparser.push_back(ours / mu);
    toNative.push_back(ours / native);
    std::printf("%-14s %12.2f %12.2f %12.2f %12.3f %12.3f  %s\n", f.name, ours, mu, native, ours / mu,
                ours / native, f.text);
  }
  std::printf("evaluator allocations in the timed loops: %.0f\n", evaluatorAllocations);
  std::printf("targets: at most 1.0 against muparser, at most 3 against native\n");
  PrintRatio("muparser", toMuparser);
  PrintRatio("native", toNative);
  std::fflush(stdout);
  return evaluatorAllocations == 0;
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
  if (!agree) {
    std::printf("the evaluator, muparser and C++ disagree; no times taken\n");
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimeCollectingReporter reporter(kValueCount);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return PrintSummary(reporter, formulas) ? 0 : 1;
}
