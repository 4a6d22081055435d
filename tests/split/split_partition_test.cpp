// A partition made by its dictionary name: volumes picked, picked again (they leave the list),
// replaced; the kind of split it becomes; when its OK may be pressed; its classic layout.
#include <gtest/gtest.h>

#include "SplitTestScene.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// Drives a partition through either panel and checks the feature behind it. The fixture hides the
// panels' different control names and OK queries, so one test body serves both. A MANIFOLD start
// waits in VolumeState, where picks add or remove volumes; clicking the element field moves the
// command to InitialState, where a pick gives the cutting element. Tests must therefore change
// field before changing what they pick. The last fixture compares the classic panel's split and
// partition layouts.
class SplitPartitionTest : public SplitTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  int Volumes() const {
    QARListValQARISpecObject_var volumes;
    PrtSplit()->GetVolumes(volumes);
    return volumes.Size();
  }
  int Type() const {
    int type = -1;
    PrtSplit()->GetSplitType(type);
    return type;
  }
  // Whether the open panel lets OK be pressed.
  bool OKEnabled() const {
    if (Widget()) return command->GetVidPanel()->GetButtonEnableFlag(2) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
  void ToElementField() { user->Click(Widget() ? "SplittingElementSelector" : "SplitSurface"); }
  void ToVolumesField() { user->Click(Widget() ? "VolumeToPartitionSelector" : "SplitVolume"); }
};

TEST_P(SplitPartitionTest, AVolumePickedAgainLeavesTheListAndComesBackOnTheThirdPick) {
  StartSplit("MANIFOLD", Widget());
  EXPECT_EQ(Type(), QARSplitNewPartition);
  EXPECT_STREQ(command->GetCurrentStateName(), "VolumeState");
  // Picks toggle: the first lists the volume (1), the second takes it out (0), the third lists it
  // again (1).
  const int expected[] = {1, 0, 1};
  for (int count : expected) {
    user->PickCell("face", "Top", "Pad.1");
    EXPECT_EQ(Volumes(), count);
  }
  // Another face of the same solid designates the listed volume.
  user->PickCell("face", "Front", "Pad.1");
  // The loop left one volume listed, so this pick brings the count from 1 to 0; a list kept by
  // face would hold 2.
  EXPECT_EQ(Volumes(), 0);
  EXPECT_EQ(Type(), QARSplitPartition);
}

TEST_P(SplitPartitionTest, APartitionStaysOneWithVolumesOnceAllItsVolumesAreRemoved) {
  StartSplit("MANIFOLD", Widget());
  user->PickCell("face", "Top", "Pad.1");
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(Volumes(), 0);
  // An emptied partition does not go back to QARSplitNewPartition, the type it had before its
  // first volume.
  EXPECT_EQ(Type(), QARSplitPartition);
}

TEST_P(SplitPartitionTest, OKNeedsAVolumeAndTheCuttingElement) {
  StartSplit("MANIFOLD", Widget());
  EXPECT_FALSE(OKEnabled());
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_FALSE(OKEnabled()) << "a volume without a cutting element";
  ToElementField();
  EXPECT_STREQ(command->GetCurrentStateName(), "InitialState");
  user->Pick("Plane.Mid");
  EXPECT_TRUE(OKEnabled());
  ToVolumesField();
  EXPECT_STREQ(command->GetCurrentStateName(), "VolumeState");
  // Picking the same face again removes the only volume while Plane.Mid stays chosen, which leaves
  // just the volume condition unmet.
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_FALSE(OKEnabled()) << "the cutting element without a volume";
}

TEST_P(SplitPartitionTest, AutomaticPartitioningNeedsAVolumeButNoCuttingElement) {
  // The switch must be on before the panel is made, as the classic layout has no AutoPartitioning
  // row without it. It is global, so it is put back to 0 at the end for the tests that follow.
  prt_AutoPartitioning = 1;
  StartSplit("MANIFOLD", Widget());
  user->Check(Widget() ? "AutoPartitioningCheckBox" : "AutoPartitioning", true);
  EXPECT_FALSE(OKEnabled());
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_TRUE(OKEnabled());
  prt_AutoPartitioning = 0;
}

