// Faces picked to remove and to keep in the classic panel: each pick written to the feature and
// journaled, a listed face picked again taken back, faces taken out through the panel, OK and
// Cancel, and the journal that rebuilds what the user made.
#include <gtest/gtest.h>

#include "RemoveFaceTest.h"
#include "qar/engine.h"
#include "qar/zvnselector.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

using Strings = std::vector<std::string>;

class RemoveFaceFacesTest : public RemoveFaceTest {};

TEST_F(RemoveFaceFacesTest, FacesPickedInBothFieldsGoToTheirListsWithTheirJournal) {
  ASSERT_NE(Start(), nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Front");
  user->Click("SelKeep");
  user->PickCell("face", "Right");
  user->OK();
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Front"}));
  EXPECT_EQ(ToKeep(), Strings{"Right"});
  EXPECT_EQ(Journal(), (Strings{
                           "removeFace1 = part1.AddNewRemoveFace(Nothing, Nothing, )",
                           "removeFace1.put_RemoveFace ref(reference1)",
                           "removeFace1.put_RemoveFace ref(reference2)",
                           "removeFace1.put_KeepFace ref(reference3)",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

// A face already listed, picked again in either field, leaves its list and never joins the other.
TEST_F(RemoveFaceFacesTest, AListedFacePickedAgainLeavesItsListWhicheverFieldIsActive) {
  struct Case {
    const char* name;
    bool firstInKeep;
    bool againInKeep;
    Strings toRemove;
    Strings toKeep;
    const char* withdrawal;
  };
  const Case cases[] = {
      {"removeThenRemoveField", false, false, {}, {}, "removeFace1.remove_RemoveFace ref(reference1)"},
      {"removeThenKeepField", false, true, {}, {}, "removeFace1.remove_RemoveFace ref(reference1)"},
      {"keepThenKeepField", true, true, {}, {}, "removeFace1.remove_KeepFace ref(reference1)"},
      {"keepThenRemoveField", true, false, {}, {}, "removeFace1.remove_KeepFace ref(reference1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NE(Start(), nullptr);
    if (c.firstInKeep) user->Click("SelKeep");
    user->PickCell("face", "Top");
    user->PickCell("face", "Front");
    user->Click(c.againInKeep ? "SelKeep" : "SelRemove");
    user->PickCell("face", "Top");
    EXPECT_EQ(c.firstInKeep ? ToKeep() : ToRemove(), Strings{"Front"});
    EXPECT_EQ(c.firstInKeep ? ToRemove() : ToKeep(), Strings{});
    ASSERT_EQ(Journal().size(), 4u);
    EXPECT_EQ(Journal()[3], c.withdrawal);
    user->Cancel();
  }
}

// Taking faces out through the panel (the list's remove button, the clear entry) is journaled, so
// that the journal of the session rebuilds the same feature.
TEST_F(RemoveFaceFacesTest, FacesTakenOutThroughThePanelAreJournaledAndTheJournalRebuildsTheFeature) {
  QARReplayOverAnUndo replay;
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  for (const char* face : {"Top", "Front", "Back"}) user->PickCell("face", face);
  user->Click("SelKeep");
  user->PickCell("face", "Right");
  QARZVNUISelectorMulti* removeList = command->GetPanel()->GetRemoveSelector();
  ASSERT_TRUE(removeList->PushBag());
  int line = 1;
  removeList->GetZVNSelectorList()->SetSelect(&line, 1);
  ASSERT_TRUE(removeList->RemoveSelected());
  QARZVNUISelectorMulti* keepList = command->GetPanel()->GetKeepSelector();
  keepList->SendNotification(keepList, new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Back"}));
  EXPECT_EQ(ToKeep(), Strings{});
  EXPECT_EQ(Journal().back(), "removeFace1.remove_KeepFace ref(reference4)");
  EXPECT_EQ(Journal()[Journal().size() - 2], "removeFace1.remove_RemoveFace ref(reference2)");
  user->OK();
  replay.Undo(box.part);
  ASSERT_EQ(Feature(), nullptr);
  EXPECT_EQ(replay.Replay(box.part), "");
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Back"}));
  EXPECT_EQ(ToKeep(), Strings{});
}

TEST_F(RemoveFaceFacesTest, CancelOfTheCreationLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(Start(), nullptr);
  user->PickCell("face", "Top");
  user->Cancel();
  EXPECT_EQ(Feature(), nullptr);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// OK is offered only once something is to be removed.
TEST_F(RemoveFaceFacesTest, OKIsOfferedOnlyWithAFaceToRemove) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  QARPrtCreateRemoveFacePanel* panel = command->GetPanel();
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
  user->PickCell("face", "Top");
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);
  user->PickCell("face", "Top");
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
  user->Click("SelKeep");
  user->PickCell("face", "Front");
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable) << "a face to keep alone removes nothing";
  user->Cancel();
}

}  // namespace

namespace {

// One script played with the classic panel and with the widget panel: the same lists and the same
// journal, line for line.
class RemoveFaceGenerationsTest : public RemoveFaceTest {
 protected:
  Strings Play(bool widget) {
    TearDown();
    SetUp();
    QARSetVidDisplayRequired(widget);
    EXPECT_NE(Start(), nullptr);
    user->PickCell("face", "Top");
    user->PickCell("face", "Front");
    user->PickCell("face", "Top");
    user->Click(widget ? "KeepFaceSelector" : "SelKeep");
    user->PickCell("face", "Back");
    user->PickCell("face", "Left");
    user->PickCell("face", "Left");
    user->Click(widget ? "RemoveFaceSelector" : "SelRemove");
    user->PickCell("face", "Bottom");
    user->OK();
    EXPECT_EQ(ToRemove(), (Strings{"Front", "Bottom"}));
    EXPECT_EQ(ToKeep(), Strings{"Back"});
    return Journal();
  }
};

TEST_F(RemoveFaceGenerationsTest, BothPanelGenerationsGiveTheSameFeatureAndJournal) {
  const Strings classic = Play(false);
  const Strings widget = Play(true);
  EXPECT_EQ(classic.size(), 8u);
  EXPECT_EQ(widget, classic);
}

}  // namespace
