// The layout options of an edited rectangular pattern in either panel: what the user sets is
// journalled so that the macro of the edit rebuilds the pattern with the same options.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "qar/dialog.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

class RectPatternOptionsTest : public RectPatternTest {
 protected:
  void SetUp() override {
    RectPatternTest::SetUp();
    prt_pattern_stagger = 1;
    prt_pattern_stagger_half = 1;
    prt_pattern_iden_inst = 1;
  }
  bool Staggered() const {
    bool staggered = false;
    Rect()->IsStaggered(staggered);
    return staggered;
  }
};

struct OptionsCase {
  const char* name;
  bool widget;
  std::function<void(QARScriptedUser&)> act;
};

// Staggered along the second direction with its half step, and identical instances: the edit's
// macro, replayed on the pattern as it was, gives the same options and stagger step.
TEST_F(RectPatternOptionsTest, TheJournalOfTheOptionsRebuildsThePatternInBothPanels) {
  const OptionsCase cases[] = {
      {"classic", false,
       [](QARScriptedUser& u) {
         u.Check("StaggeredPattern/StaggeredPattern", true);
         u.Click("StagPatt2");
         u.Check("CheckHalfStagStep", true);
         u.Check("CheckSquarePatt", true);
       }},
      {"widget", true,
       [](QARScriptedUser& u) {
         u.Check("CheckStagger2", true);
         u.Check("CheckHalfSpacing", true);
         u.Check("CheckSymmetricalInst", true);
       }},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QARReplayOverAnUndo replay;
    ASSERT_TRUE(Edit(c.widget));
    c.act(*user);
    user->OK();
    ASSERT_TRUE(Staggered());
    EXPECT_EQ(Rect()->GetStaggerKind(), 2);
    EXPECT_EQ(Rect()->GetHalfStep(), 1);
    EXPECT_EQ(Rect()->GetIdenticalInstances(), 1);
    const double step = Rect()->GetStaggerStep();
    replay.Undo(sample.part);
    ASSERT_FALSE(Staggered());
    EXPECT_EQ(replay.Replay(sample.part), "");
    EXPECT_TRUE(Staggered());
    EXPECT_EQ(Rect()->GetStaggerKind(), 2);
    EXPECT_EQ(Rect()->GetHalfStep(), 1);
    EXPECT_EQ(Rect()->GetIdenticalInstances(), 1);
    EXPECT_DOUBLE_EQ(Rect()->GetStaggerStep(), step);
  }
}

// The stagger step is half the second spacing only when the pattern becomes staggered: a step the
// user typed survives the stagger switched off and on again.
TEST_F(RectPatternOptionsTest, AStaggerSwitchedOffAndOnAgainKeepsTheStepTheUserTyped) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    TearDown();
    SetUp();
    ASSERT_TRUE(Edit(widget));
    const std::string box = widget ? "CheckStagger1" : "StaggeredPattern/StaggeredPattern";
    user->Check(box, true);
    EXPECT_DOUBLE_EQ(Rect()->GetStaggerStep(), 40.0);
    user->Type(widget ? "StaggerStepSpinner" : "StaggeredPatt", "25");
    user->Check(box, false);
    user->Check(box, true);
    EXPECT_DOUBLE_EQ(Rect()->GetStaggerStep(), 25.0);
    user->Cancel();
  }
}

// The command withdraws the stagger (both references no longer allow it): the classic box goes
// unchecked and insensitive, the pattern stays staggered as it is until the user changes it.
TEST_F(RectPatternOptionsTest, AStaggerTheCommandWithdrawsLeavesThePatternStaggered) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Check("StaggeredPattern/StaggeredPattern", true);
  ASSERT_TRUE(Staggered());
  auto* panel = dynamic_cast<QARPrtCreateRectangularPatternPanel*>(command->GiveMyPanel());
  ASSERT_NE(panel, nullptr);
  panel->SetStagerStepSensitivity(QARDlgDisable);
  QARDlgCheckButton* box = nullptr;
  for (QARCommand* child : panel->FindDialog("StaggeredPattern")->GetChildren())
    if (auto* check = dynamic_cast<QARDlgCheckButton*>(child);
        check && std::string(check->GetName()) == "StaggeredPattern")
      box = check;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetState(), QARDlgUncheck);
  EXPECT_EQ(box->GetSensitivity(), QARDlgDisable);
  EXPECT_TRUE(Staggered()) << "withdrawing the box is not the user's unstagger";
  user->Cancel();
}

}  // namespace
