// The instances of a user pattern in its edit: a handle per position, hidden where a position
// stands at the item's own place, site states as the handles are built, a click that switches an
// instance off; a point alone at the item's place gives no position; the position agent with and without 3D positions,
// and a tessellated element refused with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserPatternScene.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "qar/agents.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"

namespace {

using UserPatternInstancesTest = UserPatternTest;

QARPrtSingleSite* Handle(QARPrtModifyUserPatternCommand* command, int i) {
  const QARListPtrQARBaseUnknown& handles = command->GetInstanceHandles();
  for (int k = 1; k <= handles.Size(); ++k)
    if (auto* site = static_cast<QARPrtSingleSite*>(handles[k]); site->GetFirstGridIndex() == i) return site;
  return nullptr;
}

int SiteState(const QARIUserPatt_var& user, int i) { return QARIPrtSite_var(user->GetSite())->GetInstanceState(i, 0); }

TEST_F(UserPatternInstancesTest, APositionAtTheItemsPlaceHasAHiddenHandle) {
  QARSpecObject* second = AddSet("Set.2");
  AddPoint("Point.AtItem", {50, 25, 10}, second);
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Set.2");
  EXPECT_EQ(command->GetInstanceHandles().Size(), 5);
  QARPrtSingleSite* atItem = Handle(command, 5);
  ASSERT_TRUE(atItem);
  EXPECT_EQ(atItem->GetVisibility(), 0);
  EXPECT_EQ(Handle(command, 1)->GetVisibility(), 1);
  user->Cancel();
}

TEST_F(UserPatternInstancesTest, APointAloneAtTheItemsPlaceGivesNoPosition) {
  AddPoint("Point.AtItem", {50, 25, 10}, sample.body);
  ASSERT_TRUE(Edit());
  user->Pick("Point.AtItem");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp9"});
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Corners"});
  user->Cancel();
}

// As the handles are built, an instance the site holds nothing for shows as activated (2); one it
// holds as built (1) stays so while the pattern previews its instances, and is read as off (0) by
// a pattern that does not.
TEST_F(UserPatternInstancesTest, TheHandlesReadTheSiteAsTheyAreBuilt) {
  for (const bool previewing : {true, false}) {
    SCOPED_TRACE(previewing ? "previewing" : "not previewing");
    QARIPrtPattern_var(pattern)->SetPreviewMode(previewing);
    QARIPrtSite_var site(User()->GetSite());
    site->SetInstanceState(2, 0, 1);
    QARPrtModifyUserPatternCommand* command = Edit();
    ASSERT_TRUE(command);
    EXPECT_EQ(SiteState(User(), 2), previewing ? 1 : 0);
    EXPECT_EQ(Handle(command, 2)->GetSiteState(), previewing ? 1 : 0);
    EXPECT_EQ(Handle(command, 1)->GetSiteState(), 2);
    EXPECT_EQ(site->GetOpenCount(), 0);
    // The refresh after a change reads the site the same way.
    user->Pick("Point.A");
    EXPECT_EQ(SiteState(User(), 2), previewing ? 1 : 0);
    user->Cancel();
  }
}

TEST_F(UserPatternInstancesTest, AClickOnAHandleSwitchesItsInstanceOffJournaled) {
  QARMacroJournal::StartRecording();
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  Handle(command, 3)->Click();
  EXPECT_EQ(SiteState(User(), 3), 0);
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{"userPattern1.DesactivatePosition 3, 0"});
  user->OK();
  EXPECT_EQ(SiteState(User(), 3), 0);
}

TEST_F(UserPatternInstancesTest, WithoutThreeDPositionsAPickReplacesTheSinglePositionElement) {
  prt_pattern_3d = 0;
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  ASSERT_TRUE(command->GetClassicPanel()->GetPositionsListField());
  EXPECT_FALSE(command->GetClassicPanel()->GetPositionsMultiField());
  user->Pick("Point.A");
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Point.A"});
  EXPECT_EQ(command->GetClassicPanel()->GetPositionsListField()->GetElementCount(), 1);
  // An axis system is no position without them.
  user->Pick("Axes.1");
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Point.A"});
  user->OK();
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Point.A"});
}

TEST_F(UserPatternInstancesTest, ATessellatedElementIsRefusedWithItsMessage) {
  pointA->SetAttribute("Polyhedral", 1);
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Point.A");
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Corners"});
  QARFeatureImportAgent* positions = command->GetPositionAgent();
  ASSERT_TRUE(positions);
  EXPECT_NE(std::string(positions->GetMessage().ConvertToChar()).find("tessellated"), std::string::npos);
  user->Cancel();
}

TEST_F(UserPatternInstancesTest, AnInactivePointIsNoPosition) {
  pointA->SetAttribute("Inactive", 1);
  ASSERT_TRUE(Edit());
  user->Pick("Point.A");
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Corners"});
  user->Cancel();
}

}  // namespace
