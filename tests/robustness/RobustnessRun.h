// One robustness sequence on one command in one scene, and the shrinking of a failing one: the
// command is started on a fresh scene, a random user plays on it, and the session is checked
// afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RobustnessScenes.h"
#include "testkit/QARUserEventDriver.h"

namespace robustness {

// How a sequence went: the steps played (what the user did), how the command ended and, when a
// check failed, why.
struct SequenceResult {
  std::vector<std::string> steps;
  std::vector<QARUserStep> played;
  // "OK", "Cancel", "Escape", "OK refused" (then Escape), and when a step ended the command "OK on
  // the way", "Cancel on the way", "escape on the way", "interrupted" (by another command), "ended
  // on the way"; "not started"; "done when started" for a command that does its whole work when it
  // starts, without a panel (the explode of a pattern).
  std::string ending;
  // After an OK, or an ending that keeps what the command did (an interruption by another command,
  // an end on the way), its journal's lines and what they gave when replayed on a fresh copy of
  // the scene.
  std::vector<std::string> journalOfOK;
  std::string replay;
  std::set<std::string> seenControls;
  std::set<std::string> reachedControls;
  // The class of the command whose panel holds each control seen.
  std::map<std::string, std::string> panelOwners;
  std::vector<uint32_t> tape;
  // The tape position where each step began, so that steps can be cut out when shrinking.
  std::vector<size_t> stepStarts;
  // The first check that failed, and every one that did, in order.
  std::optional<std::string> failure;
  std::vector<std::string> failures;
  // What of the user's repertoire the sequence played beyond its steps' own marks: the switches
  // drawn on, the journal off, the selection made before the start, the endings replayed.
  std::vector<std::string> marks;
};

// The library's commands the dictionary can make, by name, but those that only other commands
// start with what they are to edit (started by name they end at once).
std::vector<std::string> CommandNames();
// The session's switches a sequence draws, each on in some sequences, and which the user may
// change in the middle of a command.
std::vector<QARUserEventDriver::Setting> DrawnSwitches();
// Those, the edit commands of the scene's features ("edit <feature>"), the values table of its
// variable fillets ("values <fillet>") and the corner setback command on its blends ("setback
// <fillet>"): what the harness plays.
std::vector<std::string> StartableCommands(const SceneKind& scene);
// The command a played name counts for: the corner setback command opened on a scene's blend
// ("setback <fillet>") is the setback command's.
std::string CountedCommand(const std::string& played);

// Plays a sequence from a seed, or replays a recorded tape. The seed is the command's own: twin
// commands (a pocket and its pad) play other sequences from the same seed.
SequenceResult RunSequence(const SceneKind& scene, const std::string& command, uint32_t seed);
SequenceResult ReplaySequence(const SceneKind& scene, const std::string& command, const std::vector<uint32_t>& tape);

// Takes out of a sequence's failures those that a fault written down for its command explains,
// each counted under the fault's name among its marks: any other failure stands.
void ForgiveKnownFaults(const std::string& command, SequenceResult& result);

// The shortest tape, cut step by step from a failing one, that still fails.
SequenceResult Shrink(const SceneKind& scene, const std::string& command, const SequenceResult& failing);

// The command that replays one sequence, in the build that plays it.
std::string ReplayLine(const SceneKind& scene, const std::string& command, uint32_t seed);

// The sequence as lines to print on failure.
std::string Describe(const SceneKind& scene, const std::string& command, uint32_t seed, const SequenceResult& result);

}  // namespace robustness
