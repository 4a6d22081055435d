// One robustness sequence on one command, and the shrinking of a failing one: the command is
// started on a fresh scene, a random user plays on it, and the session is checked afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace robustness {

// How a sequence went: the steps played (what the user did) and, when a check failed, why.
struct SequenceResult {
  std::vector<std::string> steps;
  std::vector<uint32_t> tape;
  // The tape position where each step began, so that steps can be cut out when shrinking.
  std::vector<size_t> stepStarts;
  std::optional<std::string> failure;
};

// The library's commands the dictionary can make, by name.
std::vector<std::string> CommandNames();
// Those, and the edit commands of the scene's features ("edit <feature>"): what the harness plays.
std::vector<std::string> StartableCommands();

// Plays a sequence from a seed, or replays a recorded tape.
SequenceResult RunSequence(const std::string& command, uint32_t seed);
SequenceResult ReplaySequence(const std::string& command, const std::vector<uint32_t>& tape);

// The shortest tape, cut step by step from a failing one, that still fails.
SequenceResult Shrink(const std::string& command, const SequenceResult& failing);

// The sequence as lines to print on failure.
std::string Describe(const std::string& command, uint32_t seed, const SequenceResult& result);

}  // namespace robustness
