// A thick surface as the user makes it, with either panel generation: started by its dictionary
// name, the command makes the feature at once and journals it with the part's scale as its first
// offset; a surface picked in the tree becomes the object to offset, is journaled, shows the side
// arrows and lets the user press OK; a plane or a single planar face is refused, a face of another
// body too; OK keeps the thick surface, Cancel takes it out and gives the part back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "ThickSurfaceScenario.h"

namespace {

using ThickSurfaceCreateTest = ThickSurfaceScenarioTest;
using Strings = std::vector<std::string>;

TEST_P(ThickSurfaceCreateTest, StartingTheCommandMakesAThickSurfaceAfterThePadAndJournalsIt) {
  Start();
  ASSERT_EQ(ThickSurfaces().size(), 1u);
  const Strings children = QARChildNames(box.body);
  const auto pad = std::find(children.begin(), children.end(), "Pad.1");
  ASSERT_NE(pad, children.end());
  ASSERT_NE(pad + 1, children.end());
  EXPECT_EQ(*(pad + 1), FeatureName()) << "the thick surface is made in the main body after its current feature";
  EXPECT_EQ(ThickMethods(), Strings{"AddNewThickSurface"});
  // A null object to offset, 0, the first offset (the part's scale, 1) and the second offset 0.
  EXPECT_NE(LineOf("AddNewThickSurface").find("AddNewThickSurface(Nothing, 0, 1, 0)"), std::string::npos)
      << LineOf("AddNewThickSurface");
  EXPECT_DOUBLE_EQ(FirstOffset(), 1.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 0.0);
  EXPECT_TRUE(Thickens(""));
  EXPECT_TRUE(Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr);
  // Nothing to thicken yet: OK is not offered and no arrow is shown.
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(ArrowsShown());
  EXPECT_TRUE(ShownKeys().empty());
  // The panel's offset editors edit the feature's two offsets.
  EXPECT_DOUBLE_EQ(ValueOf(kFirstOffset), 1.0);
  EXPECT_DOUBLE_EQ(ValueOf(kSecondOffset), 0.0);
  user->Cancel();
}

// In a part drawn at a larger scale the thick surface starts one scale unit thick: the journal
// and the feature say the same.
TEST_P(ThickSurfaceCreateTest, InAPartAtScaleTenTheFirstOffsetStartsAtTen) {
  box.part->SetAttribute("ModelScale", 10.0);
  Start();
  EXPECT_NE(LineOf("AddNewThickSurface").find("AddNewThickSurface(Nothing, 0, 10, 0)"), std::string::npos)
      << LineOf("AddNewThickSurface");
  EXPECT_DOUBLE_EQ(FirstOffset(), 10.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 0.0);
  user->Cancel();
}

TEST_P(ThickSurfaceCreateTest, ASurfacePickedBecomesTheObjectToOffsetIsJournaledAndShowsItsArrows) {
  Start();
  const int mark = NextItem();
  user->Pick("Strip");
  EXPECT_TRUE(Thickens("Strip"));
  EXPECT_EQ(ThickMethods(mark), Strings{"put_Surface"});
  EXPECT_NE(ShownObject(), nullptr) << "the object field shows what is thickened";
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
  // Another surface takes its place, journaled again.
  user->Pick("Strip.2");
  EXPECT_TRUE(Thickens("Strip.2"));
  EXPECT_EQ(ThickMethods(mark), (Strings{"put_Surface", "put_Surface"}));
  EXPECT_NE(LineOf("put_Surface", 1), LineOf("put_Surface", 2)) << "each line names its own surface";
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(ThickSurfaces().size(), 1u);
  EXPECT_TRUE(Thickens("Strip.2"));
  EXPECT_TRUE(ShownKeys().empty());
}

// What cannot be thickened is refused with its key; nothing is journaled, the object stays unset
// and OK is still not offered; the next good pick is taken.
TEST_P(ThickSurfaceCreateTest, APlaneOrASinglePlanarFaceIsRefused) {
  for (const char* refused : {"Plane.1", "Flat"}) {
    SCOPED_TRACE(refused);
    MakeScene();
    Start();
    const int mark = NextItem();
    user->Pick(refused);
    EXPECT_EQ(ShownKeys(), Strings{"PrtOffsetInp1"});
    EXPECT_TRUE(Thickens(""));
    EXPECT_TRUE(ThickMethods(mark).empty());
    EXPECT_FALSE(OKOffered());
    EXPECT_FALSE(ArrowsShown());
    user->Pick("Strip");
    EXPECT_TRUE(Thickens("Strip"));
    EXPECT_EQ(ThickMethods(mark), Strings{"put_Surface"});
    EXPECT_EQ(ShownKeys(), Strings{"PrtOffsetInp1"}) << "no new message";
    user->Cancel();
  }
}

// A face of the main body's solid can be thickened; a face of a body that is not the main body
// is refused with "PrtFilletInp7" and leaves the model as it was.
TEST_P(ThickSurfaceCreateTest, AFaceOfAnotherBodyIsRefusedAndAFaceOfTheMainBodyTaken) {
  QARAddSecondBody(box.part);
  MakePadCurrent();
  Start();
  const std::string before = QARModelFingerprintWithoutDisplay(box.part);
  const int mark = NextItem();
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_TRUE(Thickens(""));
  EXPECT_TRUE(ThickMethods(mark).empty());
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"}) << "no new message";
  EXPECT_FALSE(Thickens(""));
  EXPECT_EQ(ThickMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(OKOffered());
  user->Cancel();
}

// Started for a volume, the command journals the volume creation and takes a face of a body that
// is not the main body.
TEST_P(ThickSurfaceCreateTest, InTheVolumeContextTheCreationIsAVolumeOneAndAnyBodysFaceIsTaken) {
  QARAddSecondBody(box.part);
  MakePadCurrent();
  QARSetVidDisplayRequired(Widget());
  started = user->Start("QARPrtModifyOffsetCom", "Volume");
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(ThickMethods(), Strings{"AddNewVolumeThickSurface"});
  EXPECT_NE(LineOf("AddNewVolumeThickSurface").find("AddNewVolumeThickSurface(Nothing, 0, 1, 0)"), std::string::npos)
      << LineOf("AddNewVolumeThickSurface");
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_FALSE(Thickens(""));
  EXPECT_EQ(ThickMethods(), (Strings{"AddNewVolumeThickSurface", "put_Surface"}));
  user->Cancel();
  EXPECT_TRUE(ThickSurfaces().empty());
}

TEST_P(ThickSurfaceCreateTest, CancelTakesTheNewThickSurfaceAwayAndLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "4");
  Type(kSecondOffset, "1");
  ClickArrow();
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(ThickSurfaces().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_FALSE(PanelShown());
}

TEST_P(ThickSurfaceCreateTest, OKKeepsTheOffsetsAndTheSideTheUserGave) {
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "4");
  Type(kSecondOffset, "1.5");
  ClickArrow();
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(ThickSurfaces().size(), 1u);
  EXPECT_DOUBLE_EQ(FirstOffset(), 4.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 1.5);
  EXPECT_TRUE(SideSwapped());
  EXPECT_TRUE(Thickens("Strip"));
  EXPECT_EQ(ThickMethods(), (Strings{"AddNewThickSurface", "put_Surface", "swap_OffsetSide"}));
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_FALSE(PanelShown());
}

// Without an active journal the thick surface is made the same and nothing is written.
TEST_P(ThickSurfaceCreateTest, WithTheJournalOffTheThickSurfaceIsTheSameAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "3");
  ClickArrow();
  user->OK();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  ASSERT_EQ(ThickSurfaces().size(), 1u);
  EXPECT_DOUBLE_EQ(FirstOffset(), 3.0);
  EXPECT_TRUE(SideSwapped());
  EXPECT_TRUE(Thickens("Strip"));
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, ThickSurfaceCreateTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
