// The journals that the same gestures leave when played once in each panel generation, kept to be
// compared: both generations must journal alike so that a macro replays the same from either.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class PanelJournals {
 public:
  using Lines = std::vector<std::string>;

  // play(widget) run after renew(widget), a new session in that panel generation, the classic
  // panel first: each run keeps the journal it left (Keep), and both must be the same.
  template <class Renew, class Play>
  void ExpectAlike(Renew renew, Play play) {
    kept_.clear();
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      renew(widget);
      if (!::testing::Test::HasFatalFailure()) play(widget);
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(kept_.size(), 2u) << "each panel's run keeps its journal once";
    EXPECT_EQ(kept_[1], kept_[0]);
  }
  // The journal of the run being played.
  void Keep(Lines journal) { kept_.push_back(std::move(journal)); }

 private:
  std::vector<Lines> kept_;
};
