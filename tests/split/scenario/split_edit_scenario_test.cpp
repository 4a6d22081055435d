// Editing a split or a partition through the host, with either panel generation: the edit opens
// the split's definition on the feature with the panel the host asks for, filled from it and
// making nothing new; Cancel gives the part back as it was, journal included; OK keeps what was
// changed; the stacked shape-design context runs the same definition; an older split is brought
// up to date with its key, and an older partition keeps its limit out of reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SplitScenario.h"
#include "qar/catalogs.h"

namespace {

using SplitEditScenarioTest = SplitScenarioTest;
using Strings = std::vector<std::string>;

// A partition of the box's volume by element, validated, the journal's mark after it.
void MakePartition(SplitScene& test, const char* element) {
  test.StartPartition();
  test.PickVolume("Top");
  test.ClickField(kElementField);
  test.user->Pick(element);
  test.user->OK();
  ASSERT_FALSE(test.Running());
  ASSERT_EQ(test.Volumes().size(), 1u);
}

TEST_P(SplitEditScenarioTest, TheEditOpensTheSplitsDefinitionOnItWithThePanelTheHostAsksFor) {
  MakeSplitOnPlane();
  const int mark = NextItem();
  Edit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), "QARPrtModifySplitCom");
  EXPECT_TRUE(Running());
  if (Widget()) {
    ASSERT_NE(QARShownWidgetPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel(), nullptr);
    // The widget panel bears the split's name.
    EXPECT_EQ(QARShownWidgetPanel()->GetTitle().str(), SplitFeature()->GetDisplayName().str());
  } else {
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownWidgetPanel(), nullptr);
  }
  // Filled from the split; the split layout; nothing made.
  EXPECT_EQ(ShownElement(), Splitting());
  EXPECT_TRUE(SplitsBy("Plane.1"));
  EXPECT_TRUE(HasControl(kExtrapolation));
  EXPECT_FALSE(HasControl(kVolumesField));
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(Splits().size(), 1u);
  EXPECT_TRUE(SplitMethods(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(Running());
}

TEST_P(SplitEditScenarioTest, CancelGivesThePartBackAsItWasWithItsJournal) {
  MakeSplitOnPlane();
  const std::string before = QARModelFingerprint(box.part);
  const Strings journal = Journal();
  Edit();
  user->Pick("Surface.2");
  ClickArrow();
  SelectLine(kExtrapolation, 2);
  // The acts reached the split while the command ran.
  ASSERT_TRUE(SplitsBy("Surface.2"));
  ASSERT_EQ(Side(), 1);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_TRUE(SplitsBy("Plane.1"));
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(Splits().size(), 1u);
  EXPECT_FALSE(PanelShown());
}

TEST_P(SplitEditScenarioTest, OKKeepsWhatWasChangedAndJournalsItInOrder) {
  MakeSplitOnPlane();
  const int mark = NextItem();
  Edit();
  user->Pick("Surface.1");
  ClickArrow();
  SelectLine(kExtrapolation, 1);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(SplitsBy("Surface.1"));
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(Extrapolation(), 1);
  const Strings calls = SplitCalls(mark);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("put_Surface ref(", 0), 0u) << calls[0];
  EXPECT_EQ(calls[1], "put_SplitSide 1");
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(SplitEditScenarioTest, CancelOfAnEditedPartitionGivesItsVolumesBack) {
  MakePartition(*this, "Surface.2");
  const std::string before = QARModelFingerprint(box.part);
  Edit();
  EXPECT_TRUE(HasControl(kVolumesField));
  EXPECT_EQ(VolumesShown(), 1);
  EXPECT_EQ(ShownElement(), Splitting());
  EXPECT_TRUE(OKOffered());
  PickVolume("Top");
  ASSERT_TRUE(Volumes().empty());
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(SplitType(), 6);
}

// The stacked shape-design context runs the same definition on the split.
TEST_P(SplitEditScenarioTest, TheRunCommandOfTheStackedContextEditsTheSplit) {
  MakeSplitOnPlane();
  QARSetVidDisplayRequired(Widget());
  started = user->Run(SplitName());
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), "QARPrtModifySplitCom");
  EXPECT_EQ(ShownElement(), Splitting());
  user->Pick("Surface.2");
  user->OK();
  EXPECT_TRUE(SplitsBy("Surface.2"));
  EXPECT_EQ(Splits().size(), 1u);
}

