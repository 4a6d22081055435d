// The instances of a rectangular pattern while it is edited, with either panel: one handle shown
// per instance but the item's own, which has a hidden one from the pattern level that gives it one;
// a click on a handle switches its instance off or on again, in four
// states when the pattern previews its simplified instances and in two otherwise, writes the site
// of the pattern, journals the position and takes the instance out of the preview or puts it back;
// the handles and the preview follow every change of a count or a spacing.
#include <gtest/gtest.h>

#include "RectPatternScenario.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "qar/features/algoconfig.h"

namespace {

using Value = RectPatternScene::Value;

struct ToggleCase {
  const char* name;
  bool previewMode;
  int siteBefore;  // the site's state of instance (1, 0) in the pattern before the edit
  int afterFirst;  // after one click on its handle
  const char* firstMethod;
  int afterSecond;  // after a second click
  const char* secondMethod;
};

const ToggleCase kToggles[] = {
    {"FourStates_NeverSet", true, -1, 0, "DesactivatePosition", 2, "ActivatePosition"},
    {"FourStates_AsBuilt", true, 1, 0, "DesactivatePosition", 1, "ActivatePosition"},
    {"FourStates_Off", true, 0, 2, "ActivatePosition", 0, "DesactivatePosition"},
    {"TwoStates_NeverSet", false, -1, 0, "DesactivatePosition", 2, "ActivatePosition"},
    // Without the preview mode an instance kept as built counts as off from the start.
    {"TwoStates_AsBuilt", false, 1, 2, "ActivatePosition", 0, "DesactivatePosition"},
};

class RectPatternToggleScenarioTest : public RectPatternScene,
                                      public testing::WithParamInterface<std::tuple<Generation, ToggleCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    RectPatternScene::SetUp();
  }
  // Whether the preview draws instance (1, 0).
  static bool Drawn() { return PreviewOffsets().count({30.0, 0.0, 0.0}) == 1; }
};

TEST_P(RectPatternToggleScenarioTest, AClickOnAnInstanceHandleSwitchesItOffOrOnJournalsItAndThePreviewFollows) {
  const ToggleCase& c = std::get<1>(GetParam());
  PatternSpec spec;
  spec.previewMode = c.previewMode;
  MakeScene(spec);
  SetSiteStateInModel(1, 0, c.siteBefore);
  OpenEdit();
  ASSERT_EQ(ShownSites().size(), 5u);

  size_t mark = Journal().size();
  ASSERT_NE(SiteAt(1, 0), nullptr);
  ASSERT_TRUE(SiteAt(1, 0)->Click());
  EXPECT_EQ(SiteState(1, 0), c.afterFirst);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{std::string(c.firstMethod) + " 1, 0"});
  EXPECT_EQ(Drawn(), c.afterFirst != 0);
  // The other instances are left alone.
  EXPECT_EQ(SiteState(2, 0), -1);
  EXPECT_EQ(PreviewOffsets().count({60.0, 0.0, 0.0}), 1u);

  mark = Journal().size();
  ASSERT_NE(SiteAt(1, 0), nullptr);
  ASSERT_TRUE(SiteAt(1, 0)->Click());
  EXPECT_EQ(SiteState(1, 0), c.afterSecond);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{std::string(c.secondMethod) + " 1, 0"});
  EXPECT_EQ(Drawn(), c.afterSecond != 0);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(SiteState(1, 0), c.afterSecond);
}

