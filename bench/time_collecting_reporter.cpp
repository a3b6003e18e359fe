/*
 * Collects CPU times while the console output goes on as usual. ReportRuns converts the reported
 * runs to nanoseconds per evaluation, and the lookups read from those sums after the benchmarks
 * have run.
 */
#include "bench/time_collecting_reporter.h"

namespace plotvane_bench {

void TimeCollectingReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    // The multiplier undoes the run's own unit: 2 ms gives 2 * 1e9 / 1e3 = 2000000 ns, then shared
    // among the evaluations of one iteration.
    const double ns = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit) /
                      evaluationsPerIteration_;
    Times& t = times_[run.run_name.function_name];
    for (const auto& [counter, value] : run.counters) {
      double& kept = t.counters[counter];
      if (value.value > kept) kept = value.value;
    }
    if (run.run_type == Run::RT_Iteration) {
      t.iterationSum += ns;
      ++t.iterationRuns;
    } else if (run.aggregate_name == "median") {
      t.median = ns;
    }
  }
}

bool TimeCollectingReporter::NanosecondsPerEvaluation(const std::string& name, double& ns) const {
  const auto it = times_.find(name);
  if (it == times_.end()) return false;
  const Times& t = it->second;
  // A median starts at -1, so a negative value means no median was reported and the mean of the
  // iteration runs is used.
  if (t.median >= 0) {
    ns = t.median;
    return true;
  }
  if (t.iterationRuns == 0) return false;
  ns = t.iterationSum / t.iterationRuns;
  return true;
}

double TimeCollectingReporter::Counter(const std::string& name, const std::string& counter) const {
  const auto it = times_.find(name);
  if (it == times_.end()) return 0;
  const auto c = it->second.counters.find(counter);
  return c == it->second.counters.end() ? 0 : c->second;
}

}  // namespace plotvane_bench
