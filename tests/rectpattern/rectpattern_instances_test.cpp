// Editing a rectangular pattern of the sample pad: the handles and the preview of its instances as
// the edit opens them, instances switched off and on by a click on their handle (the four-state
// toggle and the two-state one), the arrows that reverse a direction, Cancel giving the pattern
// back as it was, and the same with the journal off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "qar/undo.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

using RectPatternInstancesTest = RectPatternTest;

// The item's own position has a handle too, hidden and never set: a pattern made now stands at
// the level that gives it one.
TEST_F(RectPatternInstancesTest, TheEditShowsAHandleAtEveryInstanceHidesTheItemsOwnAndPreviewsThem) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  EXPECT_EQ(command->GetInstanceHandles().Size(), 6);
  ASSERT_TRUE(Handle(command, 0, 0));
  EXPECT_FALSE(Handle(command, 0, 0)->GetVisibility());
  EXPECT_EQ(Handle(command, 0, 0)->GetSiteState(), -1);
  QARPrtSingleSite* corner = Handle(command, 2, 1);
  ASSERT_TRUE(corner);
  QARMathPoint item;
  Rect()->GetItemPosition(item);
  EXPECT_DOUBLE_EQ(corner->GetPosition().GetX(), item.GetX() + 300.0);
  EXPECT_DOUBLE_EQ(corner->GetPosition().GetY(), item.GetY() + 80.0);
  EXPECT_EQ(corner->GetSiteState(), 2);
  EXPECT_EQ(command->GetPreview()->GetInstanceCount(), 5);
  EXPECT_EQ(command->GetPreview()->GetItemEdgeCount(), 12);
  EXPECT_EQ(QARIPrtSite_var(Rect()->GetSite())->GetOpenCount(), 0);
  user->Cancel();
}

// Clicks on the handle of instance (1, 1), in the four-state mode (1) and the two-state one (0):
// the handle's state, the site's entry and the journal after each click.
struct ClickCase {
  const char* name;
  int mode;
  int storedState;  // the site's entry before the edit (-1: none)
  std::vector<int> handleStates;
  std::vector<int> siteStates;
  std::vector<std::string> journal;
};

class RectPatternClickTest : public RectPatternInstancesTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(RectPatternClickTest, AClickSwitchesTheInstanceAndTheSiteAndTheJournalFollow) {
  const ClickCase& c = GetParam();
  QARIPrtPattern_var(pattern)->SetPreviewMode(c.mode != 0);
  if (c.storedState >= 0) QARIPrtSite_var(Rect()->GetSite())->SetInstanceState(1, 1, c.storedState);
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  QARMacroJournal::StartRecording();
  for (size_t k = 0; k < c.handleStates.size(); ++k) {
    QARPrtSingleSite* handle = Handle(command, 1, 1);
    ASSERT_TRUE(handle);
    handle->Click();
    // The handle keeps its new state; the site keeps what the handle says of the instance.
    EXPECT_EQ(SiteState(1, 1), c.siteStates[k]) << "after click " << k + 1;
    EXPECT_EQ(Handle(command, 1, 1)->GetSiteState(), c.handleStates[k]) << "after click " << k + 1;
  }
  EXPECT_EQ(QARMacroJournal::GetLines(), c.journal);
  EXPECT_EQ(QARIPrtSite_var(Rect()->GetSite())->GetOpenCount(), 0);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, RectPatternClickTest,
    testing::Values(ClickCase{"FourStateFromBuilt",
                              1,
                              -1,
                              {0, 2},
                              {0, 2},
                              {"rectPattern1.DesactivatePosition 1, 1", "rectPattern1.ActivatePosition 1, 1"}},
                    ClickCase{"TwoStateFromBuilt",
                              0,
                              -1,
                              {0, 2},
                              {0, 2},
                              {"rectPattern1.DesactivatePosition 1, 1", "rectPattern1.ActivatePosition 1, 1"}},
                    ClickCase{"TwoStateFromOff", 0, 0, {2}, {2}, {"rectPattern1.ActivatePosition 1, 1"}}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(RectPatternInstancesTest, AnInstanceSwitchedOffLeavesThePreview) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  Handle(command, 2, 0)->Click();
  EXPECT_EQ(SiteState(2, 0), 0);
  EXPECT_EQ(command->GetPreview()->GetInstanceCount(), 4);
  user->OK();
  EXPECT_EQ(SiteState(2, 0), 0);
}

TEST_F(RectPatternInstancesTest, AnArrowClickReversesItsDirectionOnceAndIsJournaled) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  QARMacroJournal::StartRecording();
  QARPrtPatternAxis* arrow = command->GetFirstArrow();
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->GetLabel(), QARUnicodeString("1"));
  EXPECT_DOUBLE_EQ(arrow->GetDirection().GetX(), 1.0);
  arrow->Click();
  EXPECT_FALSE(Rect()->GetFirstOrientation());
  EXPECT_DOUBLE_EQ(arrow->GetDirection().GetX(), -1.0);
  EXPECT_DOUBLE_EQ(Handle(command, 2, 0)->GetPosition().GetX() - Handle(command, 1, 0)->GetPosition().GetX(), -150.0);
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{"rectPattern1.put_FirstOrientation False"});
  user->OK();
  EXPECT_FALSE(Rect()->GetFirstOrientation());
}

