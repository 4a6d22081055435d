/*
 * Plays a user's steps on one scene, then replays the macro script captured from their journal on
 * a second scene, and compares the two parts by their fingerprints. Record must run first: it
 * leaves the fingerprint, the script and the way the steps ended in the fixture, and Replayed
 * reads them back. The session is reset between the two, so what passes from one part to the other
 * is text and the script.
 */
#include "ReplayScenarioTest.h"

#include <gtest/gtest.h>

#include "ReplayFingerprint.h"
#include "qar/engine.h"
#include "qar/features/spec.h"
#include "testkit/QARUserGestures.h"

ReplayScenarioTest::Lines ReplayScenarioTest::Record(const std::function<void(QARScriptedUser&, QARSpecObject*)>& steps,
                                                     bool updateStopped, QARMacroScript::Ending ending) {
  updateStopped_ = updateStopped;
  ending_ = ending;
  QARMacroJournal::StartRecording();
  QARSpecObject* part = Scene();
  const int before = QARMacroJournal::GetItemCount();
  QARScriptedUser user(part);
  steps(user, part);
  // A command still running is reported here, but the capture goes on.
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  made_ = robustness::ReplayFingerprint(part, updateStopped_);
  // Journal items count from 1 while the lines are indexed from 0: with 3 items written by the
  // scene, the script starts at item 4 and the returned lines at index 3.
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
  // The check runs before the fingerprint is taken, so a change it made to the part would enter
  // the comparison.
  if (check) check(fresh);
  return robustness::ReplayFingerprint(fresh, updateStopped_, renamed) == made_ ? "" : "another model";
}

void ReplayScenarioTest::InterruptWith(QARCommand* started, const char* next) {
  ASSERT_TRUE(QARCommandSelector::Get().StartCommand(next));
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started)) << "the other command ends the first";
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
}

void ReplayScenarioTest::ExpectStartedOnReplays(const std::string& preselected, const std::string& command,
                                                const std::string& argument, std::optional<bool> answer,
                                                const std::function<void(QARSpecObject*)>& left) {
  // The command ends without an OK's update: the models are compared as the host left them.
  const bool updateStopped = true;
  const Lines journal = Record(
      [&](QARScriptedUser& user, QARSpecObject* part) {
        QARPreselect(&user.Feature(preselected));
        // The answer is queued before the start, since the command asks its question while it
        // starts.
        if (answer) QARScriptedUser::Answer(*answer);
        argument.empty() ? user.Start(command) : user.Start(command, argument);
        QARProcessDelayedDestructions();
        if (left) left(part);
      },
      updateStopped, QARMacroScript::Ending::kWithoutUpdate);
  EXPECT_FALSE(journal.empty());
  EXPECT_EQ(Replayed(), "");
}
