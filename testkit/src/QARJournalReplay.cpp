/*
 * Replays the recorded journal of one part on a fresh scene, expects no failure and, when a
 * fingerprint function is given, expects both parts to give the same picture.
 */
#include "testkit/QARJournalReplay.h"

#include <gtest/gtest.h>

#include "testkit/QARSceneBuilder.h"

QARJournalReplayed QARReplayJournalOnAFreshScene(QARSpecObject* part, const std::function<QARSpecObject*()>& freshScene,
                                                 const QARJournalReplayCheck& check) {
  const bool pictured = check.fingerprint != nullptr;
  if (pictured && check.upToDate) QARSceneBuilder::SetUpToDate(part);
  const std::string recorded = pictured ? check.fingerprint(part) : std::string();
  // The script and the picture are taken before freshScene runs, and part is not used after it, so
  // freshScene may discard the first scene.
  const QARMacroScript script = QARMacroScript::Capture(part, check.first);
  QARJournalReplayed replayed;
  replayed.part = freshScene();
  const std::string failure = script.Replay(replayed.part, &replayed.made);
  EXPECT_EQ(failure, "");
  replayed.played = failure.empty();
  if (!pictured) return replayed;
  if (check.upToDate) QARSceneBuilder::SetUpToDate(replayed.part);
  EXPECT_EQ(check.fingerprint(replayed.part), recorded);
  return replayed;
}
