// The journal of a session replayed on a new box part: what a macro of the session rebuilds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "qar/journal.h"
#include "testkit/QARTestParts.h"

// The one feature the replay of part's journal makes in fresh, built here; null (with a failure
// recorded) when the replay fails or makes another count of features.
inline QARSpecObject* ReplayedFeature(QARBaseUnknown* part, QARTestBoxPart& fresh) {
  const QARMacroScript script = QARMacroScript::Capture(part, 1);
  fresh = QARBuildBoxPart();
  QARMacroScript::Renaming made;
  const std::string failure = script.Replay(fresh.part, &made);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(made.size(), 1u);
  if (!failure.empty() || made.size() != 1) return nullptr;
  QARSpecObject* replayed = fresh.part->FindByName(made[0].second.c_str());
  EXPECT_TRUE(replayed);
  return replayed;
}
