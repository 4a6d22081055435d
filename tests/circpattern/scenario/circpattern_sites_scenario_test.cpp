// The instances of a circular pattern while it is edited, with either panel: one handle per
// instance but the item's own, standing around the axis; a click on a handle switches its instance
// off and on again, writes the site of the pattern and journals it; the handles and the preview
// follow the counts; a stagger that cannot close the turn leaves out the last instance of every
// other circle; a crown of ten circles or more is simplified away from its ends while values
// change in preview mode; instances that run past a full turn onto one another are warned of at
// preview and at OK.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"
#include "qar/trace.h"

namespace {

using Value = CircPatternScene::Value;

using CircPatternSitesScenarioTest = CircPatternScenarioTest;

TEST_P(CircPatternSitesScenarioTest, EveryInstanceButTheItemsOwnHasAHandleAroundTheAxis) {
  struct Case {
    int instances, circles;
    size_t shown;
  };
  const Case cases[] = {{6, 1, 5}, {4, 2, 7}, {1, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.instances << " instances on " << c.circles << " circles");
    CircSpec spec;
    spec.instances = c.instances;
    spec.circles = c.circles;
    MakeScene(spec);
    OpenEdit();
    EXPECT_EQ(ShownSites().size(), c.shown);
    // The item's own position has no handle the user sees.
    EXPECT_EQ(SiteAt(0, 0), nullptr);
    user->Cancel();
  }
  // On one circle every instance stands as far from the axis as the item does, 30 mm.
  MakeScene(CircSpec{});
  OpenEdit();
  for (QARAuiActivator* site : ShownSites()) {
    const QARMathPoint& at = site->GetPosition();
    EXPECT_NEAR(std::hypot(at.GetX() - 50.0, at.GetY() - 25.0), 30.0, 1e-6);
  }
  user->Cancel();
}

TEST_P(CircPatternSitesScenarioTest, AClickOnAHandleSwitchesItsInstanceOffThenOnAndJournalsEachClick) {
  OpenEdit();
  QARPrtSingleSite* site = SiteAt(0, 2);
  ASSERT_NE(site, nullptr);
  size_t mark = Journal().size();
  ASSERT_TRUE(site->Click());
  EXPECT_EQ(SiteState(0, 2), 0);
  EXPECT_EQ(CallsOf(mark, "DesactivatePosition").size(), 1u);
  // The other instances are left alone.
  EXPECT_EQ(SiteState(0, 3), -1);
  site = SiteAt(0, 2);
  ASSERT_NE(site, nullptr);
  mark = Journal().size();
  ASSERT_TRUE(site->Click());
  EXPECT_EQ(SiteState(0, 2), 2);
  EXPECT_EQ(CallsOf(mark, "ActivatePosition").size(), 1u);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(SiteState(0, 2), 2);
}

// The handles and the preview's copies follow the counts; an instance switched off leaves the
// preview.
TEST_P(CircPatternSitesScenarioTest, TheHandlesAndThePreviewFollowTheCounts) {
  OpenEdit();
  ASSERT_EQ(ShownSites().size(), 5u);
  EXPECT_EQ(PreviewCopies(), 5u);
  Type(Value::Instances, "8");
  EXPECT_EQ(ShownSites().size(), 7u);
  EXPECT_EQ(PreviewCopies(), 7u);
  ShowCrownPage();
  Type(Value::Circles, "2");
  EXPECT_EQ(ShownSites().size(), 15u);
  EXPECT_EQ(PreviewCopies(), 15u);
  Type(Value::Circles, "1");
  ShowAxisPage();
  Type(Value::Instances, "3");
  EXPECT_EQ(ShownSites().size(), 2u);
  EXPECT_EQ(PreviewCopies(), 2u);
  QARPrtSingleSite* site = SiteAt(0, 1);
  ASSERT_NE(site, nullptr);
  ASSERT_TRUE(site->Click());
  EXPECT_EQ(PreviewCopies(), 1u);
  user->Cancel();
  EXPECT_EQ(PreviewCopies(), 0u);
}

// A pattern may hold more instances than the host lays out: a count within the integer's type,
// kept by a part saved with it. The edit then opens and recomputes with no handle and no copy, the
// abend log says why, and the pattern keeps its counts; Cancel gives the part back.
TEST_P(CircPatternSitesScenarioTest, APatternOfMoreInstancesThanTheHostLaysOutIsEditedWithoutHandles) {
  struct Case {
    const char* name;
    int instances, circles;
  };
  const Case cases[] = {{"circles", 4, 2147483647}, {"instances", 2147483647, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircSpec spec;
    spec.instances = c.instances;
    spec.circles = c.circles;
    MakeScene(spec);
    const std::string before = QARModelFingerprint(box.part);
    const size_t logged = QARGetAbendLog().size();
    OpenEdit();
    EXPECT_TRUE(EditRunning());
    EXPECT_TRUE(ShownSites().empty());
    EXPECT_EQ(PreviewCopies(), 0u);
    const std::vector<std::string> log(QARGetAbendLog().begin() + static_cast<std::ptrdiff_t>(logged),
                                       QARGetAbendLog().end());
    EXPECT_NE(
        std::find(log.begin(), log.end(), "error in QARPrtModifyCircularPatternCommand::SetSites: NULL==GridOfVectors"),
        log.end());
    EXPECT_EQ(Instances(), c.instances);
    EXPECT_EQ(Circles(), c.circles);
    user->Cancel();
    EXPECT_FALSE(EditRunning());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

// Without the preview mode an instance the site keeps as built is shown as switched off: the site
// says so from the opening on.
TEST_P(CircPatternSitesScenarioTest, WithoutThePreviewModeAnInstanceKeptAsBuiltReadsOff) {
  CircSpec spec;
  spec.previewMode = false;
  MakeScene(spec);
  SetSiteStateInModel(0, 2, 1);
  OpenEdit();
  EXPECT_EQ(SiteState(0, 2), 0);
  EXPECT_NE(SiteAt(0, 2), nullptr);
  user->Cancel();
}

// A staggered crown whose spacing does not close the turn with its instances leaves out the last
// instance of every other circle; one that closes it keeps them all.
TEST_P(CircPatternSitesScenarioTest, AStaggerThatCannotCloseTheTurnLeavesOutTheLastInstanceOfEveryOtherCircle) {
  prt_stagger_circpattern = 1;
  prt_pattern_stagger = 1;
  struct Case {
    int instances;
    size_t shown;
    int lastOfSecondCircle;  // the site's state of instance (1, instances - 1)
  };
  const Case cases[] = {{5, 8, 5}, {6, 11, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.instances << " instances spaced 60");
    CircSpec spec;
    spec.instances = c.instances;
    spec.angularSpacing = 60.0;
    spec.circles = 2;
    spec.keepsOlderRelease = false;
    MakeScene(spec);
    OpenEdit();
    Toggle(StaggerName());
    ASSERT_TRUE(Staggered());
    EXPECT_EQ(ShownSites().size(), c.shown);
    EXPECT_EQ(SiteState(1, c.instances - 1), c.lastOfSecondCircle);
    EXPECT_EQ(SiteAt(1, c.instances - 1) == nullptr, c.lastOfSecondCircle == 5);
    user->Cancel();
  }
}

// In preview mode a crown of twelve circles is simplified away from its ends once a value changes:
// circles 2 to 9 (0-based) hold simplified instances, the two innermost and the two outermost do not.
TEST_P(CircPatternSitesScenarioTest, ACrownOfTwelveCirclesIsSimplifiedAwayFromItsEnds) {
  CircSpec spec;
  spec.instances = 2;
  spec.circles = 12;
  MakeScene(spec);
  OpenEdit();
  Type(Value::Instances, "3");
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 3; ++j) {
      if (i == 0 && j == 0) continue;
      SCOPED_TRACE(testing::Message() << "instance (" << i << ", " << j << ")");
      EXPECT_EQ(SiteState(i, j), i >= 2 && i < 10 ? 3 : -1);
    }
  user->Cancel();
}

// n instances of s degrees with n x s past a full turn, s sharing the turn out exactly: the last
// ones stand on the first ones; the user is warned at preview and at OK, and both go on.
TEST_P(CircPatternSitesScenarioTest, InstancesRunningOntoOneAnotherPastAFullTurnAreWarnedOfAtPreviewAndAtOK) {
  struct Case {
    int instances;
    double spacing;
    bool warned;
  };
  const Case cases[] = {{8, 45.0, false}, {9, 45.0, true}, {9, 50.0, false}, {13, 30.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.instances << " instances spaced " << c.spacing);
    CircSpec spec;
    spec.instances = c.instances;
    spec.angularSpacing = c.spacing;
    MakeScene(spec);
    OpenEdit();
    user->Apply();
    EXPECT_EQ(WasShown("MultiOccurence"), c.warned);
    EXPECT_TRUE(EditRunning());
    const size_t before = ShownKeys().size();
    user->OK();
    EXPECT_FALSE(EditRunning());
    const std::vector<std::string> keys = ShownKeys();
    EXPECT_EQ(std::count(keys.begin() + static_cast<long>(before), keys.end(), "MultiOccurence"), c.warned ? 1 : 0);
    EXPECT_EQ(Instances(), c.instances);
  }
}

// Complete crown and unequal spacings share the turn out themselves: no warning.
TEST_P(CircPatternSitesScenarioTest, CompleteCrownIsNeverWarnedOf) {
  CircSpec spec;
  spec.instances = 9;
  spec.angularSpacing = 45.0;
  spec.axialMode = kCompleteCrown;
  MakeScene(spec);
  OpenEdit();
  user->Apply();
  user->OK();
  EXPECT_FALSE(WasShown("MultiOccurence"));
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternSitesScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
