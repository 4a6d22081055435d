// The growth goals of the benchmarks, checked at the end of a run.
#include "RatioReporter.h"

#include <cstdio>
#include <cstdlib>

std::map<std::string, RatioReporter::Goal>& RatioReporter::Goals() {
  static std::map<std::string, Goal> goals;
  return goals;
}

bool RatioReporter::AddGoal(const char* family, double limit, bool perUnit) {
  Goals()[family] = {limit, perUnit};
  return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    anyError_ = anyError_ || run.error_occurred;
    if (run.error_occurred || run.report_big_o || run.report_rms) continue;
    // With repetitions only the median stands for the argument.
    const bool repeated = run.repetitions > 1;
    if (repeated != (run.run_type == Run::RT_Aggregate) || (repeated && run.aggregate_name != "median")) continue;
    if (!Goals().count(run.run_name.function_name) || run.run_name.args.empty()) continue;
    times_[run.run_name.function_name][std::strtol(run.run_name.args.c_str(), nullptr, 10)] = run.GetAdjustedRealTime();
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [family, byArgument] : times_) {
    if (byArgument.size() < 2) continue;
    const Goal& goal = Goals()[family];
    const auto& [small, smallTime] = *byArgument.begin();
    const auto& [large, largeTime] = *byArgument.rbegin();
    double ratio = largeTime / smallTime;
    if (goal.perUnit) ratio *= static_cast<double>(small) / static_cast<double>(large);
    std::printf("%-32s %s %ld against %ld: %.2f (goal at most %.2f) %s\n", family.c_str(),
                goal.perUnit ? "time per unit" : "time", large, small, ratio, goal.limit,
                ratio <= goal.limit ? "met" : "NOT MET");
  }
  std::fflush(stdout);
}
