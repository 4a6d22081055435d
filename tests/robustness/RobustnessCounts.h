// What the sequences of each command reached: how often each kind of step, each host fault, each
// ending and each part of the user's repertoire (dimensions dragged, switches on...) occurred, and which controls of
// its panels were seen and acted on; printed as a table, and read for the gaps a run must not leave.
#pragma once

#include <istream>
#include <map>
#include <ostream>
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
  // What a command never reached: an OK that ends it, a control of its panels. A control of a
  // panel that several commands open (a definition command's, run by its creation command and by
  // the edit of its feature) is reached when any of them acted on it.
  std::vector<std::string> Gaps() const;
  // What of the user's repertoire (the marks of steps and sequences) no sequence of any command
  // played: each of required is played somewhere in a whole run.
  std::vector<std::string> Unplayed(const std::vector<std::string>& required) const;
  // How many of a command's sequences ended so, and how often it played a mark.
  int Endings(const std::string& command, const std::string& ending) const;
  int Marks(const std::string& command, const std::string& mark) const;
  // The counts as lines of text, and those lines added to these counts: the commands' runs, played
  // in processes of their own, are read together for the gaps of the whole run.
  void Write(std::ostream& out) const;
  void Read(std::istream& in);

 private:
  struct PerCommand {
    int sequences = 0;
    int idleSteps = 0;
    std::map<std::string, int> steps;
    std::map<std::string, int> faults;
    std::map<std::string, int> endings;
    std::map<std::string, int> replays;
    std::map<std::string, int> marks;
    std::set<std::string> seenControls;
    std::set<std::string> reachedControls;
    std::map<std::string, std::string> panelOwners;
  };
  std::map<std::string, PerCommand> commands_;
  // "Owner/control" for every control acted on, whichever command opened its panel.
  std::set<std::string> reachedInPanels_;
};

}  // namespace robustness
