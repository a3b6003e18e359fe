// The console reporter, also keeping each benchmark's CPU time per
// evaluation for the summary printed after the runs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace plotvane_bench {

class TimeCollectingReporter : public benchmark::ConsoleReporter {
 public:
  explicit TimeCollectingReporter(int evaluationsPerIteration)
      : evaluationsPerIteration_(evaluationsPerIteration) {}

  void ReportRuns(const std::vector<Run>& runs) override;

  // Nanoseconds per evaluation of the named benchmark; false when it did
  // not run or failed. With repetitions the median counts.
  bool NanosecondsPerEvaluation(const std::string& name, double& ns) const;
  // The largest value the named benchmark reported for a user counter, 0 if none.
  double Counter(const std::string& name, const std::string& counter) const;

 private:
  struct Times {
    double iterationSum = 0;
    int iterationRuns = 0;
    double median = -1;
    std::map<std::string, double> counters;
  };
  int evaluationsPerIteration_;
  std::map<std::string, Times> times_;
};

}  // namespace plotvane_bench
