// The scenes the harness plays on, each built fresh for every sequence: the empty part, the sample
// part (the box part with a second body, a second sketch, a pad and a shaft as the part's factory
// makes them), the sample part whose features were edited, and the sample part with a thousand
// features more; the sample part and the edited one with the macro journal off; parts holding what
// some commands work on (a boolean of hybrid bodies in an ordered geometrical set, a
// drafted-filleted group, patterns, shells...); and the scenes made for the commands that need a
// switch or a context (the older constant fillet, the shape design's fillets).
#pragma once

#include <string>
#include <vector>

#include "testkit/QARUserEventDriver.h"

namespace robustness {

struct SceneKind {
  const char* name;
  // Builds the scene in the current session, its part open in an editor.
  QARUserEventDriver::Scene (*build)();
  // A command plays the run's number of sequences divided by this on the scene (at least one).
  int sequenceDivisor;
  // The features whose edit commands the harness plays ("edit <feature>"); the scene's editable
  // features when empty.
  std::vector<std::string> editedFeatures;
  // Whether the macro journal records while the commands play (the host may run with it off).
  bool journal = true;
  // The commands played on a scene made for them (a switch or a context they need), instead of
  // every command and edit.
  std::vector<std::string> commands = {};
};

const std::vector<SceneKind>& Scenes();
const SceneKind* FindScene(const std::string& name);

}  // namespace robustness
