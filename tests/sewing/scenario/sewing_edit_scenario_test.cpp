// Editing a sew surface through the host, with either panel generation: the edit opens the sew
// surface's definition on the feature with the panel the host asks for, filled from it and making
// nothing new; Cancel gives the part back as it was, journal included; OK keeps what was changed
// and journals it in order; an input that no longer resolves is reported once and a face to remove
// that went is taken out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SewingScenario.h"

namespace {

using SewingEditScenarioTest = SewingScenarioTest;

TEST_P(SewingEditScenarioTest, TheEditOpensTheSewDefinitionOnItFilledFromIt) {
  MakeSewInPart({"Top", "Front"});
  const int mark = NextItem();
  Edit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), "QARPrtModifySewingCom");
  EXPECT_TRUE(Running());
  if (Widget()) {
    EXPECT_NE(QARShownWidgetPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel(), nullptr);
  } else {
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetName(), std::string("SewingPanel"));
  }
  EXPECT_EQ(Sews().size(), 1u);
  EXPECT_EQ(ShownIn(kSurfaceField), Surface());
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(FacesListed(), 2);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(Checked(kSimplify));
  EXPECT_EQ(ComboLine(kDeviationMode), DeviationMode() - 1);
  EXPECT_TRUE(SewMethods(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(Running());
}

TEST_P(SewingEditScenarioTest, CancelGivesThePartBackAsItWasWithItsJournal) {
  MakeSewInPart({"Top"});
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Edit();
  user->Pick("Surface.2");
  ClickArrow();
  CheckBox(kIntersect, true);
  SelectDeviationMode(2);
  ClickField(kFacesField);
  PickFace("Front");
  PickFace("Top");
  // The acts reached the sew surface while the command ran.
  ASSERT_TRUE(Sews("Surface.2"));
  ASSERT_EQ(Side(), 1);
  ASSERT_EQ(FacesToRemove(), Strings{"Front"});
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(IntersectionMode(), 0);
  EXPECT_EQ(DeviationMode(), 2);
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_EQ(Sews().size(), 1u);
  EXPECT_FALSE(PanelShown());
}

TEST_P(SewingEditScenarioTest, OKKeepsWhatWasChangedAndJournalsItInOrder) {
  MakeSewInPart();
  const int mark = NextItem();
  Edit();
  user->Pick("Surface.2");
  ClickArrow();
  CheckBox(kIntersect, true);
  SelectDeviationMode(0);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Sews("Surface.2"));
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(IntersectionMode(), 1);
  EXPECT_EQ(DeviationMode(), 1);
  EXPECT_EQ(SewMethods(mark),
            (Strings{"put_Surface", "put_SewingSide", "put_SewingIntersectionMode", "put_DeviationMode"}));
  ExpectEveryItemComplete();
  EXPECT_TRUE(ShownKeys().empty());
}

// A sew surface validated in the manual mode opens with its maximum deviation within reach.
TEST_P(SewingEditScenarioTest, TheEditOfAManualSewSurfaceOffersItsMaximumDeviation) {
  Start();
  user->Pick("Surface.1");
  SelectDeviationMode(2);
  TypeMaxDeviation("0.05");
  user->OK();
  ASSERT_FALSE(Running());
  Edit();
  EXPECT_EQ(ComboLine(kDeviationMode), 2);
  EXPECT_TRUE(Enabled(kMaxDeviation));
  EXPECT_NEAR(MaxDeviation(), 0.05, 1e-9);
  SelectDeviationMode(1);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  user->Cancel();
  EXPECT_EQ(DeviationMode(), 3);
  EXPECT_NEAR(MaxDeviation(), 0.05, 1e-9);
}