INSTANTIATE_TEST_SUITE_P(States, RectPatternToggleScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kToggles)),
                         [](const testing::TestParamInfo<std::tuple<Generation, ToggleCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

using RectPatternSitesScenarioTest = RectPatternScenarioTest;

TEST_P(RectPatternSitesScenarioTest, TheHandlesAndThePreviewFollowTheCountsAndTheSpacings) {
  OpenEdit();
  EXPECT_EQ(ShownSites().size(), 5u);
  EXPECT_EQ(PreviewOffsets(), Grid({{30, 0, 0}, {60, 0, 0}, {0, 20, 0}, {30, 20, 0}, {60, 20, 0}}));

  Type(Value::Count, 1, "4");
  EXPECT_EQ(ShownSites().size(), 7u);
  EXPECT_EQ(PreviewOffsets(),
            Grid({{30, 0, 0}, {60, 0, 0}, {90, 0, 0}, {0, 20, 0}, {30, 20, 0}, {60, 20, 0}, {90, 20, 0}}));

  Type(Value::Spacing, 2, "35");
  EXPECT_EQ(ShownSites().size(), 7u);
  EXPECT_EQ(PreviewOffsets(),
            Grid({{30, 0, 0}, {60, 0, 0}, {90, 0, 0}, {0, 35, 0}, {30, 35, 0}, {60, 35, 0}, {90, 35, 0}}));

  Type(Value::Count, 2, "1");
  EXPECT_EQ(ShownSites().size(), 3u);
  EXPECT_EQ(PreviewOffsets(), Grid({{30, 0, 0}, {60, 0, 0}, {90, 0, 0}}));
  user->Cancel();
  EXPECT_TRUE(ShownSites().empty());
}

// An instance switched off stays off, handle and preview, when the handles are made again for a
// new count.
TEST_P(RectPatternSitesScenarioTest, AnInstanceSwitchedOffStaysOffWhenTheCountGrows) {
  OpenEdit();
  ASSERT_NE(SiteAt(1, 1), nullptr);
  ASSERT_TRUE(SiteAt(1, 1)->Click());
  ASSERT_EQ(SiteState(1, 1), 0);
  Type(Value::Count, 1, "5");
  EXPECT_EQ(SiteState(1, 1), 0);
  EXPECT_EQ(ShownSites().size(), 9u);
  const Offsets drawn = PreviewOffsets();
  EXPECT_EQ(drawn.size(), 8u);
  EXPECT_EQ(drawn.count({30.0, 20.0, 0.0}), 0u);
  EXPECT_EQ(drawn.count({120.0, 20.0, 0.0}), 1u);
  // Clicked again, the instance comes back.
  ASSERT_NE(SiteAt(1, 1), nullptr);
  ASSERT_TRUE(SiteAt(1, 1)->Click());
  EXPECT_EQ(SiteState(1, 1), 2);
  EXPECT_EQ(PreviewOffsets().count({30.0, 20.0, 0.0}), 1u);
  user->Cancel();
}

// A long row is simplified while the pattern previews simplified instances: the instances four
// away from both ends of a direction of ten or more are marked in the site.
TEST_P(RectPatternSitesScenarioTest, TheMiddleOfALongRowIsMarkedSimplified) {
  OpenEdit();
  Type(Value::Count, 1, "12");
  for (int i = 1; i < 12; ++i) {
    SCOPED_TRACE(i);
    const int expected = i >= 4 && i < 8 ? 3 : -1;
    EXPECT_EQ(SiteState(i, 0), expected);
    EXPECT_EQ(SiteState(i, 1), expected);
  }
  EXPECT_EQ(ShownSites().size(), 23u);
  user->Cancel();
  EXPECT_EQ(SiteState(5, 0), -1);
}

// Cancel gives the site back as it was, whatever the handles switched.
TEST_P(RectPatternSitesScenarioTest, CancelGivesTheSiteBack) {
  SetSiteStateInModel(2, 1, 0);
  const std::string before = QARModelFingerprint(box.part);
  OpenEdit();
  ASSERT_TRUE(SiteAt(1, 0)->Click());
  ASSERT_TRUE(SiteAt(2, 1)->Click());
  EXPECT_EQ(SiteState(1, 0), 0);
  EXPECT_EQ(SiteState(2, 1), 2);
  user->Cancel();
  EXPECT_EQ(SiteState(1, 0), -1);
  EXPECT_EQ(SiteState(2, 1), 0);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternSitesScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The item's own position has a handle, hidden and never set, from the pattern level that gives
// it one; none below it or without a software configuration. The other positions are as before.
struct ItemHandleCase {
  const char* name;
  int creationLevel;  // of the pattern; 0 keeps no configuration
  int polarityLevel;  // of "NewPolarity1", -1 for the one the pattern stands at
  bool itemHandle;
};

const ItemHandleCase kItemHandles[] = {
    {"CurrentLevel", -1, -1, true}, {"Level140", -1, 140, true},       {"Level139", -1, 139, false},
    {"Level130", -1, 130, false},   {"NoConfiguration", 0, -1, false},
};

class RectPatternItemHandleScenarioTest : public RectPatternScene,
                                          public testing::WithParamInterface<std::tuple<Generation, ItemHandleCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    RectPatternScene::SetUp();
  }
  // Every instance handle of the definition command, shown or not.
  static std::vector<QARPrtSingleSite*> AllSites() {
    std::vector<QARPrtSingleSite*> sites;
    if (Definition()) CollectHandles(Definition(), "QARPrtSingleSite", sites);
    return sites;
  }
};

TEST_P(RectPatternItemHandleScenarioTest, TheItemsOwnPositionHasAHiddenHandleFromItsLevelOn) {
  const ItemHandleCase& c = std::get<1>(GetParam());
  QARISpecObject* feature = QARISpecObject_var(pattern).get();
  if (c.creationLevel >= 0) QARMfAlgoConfigServices::SetCreationLevel(feature, c.creationLevel);
  if (c.polarityLevel >= 0)
    QARMfAlgoConfigServices::SetModificationLevel(feature, QARModifNewPolarity1, c.polarityLevel);
  OpenEdit();
  const std::vector<QARPrtSingleSite*> sites = AllSites();
  ASSERT_EQ(sites.size(), c.itemHandle ? 6u : 5u);
  EXPECT_EQ(ShownSites().size(), 5u);
  QARPrtSingleSite* own = nullptr;
  for (QARPrtSingleSite* site : sites)
    if (site->GetFirstGridIndex() == 0 && site->GetSecondGridIndex() == 0) own = site;
  if (!c.itemHandle) {
    EXPECT_EQ(own, nullptr);
  } else {
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->GetVisibility());
    EXPECT_EQ(own->GetSiteState(), -1);
    // It stands on the item: where the other handles of its row and column meet.
    ASSERT_NE(SiteAt(1, 0), nullptr);
    ASSERT_NE(SiteAt(0, 1), nullptr);
    EXPECT_NEAR(own->GetPosition().GetX(), SiteAt(0, 1)->GetPosition().GetX(), 1e-9);
    EXPECT_NEAR(own->GetPosition().GetY(), SiteAt(1, 0)->GetPosition().GetY(), 1e-9);
  }
  // The handles of the other positions are those of every level.
  EXPECT_EQ(PreviewOffsets(), Grid({{30, 0, 0}, {60, 0, 0}, {0, 20, 0}, {30, 20, 0}, {60, 20, 0}}));
  EXPECT_EQ(SiteState(0, 0), -1);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Levels, RectPatternItemHandleScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kItemHandles)),
                         [](const testing::TestParamInfo<std::tuple<Generation, ItemHandleCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

}  // namespace
