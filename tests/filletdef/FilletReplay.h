// The journal of a session replayed on a new box part: what a macro of the session rebuilds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testkit/QARJournalReplay.h"
#include "testkit/QARTestParts.h"

// The one feature the replay of part's journal makes in fresh, built here; null (with a failure
// recorded) when the replay fails or makes another count of features.
inline QARSpecObject* ReplayedFeature(QARSpecObject* part, QARTestBoxPart& fresh) {
  const QARJournalReplayed replay = QARReplayJournalOnAFreshScene(part, [&fresh] {
    fresh = QARBuildBoxPart();
    return fresh.part;
  });
  const QARMacroScript::Renaming& made = replay.made;
  EXPECT_EQ(made.size(), 1u);
  if (!replay.played || made.size() != 1) return nullptr;
  QARSpecObject* replayed = fresh.part->FindByName(made[0].second.c_str());
  EXPECT_TRUE(replayed);
  return replayed;
}