TEST_P(SplitPartitionTest, ACuttingPlaneOfASingleFaceFixesTheLimitToTheBox) {
  StartSplit("MANIFOLD", Widget());
  ToElementField();
  user->Pick("Plane.Mid");
  int limit = -1;
  PrtSplit()->GetLimitType(limit);
  EXPECT_EQ(limit, QARSplitLimitBox);
  const bool enabled =
      Widget() ? command->GetWidget()->RetrieveSypNamedObject("LimitTypeCombo") &&
                     dynamic_cast<QARVidWidget*>(command->GetWidget()->RetrieveSypNamedObject("LimitTypeCombo"))
                         ->GetEnableFlag()
               : command->GetPanel()->FindDialog("LimitCombo")->GetSensitivity() == QARDlgEnable;
  EXPECT_FALSE(enabled);
}

TEST_P(SplitPartitionTest, EditAndCancelLeaveThePartitionAsItWas) {
  StartSplit("MANIFOLD", Widget());
  user->PickCell("face", "Top", "Pad.1");
  ToElementField();
  user->Pick("Plane.Mid");
  user->OK();
  const std::string before = QARModelFingerprint(box.part);
  // Edit takes only the feature's name, so the panel generation is chosen here beforehand.
  QARSetVidDisplayRequired(Widget());
  auto* edit = dynamic_cast<QARPrtModifySplitCom*>(user->Edit(QARISpecObject_var(Split().get())->GetName().str()));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->GetEditingFlag(), 1);
  EXPECT_TRUE(edit->IsPartitionMode());
  EXPECT_EQ(edit->GetPanelMode(), 6);
  // Without a pick between Edit and Cancel, the fingerprints would only show that opening and
  // closing the panel changes nothing.
  user->PickCell("face", "Front", "Pad.1");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SplitPartitionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

class SplitClassicPanelTest : public SplitTestScene {};

// The title a layout shows when its catalog lacks it names that layout.
TEST_F(SplitClassicPanelTest, TheFallbackTitleNamesTheLayout) {
  const std::pair<const char*, const char*> cases[] = {{"PART", "Split definition non non non !"},
                                                       {"MANIFOLD", "Partition definition non non non !"}};
  for (const auto& [context, title] : cases) {
    SCOPED_TRACE(context);
    Open();
    // Both titles are hidden in both rounds, so the text shown depends on the context alone.
    QARHideSessionMessage("QARPrtSplitPanel", "SplitPanel");
    QARHideSessionMessage("QARPrtSplitPanel", "PartitionPanel");
    StartSplit(context, false);
    EXPECT_EQ(command->GetPanel()->GetTitle().str(), title);
    user->Cancel();
  }
}

TEST_F(SplitClassicPanelTest, EachLayoutHasItsRows) {
  struct Case {
    const char* context;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  // SplitSurface is in both layouts, but its label differs: SplitSurfaceLbl for a split,
  // SplitSurfacePLbl for a partition. CreationActivation and AutoPartitioning count as absent
  // because this test turns on neither of their switches; one left on by an earlier test would
  // break the case.
  const Case cases[] = {
      {"PART", {"SplitSurface", "SplitSurfaceLbl", "ExtrapolationCombo"}, {"SplitVolume", "LimitCombo"}},
      {"MANIFOLD",
       {"SplitVolume", "SplitVolumeLbl", "SplitSurface", "SplitSurfacePLbl", "LimitCombo"},
       {"ExtrapolationCombo", "CreationActivation", "AutoPartitioning"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    Open();
    StartSplit(c.context, false);
    // EXPECT goes on after a failure, so one run reports every wrong row by its name.
    for (const char* name : c.present) EXPECT_NE(command->GetPanel()->FindDialog(name), nullptr) << name;
    for (const char* name : c.absent) EXPECT_EQ(command->GetPanel()->FindDialog(name), nullptr) << name;
    user->Cancel();
  }
}

}  // namespace
