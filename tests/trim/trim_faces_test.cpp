// The faces of a trim as the user changes them: a listed face picked again leaves its list, a
// face chosen for replacement gives way to the next one picked, the panels' remove buttons
// withdraw a face (an entry by adjacency with its adjacent face), and each is journaled.
#include <gtest/gtest.h>

#include "TrimTestScene.h"
#include "qar/editor.h"

namespace {

class TrimFacesTest : public TrimTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(TrimFacesTest, PickingAListedFaceAgainTakesItOutOfItsList) {
  StartTrim(GetParam());
  ClickRemoveField();
  PickFace("Top", "Pad.2");
  ClickRemoveField();
  PickFace("Bottom", "Pad.2");
  const size_t mark = Journal().size();
  ClickRemoveField();
  PickFace("Top", "Pad.2");
  EXPECT_EQ(Labels(PrtRemoveFaces), Strings{"Bottom"});
  EXPECT_EQ(JournalSince(mark), "trim#.WithdrawFaceToRemove ref(pad#:Top)\n");
}

TEST_P(TrimFacesTest, AFaceChosenForReplacementGivesWayToTheNextFacePicked) {
  StartTrim(GetParam());
  ClickKeepField();
  PickFace("Top", "Pad.2");
  ClickKeepField();
  PickFace("Bottom", "Pad.2");
  ChooseListedToReplace(false, 1);
  // The widget's replace button asks for the next face itself; a click in the widget's field
  // would give the replacement up.
  if (!Widget()) ClickKeepField();
  const size_t mark = Journal().size();
  PickFace("Lateral", "Pad.2");
  EXPECT_EQ(Labels(PrtKeepFaces), (Strings{"Bottom", "Lateral"}));
  EXPECT_EQ(JournalSince(mark), "trim#.WithdrawFaceToKeep ref(pad#:Top)\ntrim#.AddFaceToKeep ref(pad#:Lateral)\n");
}

TEST_P(TrimFacesTest, TheRemoveButtonOfAListWithdrawsTheFaceAndSaysSo) {
  StartTrim(GetParam());
  ClickRemoveField();
  PickFace("Top", "Pad.2");
  ClickRemoveField();
  PickFace("Bottom", "Pad.2");
  RemoveListed(true, 1);
  EXPECT_EQ(Labels(PrtRemoveFaces), Strings{"Bottom"});
  EXPECT_EQ(Journal().back(), "trim1.WithdrawFaceToRemove ref(pad1:Top)");
}

// A face listed with its adjacent face leaves with it: the panels' remove withdraws the pair and
// the macro names both, so that a replay lists what the trim lists.
TEST_P(TrimFacesTest, AnEntryByAdjacencyRemovedFromAPanelGoesWithItsAdjacentFace) {
  QARSetVidDisplayRequired(GetParam());
  creation = dynamic_cast<QARPrtCreateTrimCom*>(user->Start("QARPrtCreateTrimCom"));
  user->Pick("Body.2");
  trim = creation->GetFeature();
  ASSERT_TRUE(trim);
  const QARITrim_var faces(trim.get());
  const QARIFeaturize_var top(QARBRepDecode(second.pad, second.cylinder->FindCell("Top"), second.cylinder).get());
  const QARIFeaturize_var lateral(
      QARBRepDecode(second.pad, second.cylinder->FindCell("Lateral"), second.cylinder).get());
  const QARISpecObject_var face = top->Featurize();
  ASSERT_EQ(faces->AddFaceToRemove(face, lateral->Featurize()), S_OK);
  user->OK();
  command = nullptr;
  QARCommand* edit = user->Edit(QARSpecObject::From(trim.get())->GetName().str());
  ASSERT_TRUE(edit);
  command = dynamic_cast<QARPrtModifyTrimCom*>(QARCommandSelector::Get().GetInnermostCommand());
  ASSERT_TRUE(command);
  ASSERT_EQ(Labels(PrtRemoveByAdjacentFaces), Strings{"Top"});
  RemoveListed(true, 1);
  EXPECT_TRUE(Labels(PrtRemoveByAdjacentFaces).empty());
  EXPECT_TRUE(Labels(PrtAdjacentForRemoveFaces).empty());
  EXPECT_EQ(Journal().back(), "trim1.WithdrawFaceToRemove2 ref(pad1:Top), ref(pad1:Lateral)");
}

INSTANTIATE_TEST_SUITE_P(BothPanels, TrimFacesTest, ::testing::Bool());

}  // namespace
