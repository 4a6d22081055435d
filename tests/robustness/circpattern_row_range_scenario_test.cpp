// A circular pattern edited with a row typed at the very end of an integer's range: the sites of
// its instances are worked out without overflowing, and OK ends the edit with the pattern built.
#include <gtest/gtest.h>

#include "RobustnessScenes.h"
#include "qar/engine.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

namespace {

class CircPatternRowRangeTest : public QARSessionTest, public testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
};

TEST_P(CircPatternRowRangeTest, ARowAtTheEndOfTheIntegerRangeIsTakenWithoutOverflow) {
  const bool widget = GetParam();
  QARSetVidDisplayRequired(widget);
  QARSpecObject* part = robustness::FindScene("circular patterned part")->build().part;
  QARScriptedUser user(part);
  QARCommand* edit = user.Edit("CircPattern.1");
  ASSERT_TRUE(edit);
  user.Click(widget ? "CheckSimplifiedRep" : "CheckSimpleGeom");
  user.Type(widget ? "PositionInRadialDirSpinner" : "RowinRadialDirection", "-2147483648");
  user.OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edit));
  EXPECT_FALSE(part->FindByName("CircPattern.1")->GetUpdateError());
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternRowRangeTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