TEST_F(RectPatternInstancesTest, CancelGivesThePatternBackAsItWas) {
  const std::string before = QARModelFingerprint(sample.part);
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  Handle(command, 1, 1)->Click();
  command->GetSecondArrow()->Click();
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

TEST_F(RectPatternInstancesTest, WithTheJournalOffTheClicksStillSwitchTheInstances) {
  QARMacroJournal::StopRecording();
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  Handle(command, 1, 0)->Click();
  command->GetFirstArrow()->Click();
  user->OK();
  EXPECT_EQ(SiteState(1, 0), 0);
  EXPECT_FALSE(Rect()->GetFirstOrientation());
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

}  // namespace

namespace {

// A pattern without the unequal-spacing view still ends with OK: that view only adds what its
// unequal spacings journal.
TEST_F(RectPatternInstancesTest, OKEndsTheEditOfAPatternWithoutUnequalSpacings) {
  QARSpecObject::From(pattern.get())->SwitchInterface("QARIPrtPattSpacing", false);
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  Handle(command, 1, 0)->Click();
  user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  EXPECT_EQ(SiteState(1, 0), 0);
}

}  // namespace

namespace {

// With the multi-activation switch, an instance handle picked in the view brings up the
// "Activate" and "De-activate" handles; "De-activate" switches the picked instance off, journals
// nothing and puts both away again.
TEST_F(RectPatternInstancesTest, AnInstancePickedForMultiActivationIsSwitchedOffByDeactivate) {
  prt_pattern_multi_activate = 1;
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  QARMacroJournal::StartRecording();
  auto* path = new QARPathElement(sample.part);
  path->AddChildElement(Handle(command, 1, 0));
  EXPECT_TRUE(QARCommandSelector::Get().OfferPick(path));
  path->Release();
  EXPECT_TRUE(command->GetActivateHandle()->GetVisibility());
  EXPECT_TRUE(command->GetDeactivateHandle()->GetVisibility());
  EXPECT_EQ(command->GetDeactivateHandle()->GetLabel(), QARUnicodeString("De-activate"));
  command->GetDeactivateHandle()->Click();
  EXPECT_EQ(SiteState(1, 0), 0);
  EXPECT_EQ(Handle(command, 1, 0)->GetSiteState(), 0);
  EXPECT_FALSE(command->GetActivateHandle()->GetVisibility());
  EXPECT_FALSE(command->GetDeactivateHandle()->GetVisibility());
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
  EXPECT_EQ(QARIPrtSite_var(Rect()->GetSite())->GetOpenCount(), 0);
  user->Cancel();
  prt_pattern_multi_activate = 0;
}

}  // namespace

namespace {

// The same clicks on an instance handle and an arrow, and the same count typed, in either panel:
// both panels give the pattern and the journal alike.
TEST_F(RectPatternInstancesTest, BothPanelsGiveTheSameJournalForTheSameGestures) {
  std::vector<std::string> journals[2];
  std::string models[2];
  for (const bool widget : {false, true}) {
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    // The classic panel's combos echo the modes the filling journals: the gestures are compared.
    QARPrtModifyRectangularPatternCommand* command = Edit(widget);
    ASSERT_TRUE(command);
    QARMacroJournal::StartRecording();
    Handle(command, 2, 1)->Click();
    command->GetSecondArrow()->Click();
    user->Type(widget ? "InstancesSpinner2" : "SecondNumber", "3");
    user->OK();
    journals[widget] = QARMacroJournal::GetLines();
    models[widget] = QARModelFingerprintWithoutDisplay(sample.part);
    QARMacroJournal::StopRecording();
    QARUndoLog::Get().RollbackTo(mark);
  }
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(models[0], models[1]);
  EXPECT_NE(std::find(journals[0].begin(), journals[0].end(), "rectPattern1.DesactivatePosition 2, 1"),
            journals[0].end());
}

}  // namespace

namespace {

// What the edit journals rebuilds what the user made: the journal of an instance switched off and
// an orientation reversed, replayed on the pattern as it was, switches it off and reverses it.
TEST_F(RectPatternInstancesTest, TheJournalOfTheEditRebuildsThePattern) {
  QARReplayOverAnUndo replay;
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  Handle(command, 2, 1)->Click();
  command->GetFirstArrow()->Click();
  user->OK();
  replay.Undo(sample.part);
  ASSERT_EQ(SiteState(2, 1), -1);
  ASSERT_TRUE(Rect()->GetFirstOrientation());
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_EQ(SiteState(2, 1), 0);
  EXPECT_FALSE(Rect()->GetFirstOrientation());
}

}  // namespace
