/*
 * Gathers the results of played sequences into one record per command, which can be printed,
 * written as tab-separated lines, read back, or searched for what was not reached. Results enter
 * through Add or, from another run's text, through Read; both add to what is already held, so
 * several runs can be merged before Gaps or Unplayed is asked. Controls acted on are also kept
 * across commands by the panel that owns them, which lets one command's play close another's gap.
 */
#include "RobustnessCounts.h"

#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

namespace robustness {
namespace {

// An empty map still prints its title, so a command's block has the same lines whatever was
// counted.
void PrintCounts(std::ostringstream& out, const char* title, const std::map<std::string, int>& counts) {
  out << "    " << title << ":";
  for (const auto& [name, count] : counts) out << " " << name << " " << count << ";";
  out << "\n";
}

// One count a line: command, field, key and value, separated by tabs (a key may be empty).
void WriteCounts(std::ostream& out, const std::string& command, const char* field,
                 const std::map<std::string, int>& counts) {
  for (const auto& [key, count] : counts) out << command << '\t' << field << '\t' << key << '\t' << count << '\n';
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  // std::getline gives no last field when the line ends in a tab: "X\tseen\tOK\t" yields three
  // fields, and the empty value added here makes the four that Read requires.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// Looks the key up without operator[], which would insert a zero entry and cannot be used on a
// const map.
int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

void RobustnessCounts::Add(const std::string& command, const SequenceResult& result) {
  PerCommand& counts = commands_[command];
  ++counts.sequences;
  for (const QARUserStep& step : result.played) {
    // An idle step is counted under its kind too, so the idle total is a part of the steps and not
    // an addition to them.
    if (step.idle) ++counts.idleSteps;
    ++counts.steps[step.kind];
    if (!step.fault.empty()) ++counts.faults[step.fault];
    for (const std::string& mark : step.marks) ++counts.marks[mark];
  }
  // Marks of the whole sequence share the map of the steps' marks, so a mark's count may mix both.
  for (const std::string& mark : result.marks) ++counts.marks[mark];
  // One ending is counted for each sequence, so a command's endings add up to its sequences.
  ++counts.endings[result.ending];
  if (!result.replay.empty()) ++counts.replays[result.replay];
  counts.seenControls.insert(result.seenControls.begin(), result.seenControls.end());
  counts.reachedControls.insert(result.reachedControls.begin(), result.reachedControls.end());
  counts.panelOwners.insert(result.panelOwners.begin(), result.panelOwners.end());
  // Only a control whose owner this result knows gets an "Owner/control" entry; the others count
  // for their own command alone.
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
    PrintCounts(out, "journal replayed", counts.replays);
    PrintCounts(out, "played", counts.marks);
  }
  return out.str();
}

void RobustnessCounts::Write(std::ostream& out) const {
  for (const auto& [command, counts] : commands_) {
    // A total has no key, but its empty field is still written so that the value stays fourth,
    // where Read takes it.
    out << command << "\tsequences\t\t" << counts.sequences << "\n";
    out << command << "\tidle\t\t" << counts.idleSteps << "\n";
    WriteCounts(out, command, "step", counts.steps);
    WriteCounts(out, command, "fault", counts.faults);
    WriteCounts(out, command, "ending", counts.endings);
    WriteCounts(out, command, "replay", counts.replays);
    WriteCounts(out, command, "mark", counts.marks);
    for (const std::string& control : counts.seenControls) out << command << "\tseen\t" << control << "\t\n";
    for (const std::string& control : counts.reachedControls) out << command << "\treached\t" << control << "\t\n";
    for (const auto& [control, owner] : counts.panelOwners)
      out << command << "\towner\t" << control << '\t' << owner << "\n";
  }
  // These entries belong to no single command, so the command field is left empty.
  for (const std::string& reached : reachedInPanels_) out << "\tin panel\t" << reached << "\t\n";
}

void RobustnessCounts::Read(std::istream& in) {
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> fields = Fields(line);
    // Lines without exactly four fields, blank ones among them, are passed over.
    if (fields.size() != 4) continue;
    const auto& [command, field, key, value] = std::tie(fields[0], fields[1], fields[2], fields[3]);
    // Handled before the lookup below, which would create a command with an empty name that Gaps
    // would then report as never ended by OK.
    if (field == "in panel") {
      reachedInPanels_.insert(key);
      continue;
    }
    PerCommand& counts = commands_[command];
    // Totals are added, not assigned: reading 3 sequences and then 4 for the same command gives 7.
    // std::stoi throws when the value is not a number.
    if (field == "sequences") counts.sequences += std::stoi(value);
    if (field == "idle") counts.idleSteps += std::stoi(value);
    if (field == "step") counts.steps[key] += std::stoi(value);
    if (field == "fault") counts.faults[key] += std::stoi(value);
    if (field == "ending") counts.endings[key] += std::stoi(value);
    if (field == "replay") counts.replays[key] += std::stoi(value);
    if (field == "mark") counts.marks[key] += std::stoi(value);
    if (field == "seen") counts.seenControls.insert(key);
    if (field == "reached") counts.reachedControls.insert(key);
    // The first owner known for a control is kept, as the map insert in Add does.
    if (field == "owner") counts.panelOwners.emplace(key, value);
  }
}

std::vector<std::string> RobustnessCounts::Unplayed(const std::vector<std::string>& required) const {
  std::vector<std::string> unplayed;
  for (const std::string& mark : required) {
    int played = 0;
    // The mark is summed over the commands, so one play by a single command is enough to leave it
    // out of the list.
    for (const auto& [command, counts] : commands_) played += CountOf(counts.marks, mark);
    if (played == 0) unplayed.push_back(mark);
  }
  return unplayed;
}

int RobustnessCounts::Endings(const std::string& command, const std::string& ending) const {
  const auto found = commands_.find(command);
  return found == commands_.end() ? 0 : CountOf(found->second.endings, ending);
}

int RobustnessCounts::Marks(const std::string& command, const std::string& mark) const {
  const auto found = commands_.find(command);
  return found == commands_.end() ? 0 : CountOf(found->second.marks, mark);
}

std::vector<std::string> RobustnessCounts::Gaps() const {
  std::vector<std::string> gaps;
  for (const auto& [command, counts] : commands_) {
    // A command that does its whole work when it starts has no panel to end by OK and no step to
    // play: each start is its OK.
    if (counts.endings.size() == 1 && counts.endings.contains("done when started")) continue;
    // An "OK refused" does not count as an OK. A command with other endings beside "done when
    // started" also comes here and needs one.
    if (!counts.endings.contains("OK") && !counts.endings.contains("OK on the way"))
      gaps.push_back(command + " was never ended by OK");
    int steps = 0;
    for (const auto& [kind, count] : counts.steps) steps += count;
    if (steps == 0) gaps.push_back(command + " never played a step");
    for (const std::string& control : counts.seenControls) {
      // A control without a name of its own (the face-face fillet's classic radius editor) is acted
      // on like any other, but its steps cannot name it: it is never counted as reached.
      if (control.empty() || counts.reachedControls.contains(control)) continue;
      // If one command acted on "Radius" in panel P, "P/Radius" is held, and another command that
      // only saw "Radius" in P has no gap. Without a known owner, only the command's own play
      // counts.
      auto owner = counts.panelOwners.find(control);
      if (owner != counts.panelOwners.end() && reachedInPanels_.contains(owner->second + "/" + control)) continue;
      std::string gap = command;
      gap += " never acted on ";
      gap += control;
      gaps.push_back(std::move(gap));
    }
  }
  return gaps;
}

}  // namespace robustness
