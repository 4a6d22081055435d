// The growth goals of the benchmarks, checked at the end of a run.
#include "RatioReporter.h"

#include <cstdio>
#include <cstdlib>

std::map<std::string, RatioReporter::Goal>& RatioReporter::Goals() {
  // Built on the first call, so goals can be added while other files initialise their globals, in
  // whatever order that happens.
  static std::map<std::string, Goal> goals;
  return goals;
}

bool RatioReporter::AddGoal(const char* family, double limit, bool perUnit) {
  // Finds or creates the entry, so a family can hold both a ratio and a time goal; neither call
  // touches the other's fields. The returned true lets a global constant's initialiser make the
  // call.
  Goal& goal = Goals()[family];
  goal.limit = limit;
  goal.perUnit = perUnit;
  return true;
}

bool RatioReporter::AddTimeGoal(const char* family, double seconds) {
  Goals()[family].seconds = seconds;
  return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    anyError_ = anyError_ || run.error_occurred;
    if (run.error_occurred || run.report_big_o || run.report_rms) continue;
    // With repetitions only the median stands for the argument.
    const bool repeated = run.repetitions > 1;
    // With 3 repetitions, the three single runs and the mean are dropped and the median is kept;
    // without repetitions the plain run is kept.
    if (repeated != (run.run_type == Run::RT_Aggregate) || (repeated && run.aggregate_name != "median")) continue;
    if (!Goals().count(run.run_name.function_name) || run.run_name.args.empty()) continue;
    // The adjusted time is in the run's own unit, so dividing by the multiplier gives seconds: 5
    // us becomes 5 / 1e6.
    times_[run.run_name.function_name][std::strtol(run.run_name.args.c_str(), nullptr, 10)] =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (repeated) medians_.insert(run.run_name.function_name);
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [family, byArgument] : times_) {
    const Goal& goal = Goals()[family];
    const char* measure = medians_.count(family) ? "median" : "time";
    if (goal.seconds > 0.0)
      for (const auto& [argument, seconds] : byArgument)
        std::printf("%-32s %s at %ld: %.2f us (goal at most %.2f us) %s\n", family.c_str(), measure, argument,
                    seconds * 1e6, goal.seconds * 1e6, seconds <= goal.seconds ? "met" : "NOT MET");
    // A ratio needs two different arguments; with one, smallest and largest would be the same
    // entry.
    if (goal.limit <= 0.0 || byArgument.size() < 2) continue;
    const auto& [small, smallTime] = *byArgument.begin();
    const auto& [large, largeTime] = *byArgument.rbegin();
    double ratio = largeTime / smallTime;
    // For example, 1 us at 10 and 1100 us at 10000 give 1100, times 10 / 10000 is 1.10, which
    // meets a limit of 1.2.
    if (goal.perUnit) ratio *= static_cast<double>(small) / static_cast<double>(large);
    std::printf("%-32s %s%s %ld against %ld: %.2f (goal at most %.2f) %s\n", family.c_str(), measure,
                goal.perUnit ? " per unit" : "", large, small, ratio, goal.limit,
                ratio <= goal.limit ? "met" : "NOT MET");
  }
  std::fflush(stdout);
}
