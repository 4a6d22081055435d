// A replace face made by its dictionary name: its replacing surface, its faces to remove picked,
// toggled and replaced, its side chosen with the split's arrows, the same journal in both panel
// generations, the OK button that waits for both inputs, and Cancel, also of a command whose
// feature the factory could not make.
#include <gtest/gtest.h>

#include "ReplaceFaceTestScene.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/selection.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class ReplaceFaceCommandTest : public ReplaceFaceTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(ReplaceFaceCommandTest, ASurfaceReplacesThePickedFacesOnTheSideTheArrowsShow) {
  Start(GetParam());
  EXPECT_FALSE(OKEnabled());
  user->Pick("Surface.1");
  EXPECT_FALSE(OKEnabled()) << "no face to remove yet";
  PickFace("Top");
  EXPECT_TRUE(OKEnabled());
  PickFace("Front");
  ClickArrow();
  EXPECT_EQ(command->GetSideArrows()->GetOpposite(), 1);
  user->OK();
  const QARIPrtAlign_var feature = Feature();
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->GetReplacingSurface().get(), QARISpecObject_var(surface).get());
  EXPECT_EQ(FaceLabels(), (Strings{"Top", "Front"}));
  EXPECT_EQ(feature->GetSplittingSide(), 1);
  EXPECT_EQ(Journal(), (Strings{
                           "align1 = part1.AddNewReplaceFace(Nothing, Nothing, 1)",
                           "align1.AddSplitPlane ref(hybridShape1)",
                           "align1.put_SplittingSide 0",
                           "align1.AddRemoveFace ref(pad1:Top)",
                           "align1.AddRemoveFace ref(pad1:Front)",
                           "align1.put_SplittingSide 1",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(ReplaceFaceCommandTest, PickingAListedFaceAgainTakesItOutAndAThirdPickPutsItBack) {
  Start(GetParam());
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  const size_t mark = Journal().size();
  PickFace("Top");
  EXPECT_EQ(FaceLabels(), Strings{"Front"});
  PickFace("Top");
  EXPECT_EQ(FaceLabels(), (Strings{"Front", "Top"}));
  EXPECT_EQ(JournalSince(mark), "align#.DeleteRemoveFace ref(pad#:Top)\nalign#.AddRemoveFace ref(pad#:Top)\n");
}

// A face chosen in the list for replacement leaves it when the next face is picked; the journal
// says so, so that a macro lists the same faces.
TEST_P(ReplaceFaceCommandTest, AFaceChosenForReplacementGivesWayToTheNextFacePicked) {
  Start(GetParam());
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  ChooseListedFaceToReplace(1);
  PickFace("Left");
  EXPECT_EQ(FaceLabels(), (Strings{"Front", "Left"}));
  const Strings lines = Journal();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "align1.DeleteRemoveFace ref(pad1:Top)");
  EXPECT_EQ(lines.back(), "align1.AddRemoveFace ref(pad1:Left)");
}

// A new replacing surface starts again from side 0; later surfaces journal no second creation.
TEST_P(ReplaceFaceCommandTest, ANewSurfacePutsTheSideBackToZeroAndIsJournaledWithoutANewCreation) {
  Start(GetParam());
  user->Pick("Surface.1");
  PickFace("Top");
  ClickArrow();
  ASSERT_EQ(Feature()->GetSplittingSide(), 1);
  ClickSurfaceField();
  const size_t mark = Journal().size();
  user->Pick("Plane.Mid");
  EXPECT_EQ(Feature()->GetSplittingSide(), 0);
  EXPECT_EQ(command->GetSideArrows()->GetOpposite(), 0);
  EXPECT_EQ(Feature()->GetReplacingSurface().get(), QARISpecObject_var(plane).get());
  EXPECT_EQ(JournalSince(mark), "align#.AddSplitPlane ref(plane#)\nalign#.put_SplittingSide 0\n");
}

TEST_P(ReplaceFaceCommandTest, APlanarSurfaceCarriesOneArrowAlongItsNormalAtItsOrigin) {
  Start(GetParam());
  user->Pick("Plane.Mid");
  QARPrtSplitMultiAxis* arrows = command->GetSideArrows();
  ASSERT_EQ(arrows->GetNbPoints(), 1);
  EXPECT_EQ(arrows->GetVisibility(), 1);
  EXPECT_DOUBLE_EQ(arrows->GetSubDirection(1).GetZ(), 1.0);
  EXPECT_DOUBLE_EQ(arrows->GetSubPosition(1).GetZ(), 10.0);
}

// Removing faces through the panel is journaled too: the recorded macro lists what the feature
// lists.
TEST_P(ReplaceFaceCommandTest, AFaceRemovedWithThePanelsRemoveButtonIsJournaled) {
  Start(GetParam());
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  RemoveListedFace(1);
  EXPECT_EQ(FaceLabels(), Strings{"Front"});
  EXPECT_EQ(Journal().back(), "align1.DeleteRemoveFace ref(pad1:Top)");
  RemoveListedFace(1);
  EXPECT_TRUE(FaceLabels().empty());
  EXPECT_FALSE(OKEnabled()) << "no face left to remove";
}

TEST_P(ReplaceFaceCommandTest, CancelLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  Start(GetParam());
  user->Pick("Surface.1");
  PickFace("Top");
  ClickArrow();
  user->Cancel();
  EXPECT_FALSE(Feature());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// A replace face whose feature the factory could not make still highlights the surface the user
// picks; whether the user cancels it or Escape ends it, nothing stays highlighted afterwards.
TEST_P(ReplaceFaceCommandTest, WithoutAFeatureThePickedSurfaceIsNoLongerHighlightedOnceTheCommandEnds) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    QARPrtFactoryControl::RefuseNextCreations();
    Start(GetParam());
    ASSERT_FALSE(Feature());
    user->Pick("Surface.1");
    QARHSO* highlight = QARFrmEditor::GetCurrentEditor()->GetHSO();
    EXPECT_EQ(highlight->GetSize(), 1);
    if (escape)
      QARCommandSelector::Get().CancelInnermostCommand();
    else
      user->Cancel();
    QARProcessDelayedDestructions();
    EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
    EXPECT_EQ(highlight->GetSize(), 0);
    EXPECT_FALSE(Feature());
  }
}

INSTANTIATE_TEST_SUITE_P(BothPanels, ReplaceFaceCommandTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
