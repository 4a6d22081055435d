// Naming the controls of a panel by their paths.
#include "testkit/ControlPaths.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "testkit/PanelDriver.h"
#include "testkit/ScriptFailure.h"

namespace {

// Matches written paths such as "Frame/Length" against the chains of names under which controls
// lie. A path is split into steps and compared with every chain: TheChainNamed returns the index
// of the single match or throws a text listing the possible paths. PathOf goes the other way and
// finds a short path that leads to one chain, using the same matching, so a listed path can be
// written back in a script.
std::vector<std::string> StepsOf(const std::string& path) {
  std::vector<std::string> steps;
  std::stringstream in(path);
  for (std::string step; std::getline(in, step, '/');) steps.push_back(step);
  return steps;
}

// The last step is the control's own name; the steps before it are frames it lies in, in order.
bool Names(const std::vector<std::string>& steps, const ControlChain& chain) {
  if (steps.empty() || chain.empty() || steps.back() != chain.back()) return false;
  auto frame = chain.begin();
  const auto frames = chain.end() - 1;
  for (auto step = steps.begin(); step != steps.end() - 1; ++step) {
    // Frames may be skipped: A/X fits the chain A, B, X, while B/A/X does not, as the order
    // counts.
    frame = std::find(frame, frames, *step);
    if (frame == frames) return false;
    // Moves past the frame just used, so A/A/X needs two frames named A.
    ++frame;
  }
  return true;
}

std::vector<size_t> ChainsNamed(const std::vector<ControlChain>& chains, const std::vector<std::string>& steps) {
  std::vector<size_t> named;
  for (size_t i = 0; i < chains.size(); ++i)
    if (Names(steps, chains[i])) named.push_back(i);
  return named;
}

std::string Joined(ControlChain::const_iterator from, ControlChain::const_iterator to) {
  std::string path;
  for (auto name = from; name != to; ++name) path += (path.empty() ? "" : "/") + *name;
  return path;
}

// The paths of those chains, each once, in order.
std::string ListedPaths(const std::vector<ControlChain>& chains, const std::vector<size_t>& indexes) {
  std::vector<std::string> paths;
  std::set<std::string> listed;
  for (const size_t index : indexes)
    if (std::string path = PathOf(chains, index); listed.insert(path).second) paths.push_back(std::move(path));
  return QuotedNames(paths);
}

}  // namespace

// An empty name, or one of spaces and tabs only, cannot be used as a step.
bool IsControlName(const std::string& name) { return name.find_first_not_of(" \t") != std::string::npos; }

std::string PathOf(const std::vector<ControlChain>& chains, size_t index) {
  const ControlChain& chain = chains[index];
  // The frames are taken from the nearest outwards, every one between them kept.
  for (auto from = chain.end() - 1; from != chain.begin(); --from)
    if (ChainsNamed(chains, StepsOf(Joined(from, chain.end()))).size() == 1) return Joined(from, chain.end());
  // No shorter path was unique. The full one is given without a test, so two controls with equal
  // chains get the same path, which ListedPaths then shows once.
  return Joined(chain.begin(), chain.end());
}

size_t TheChainNamed(const std::vector<ControlChain>& chains, const std::string& path, const std::string& noneText,
                     const char* kind) {
  const std::vector<size_t> named = ChainsNamed(chains, StepsOf(path));
  if (named.size() == 1) return named.front();
  if (named.empty()) {
    std::vector<size_t> all(chains.size());
    // With no match every chain is listed, to show what could have been written.
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    throw ScriptFailure(noneText + "; its " + kind + ": " + ListedPaths(chains, all));
  }
  throw ScriptFailure(path + " is ambiguous: " + std::to_string(named.size()) + " " + kind +
                      " answer to it: " + ListedPaths(chains, named));
}
