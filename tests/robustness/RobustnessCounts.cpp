#include "RobustnessCounts.h"

#include <sstream>

namespace robustness {
namespace {

void PrintCounts(std::ostringstream& out, const char* title, const std::map<std::string, int>& counts) {
  out << "    " << title << ":";
  for (const auto& [name, count] : counts) out << " " << name << " " << count << ";";
  out << "\n";
}

}  // namespace

void RobustnessCounts::Add(const std::string& command, const SequenceResult& result) {
  PerCommand& counts = commands_[command];
  ++counts.sequences;
  for (const QARUserStep& step : result.played) {
    if (step.idle) ++counts.idleSteps;
    ++counts.steps[step.kind];
    if (!step.fault.empty()) ++counts.faults[step.fault];
  }
  ++counts.endings[result.ending];
  if (!result.replay.empty()) ++counts.replays[result.replay];
  counts.seenControls.insert(result.seenControls.begin(), result.seenControls.end());
  counts.reachedControls.insert(result.reachedControls.begin(), result.reachedControls.end());
  counts.panelOwners.insert(result.panelOwners.begin(), result.panelOwners.end());
  for (const std::string& control : result.reachedControls)
    if (auto owner = result.panelOwners.find(control); owner != result.panelOwners.end())
      reachedInPanels_.insert(owner->second + "/" + control);
}

std::string RobustnessCounts::Print() const {
  std::ostringstream out;
  for (const auto& [command, counts] : commands_) {
    out << "  " << command << ": " << counts.sequences << " sequences, " << counts.idleSteps << " idle steps, "
        << counts.reachedControls.size() << " of " << counts.seenControls.size() << " controls reached\n";
    PrintCounts(out, "steps", counts.steps);
    PrintCounts(out, "faults", counts.faults);
    PrintCounts(out, "endings", counts.endings);
    PrintCounts(out, "journal of the OK", counts.replays);
  }
  return out.str();
}

std::vector<std::string> RobustnessCounts::Gaps() const {
  std::vector<std::string> gaps;
  for (const auto& [command, counts] : commands_) {
    if (!counts.endings.contains("OK") && !counts.endings.contains("OK on the way"))
      gaps.push_back(command + " was never ended by OK");
    for (const std::string& control : counts.seenControls) {
      // A control without a name is acted on like any other, but nothing tells which one it was.
      if (control.empty() || counts.reachedControls.contains(control)) continue;
      auto owner = counts.panelOwners.find(control);
      if (owner != counts.panelOwners.end() && reachedInPanels_.contains(owner->second + "/" + control)) continue;
      gaps.push_back(command + " never acted on ");
      gaps.back() += control;
    }
  }
  return gaps;
}

}  // namespace robustness
