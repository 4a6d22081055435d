// The fixture of a scenario whose journal is replayed: the user's steps played on a fresh scene
// with the journal recording, then the journal replayed as a macro on another fresh scene and the
// two models compared as the robustness harness compares them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RobustnessScenes.h"
#include "qar/journal.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

class QARCommand;
class QARSpecObject;

class ReplayScenarioTest : public QARSessionTest {
 protected:
  using Lines = std::vector<std::string>;

  // The scene both copies start from, built in the current session with its part open.
  virtual QARSpecObject* Scene() = 0;

  // Plays the user's steps on a fresh scene with the journal recording; the journal's lines of
  // the steps. updateStopped: a host fault on the way stopped an update, and the models are
  // compared as the harness compares them then. ending: how the steps ended the command, which the
  // replay ends as (without the OK's update: an interruption).
  Lines Record(const std::function<void(QARScriptedUser&, QARSpecObject*)>& steps, bool updateStopped = false,
               QARMacroScript::Ending ending = QARMacroScript::Ending::kBuilt);

  // The recorded journal replayed on a fresh scene: what could not be played, else "" when the
  // model is the one the user made; check, when given, looks at the replayed part first.
  std::string Replayed(const std::function<void(QARSpecObject*)>& check = nullptr);

  // The exclusive command next, started over the running command started, ends it; the user then
  // leaves next by Escape.
  static void InterruptWith(QARCommand* started, const char* next);

  // A command that does its whole work as it starts, on the feature preselected: started by its
  // dictionary name (with its header's argument), its question answered when it asks one. It
  // journals what it did, and the journal replays to the model it left (the models compared as
  // the host left them, without an OK's update); left, when given, looks at that model first.
  void ExpectStartedOnReplays(const std::string& preselected, const std::string& command,
                              const std::string& argument = {}, std::optional<bool> answer = std::nullopt,
                              const std::function<void(QARSpecObject*)>& left = nullptr);

 private:
  std::string made_;
  bool updateStopped_ = false;
  QARMacroScript::Ending ending_ = QARMacroScript::Ending::kBuilt;
  QARMacroScript script_ = QARMacroScript::Capture(nullptr, 1);
};

// A replay scenario on the scene of the robustness harness its case names (the case's scene).
template <class Case>
class SceneCaseReplayTest : public ReplayScenarioTest, public testing::WithParamInterface<Case> {
 protected:
  QARSpecObject* Scene() override { return robustness::FindScene(this->GetParam().scene)->build().part; }
};
