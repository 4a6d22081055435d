// The unequal angular spacings made with the item's instance further along the crown than the
// first: the item's own entry stands back by the spacings before it, and the recorded macro of the
// edit, replayed on the pattern as it was, gives the same spacings, in either panel generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CircPatternPanelScene.h"
#include "qar/settings.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

// With the switch that offers the unequal angular spacing in the classic panel too.
class CircPatternUnequalReplayTest : public CircPatternPanelScene {
 protected:
  void SetUp() override {
    CircPatternPanelScene::SetUp();
    unequalSwitch_ = PrtUnequalAngSpacing;
    PrtUnequalAngSpacing = 1;
  }
  void TearDown() override {
    PrtUnequalAngSpacing = unequalSwitch_;
    CircPatternPanelScene::TearDown();
  }

 private:
  int unequalSwitch_ = 0;
};

std::vector<double> AngularSpacingsOf(const QARISpecObject_var& pattern) {
  const QARIPrtCircPattern_var unequal(pattern);
  int size = 0;
  if (unequal) unequal->GetListSize(size);
  std::vector<double> values;
  for (int k = 1; k <= size; ++k) values.push_back(unequal->GetValue(k));
  return values;
}

TEST_P(CircPatternUnequalReplayTest, TheItemsEntryStandsBackByTheSpacingsBeforeItsRowInTheReplayToo) {
  QARReplayOverAnUndo replay;
  ASSERT_TRUE(Edit());
  user->Type(Widget() ? "PositionInAngularDirSpinner" : "RowinAngularDirection", "3");
  user->Select(ModeControl(2), "4");
  user->OK();
  const std::vector<double> made = AngularSpacingsOf(pattern);
  EXPECT_EQ(made, (std::vector<double>{-90.0, 45.0, 45.0, 45.0}));
  replay.Undo(sample.part);
  ASSERT_TRUE(AngularSpacingsOf(pattern).empty());
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_EQ(AngularSpacingsOf(pattern), made);
}

// The item's row typed once the spacing is unequal moves the item's own entry; the replay, which
// sets the row alone, gives the entry where the edit left it, whether the edit ends by OK or by
// another command started.
TEST_P(CircPatternUnequalReplayTest, TheItemsEntryFollowsARowTypedAfterTheSpacingBecameUnequalInTheReplayToo) {
  for (const bool interrupted : {false, true}) {
    SCOPED_TRACE(interrupted ? "another command started" : "OK");
    QARReplayOverAnUndo replay;
    ASSERT_TRUE(Edit());
    user->Select(ModeControl(2), "4");
    user->Type(Widget() ? "PositionInAngularDirSpinner" : "RowinAngularDirection", "2");
    if (interrupted) {
      ASSERT_NE(user->Start("QARPrtCreateChamferCommand"), nullptr);
      user->Cancel();
    } else {
      user->OK();
    }
    const std::vector<double> made = AngularSpacingsOf(pattern);
    EXPECT_EQ(made, (std::vector<double>{-45.0, 45.0, 45.0, 45.0}));
    replay.Undo(sample.part);
    ASSERT_TRUE(AngularSpacingsOf(pattern).empty());
    EXPECT_EQ(replay.Replay(sample.part), "");
    EXPECT_EQ(AngularSpacingsOf(pattern), made);
    replay.Undo(sample.part);
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternUnequalReplayTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
