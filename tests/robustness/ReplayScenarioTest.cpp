#include "ReplayScenarioTest.h"

#include <gtest/gtest.h>

#include "ReplayFingerprint.h"
#include "qar/engine.h"
#include "qar/features/spec.h"

ReplayScenarioTest::Lines ReplayScenarioTest::Record(const std::function<void(QARScriptedUser&, QARSpecObject*)>& steps,
                                                     bool updateStopped, QARMacroScript::Ending ending) {
  updateStopped_ = updateStopped;
  ending_ = ending;
  QARMacroJournal::StartRecording();
  QARSpecObject* part = Scene();
  const int before = QARMacroJournal::GetItemCount();
  QARScriptedUser user(part);
  steps(user, part);
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  made_ = robustness::ReplayFingerprint(part, updateStopped_);
  script_ = QARMacroScript::Capture(part, before + 1);
  const Lines lines = QARMacroJournal::GetLines();
  QARResetSession();
  return Lines(lines.begin() + before, lines.end());
}

std::string ReplayScenarioTest::Replayed(const std::function<void(QARSpecObject*)>& check) {
  QARSpecObject* fresh = Scene();
  QARMacroScript::Renaming renamed;
  std::string failure = script_.Replay(fresh, &renamed, ending_);
  if (!failure.empty()) return failure;
  if (check) check(fresh);
  return robustness::ReplayFingerprint(fresh, updateStopped_, renamed) == made_ ? "" : "another model";
}