// The edit of a sew surface on a volume, or on a support surface, opens that context's panel with
// its support; with faces listed, the volume's edit waits on the surface field without a pick.
TEST_P(SewingEditScenarioTest, TheEditOfASupportedSewSurfaceShowsItsSupport) {
  MakeScene(false, true);
  Start(SewContext::Volume);
  user->Pick("Volume.1");
  user->Pick("Surface.1");
  ClickField(kFacesField);
  user->PickCell("face", "Top", "Volume.1");
  user->OK();
  ASSERT_FALSE(Running());
  const std::string before = Fingerprint();
  Edit();
  EXPECT_EQ(SewingType(), 4);
  if (!Widget()) {
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetName(), std::string("SewingPanelVolume"));
  }
  EXPECT_EQ(ShownIn(kVolumeSupportField), volume1);
  EXPECT_EQ(FacesListed(), 1);
  EXPECT_TRUE(Current(kSurfaceField));
  EXPECT_FALSE(Enabled(kVolumeSupportField));
  EXPECT_TRUE(OKOffered());
  user->Pick("Surface.2");
  EXPECT_TRUE(Sews("Surface.2"));
  user->Cancel();
  EXPECT_EQ(Fingerprint(), before);

  MakeScene(false, true);
  Start(SewContext::Surface);
  user->Pick("Surface.Box");
  user->Pick("Surface.1");
  user->OK();
  ASSERT_FALSE(Running());
  Edit();
  EXPECT_EQ(SewingType(), 1);
  if (!Widget()) {
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetName(), std::string("SewingPanelSurface"));
  }
  EXPECT_EQ(ShownIn(kSurfaceSupportField), Named("Surface.Box"));
  EXPECT_FALSE(Offers(kFacesField));
  EXPECT_TRUE(OKOffered());
  user->Cancel();
}

// A surface to sew that is a face of a surface, and whose cells went, is reported once when the
// edit opens; the user picks a new surface to sew and OK keeps it.
TEST_P(SewingEditScenarioTest, ASurfaceThatNoLongerResolvesIsReportedOnce) {
  MakeSewInPart();
  SewTheFaceOf("Surface.2", "Face.1");
  ASSERT_TRUE(Sews("Surface.2"));
  RebuildWithoutItsCells(Named("Surface.2"));
  Edit();
  EXPECT_TRUE(Running());
  EXPECT_EQ(CountOf(ShownKeys(), "PrtSplitInp1"), 1);
  user->Pick("Surface.1");
  EXPECT_TRUE(Sews("Surface.1"));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(CountOf(ShownKeys(), "PrtSplitInp1"), 1);
}

// Faces to remove whose cells went are taken out of the sew surface when its edit opens, and the
// user is told once.
TEST_P(SewingEditScenarioTest, FacesThatNoLongerResolveAreTakenOutAndReportedOnce) {
  MakeSewInPart({"Top", "Front"});
  RebuildWithoutItsCells(box.pad);
  Edit();
  EXPECT_TRUE(Running());
  EXPECT_EQ(CountOf(ShownKeys(), "PrtSplitInp1"), 1);
  EXPECT_TRUE(FacesToRemove().empty());
  EXPECT_EQ(FacesListed(), 0);
  EXPECT_TRUE(Sews("Surface.1"));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(FacesToRemove().empty());
}

// The edit of a sew surface made when the sewing's modification stood below 104 keeps its deviation
// mode as it was: the classic panel's combo is out of reach; from 104 on it may be changed.
TEST_F(SewingScene, TheDeviationModeOfAnOlderSewSurfaceIsOutOfReachInTheClassicPanel) {
  for (const int level : {103, 104}) {
    SCOPED_TRACE(level);
    MakeScene();
    MakeSewInPart();
    SewFeature()->SetAttribute("CreationLevel.ModifSewing1", level);
    Edit();
    EXPECT_EQ(Enabled(kDeviationMode), level >= 104);
    user->Cancel();
    EXPECT_FALSE(Running());
  }
}

// The sew surface's edit is its definition command itself, there is no edit command of its own.
TEST_F(SewingScene, TheEditExtensionOfTheSewSurfaceIsTheDefinitionCommand) {
  MakeSewInPart();
  QARCommand* edit = user->Edit(SewName());
  ASSERT_NE(edit, nullptr);
  EXPECT_STREQ(edit->IsA(), "QARPrtModifySewingCom");
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), edit);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingEditScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
