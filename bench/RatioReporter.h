// The console report of the benchmarks, followed by the growth goals: for each family given a
// goal, its time at its largest argument against its time at its smallest (the median when the
// run has repetitions), per unit of the argument when the goal is on the time per unit.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // A goal for the family named family: the ratio stays at most limit. perUnit divides each time
  // by its argument first (a cost that grows linearly has a ratio of 1).
  static bool AddGoal(const char* family, double limit, bool perUnit = false);
  // A goal on the family's time per iteration at every argument: at most seconds.
  static bool AddTimeGoal(const char* family, double seconds);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;
  // A benchmark of the run stopped with an error.
  bool AnyError() const { return anyError_; }

 private:
  struct Goal {
    double limit = 0.0;  // 0: no ratio goal
    bool perUnit = false;
    double seconds = 0.0;  // 0: no time goal
  };
  static std::map<std::string, Goal>& Goals();

  // Time per iteration in seconds, by family, then by argument.
  std::map<std::string, std::map<long, double>> times_;
  // The families whose times are the medians of their repetitions.
  std::set<std::string> medians_;
  bool anyError_ = false;
};