// A partition cut by a single planar face made by a release of the level 25 on keeps its limit
// out of reach; one made before keeps it so whatever its element.
TEST_P(SplitEditScenarioTest, TheLimitOfAnEditedPartitionFollowsItsLevelAndElement) {
  struct Case {
    int level;
    const char* element;
    bool enabled;
  };
  const Case cases[] = {{25, "Surface.2", true}, {25, "Surface.1", false}, {24, "Surface.2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + " at level " + std::to_string(c.level));
    MakeScene();
    MakePartition(*this, c.element);
    SetSplitLevel(c.level);
    Edit();
    EXPECT_EQ(Enabled(kLimit), c.enabled);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

// A split made before the level 3 is brought up to date when a plane is given to it: the user
// is told, unless the feature library says not to.
TEST_P(SplitEditScenarioTest, AnOlderSplitIsBroughtUpToDateWithItsKey) {
  struct Case {
    int quiet;
    Strings keys;
  };
  const Case cases[] = {{0, {"PrtSplitInp3"}}, {1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("TQZ_SPLIT_R10 " + std::to_string(c.quiet));
    MakeScene();
    MakeSplitOnPlane();
    SetSplitLevel(2);
    TQZ_SPLIT_R10 = c.quiet;
    Edit();
    user->PickCell("face", "Face", "Surface.1");
    EXPECT_EQ(ShownKeys(), c.keys);
    EXPECT_TRUE(SplitsBy("Surface.1"));
    user->OK();
    EXPECT_TRUE(SplitsBy("Surface.1"));
    EXPECT_FALSE(Running());
  }
}

// The result of feature made again without the cells it had: what its featurized cells designated
// no longer resolves.
void RebuildWithoutItsCells(QARSpecObject* feature) {
  auto* other = new QARBody;
  other->AddFace(
      new QARPlane(QARMathPlane(QARMathPoint(300, 300, 300), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))), {},
      "Other");
  feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(other));
  QARSceneBuilder::SetUpToDate(feature);
}

// A listed volume whose cells went is taken out of the partition when its edit opens, and the
// user is told once how many went.
TEST_P(SplitEditScenarioTest, AVolumeThatNoLongerResolvesIsTakenOutWithItsCount) {
  MakePartition(*this, "Surface.2");
  RebuildWithoutItsCells(box.pad);
  Edit();
  EXPECT_TRUE(Running());
  Strings inp6;
  for (const std::string& key : ShownKeys())
    if (key == "PrtSplitInp6") inp6.push_back(key);
  EXPECT_EQ(inp6.size(), 1u);
  const QARUnicodeString count("1");
  EXPECT_EQ(ShownTextOf("PrtSplitInp6"),
            QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtSplitInp6", &count, 1).str());
  EXPECT_TRUE(Volumes().empty());
  EXPECT_EQ(VolumesShown(), 0);
  user->Cancel();
  EXPECT_FALSE(Running());
}

// A splitting element whose face went is reported with its key; the command goes on and another
// element may be given.
TEST_P(SplitEditScenarioTest, ASplittingElementThatNoLongerResolvesIsReportedAndMayBeReplaced) {
  StartSplit();
  user->PickCell("face", "Face", "Surface.1");
  user->OK();
  ASSERT_TRUE(SplitsBy("Surface.1"));
  RebuildWithoutItsCells(box.part->FindByName("Surface.1"));
  Edit();
  EXPECT_TRUE(Running());
  const Strings keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtSplitInp1"), keys.end());
  user->Pick("Plane.1");
  EXPECT_TRUE(SplitsBy("Plane.1"));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(SplitsBy("Plane.1"));
}

INSTANTIATE_TEST_SUITE_P(Generations, SplitEditScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
