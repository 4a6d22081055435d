// What the sequences of each command reached: how often each kind of step, each host fault and
// each ending occurred, and which controls of its panels were seen and acted on; printed as a
// table, and read for the gaps a run must not leave.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "RobustnessRun.h"

namespace robustness {

class RobustnessCounts {
 public:
  void Add(const std::string& command, const SequenceResult& result);
  // One block per command: its steps by kind (idle ones apart), faults by class, endings.
  std::string Print() const;
  // What a command never reached: an OK that ends it, a control of its panels.
  std::vector<std::string> Gaps() const;

 private:
  struct PerCommand {
    int sequences = 0;
    int idleSteps = 0;
    std::map<std::string, int> steps;
    std::map<std::string, int> faults;
    std::map<std::string, int> endings;
    std::map<std::string, int> replays;
    std::set<std::string> seenControls;
    std::set<std::string> reachedControls;
  };
  std::map<std::string, PerCommand> commands_;
};

}  // namespace robustness
