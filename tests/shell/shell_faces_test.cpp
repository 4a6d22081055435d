// A shell made by its dictionary name in the classic panel: faces to remove and faces with
// thicknesses of their own picked, picked again, replaced; the journal of each change; Cancel.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "qar/features/part.h"
#include "qar/zvnselector.h"
#include "shell/QARPrtCreateShellPanel.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// Picks faces of a box into the two face fields of the shell panel and compares the shell's two
// lists, the messages shown and the journal lines with what each pick, removal or replacement
// should give. The active field decides which list a new face joins, so tests click a field before
// picking; the faces-to-remove field is active when the command starts. Most checks wait for OK,
// and the Cancel test compares fingerprints of the whole part instead.
class ShellFacesTest : public ShellScenarioTest {};

TEST_F(ShellFacesTest, FacesPickedInBothFieldsGoToTheirListsWithTheirJournal) {
  ASSERT_NE(StartShell(), nullptr);
  user->PickCell("face", "Top");
  user->Click("ObjectMultiThickFrame");
  // Typed before the pick, because a face copies the editors' values at the moment it is added.
  user->Type("ShellIntMultiOffset", "3");
  user->PickCell("face", "Front");
  user->OK();
  const QARIShell_var shell = Shell();
  ASSERT_TRUE(shell);
  EXPECT_EQ(Labels(shell->GetFacesToRemove()), std::vector<std::string>{"Top"});
  EXPECT_EQ(Labels(shell->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
  QARISpecObject_var face;
  QARIQvoParm_var inside;
  QARIQvoParm_var outside;
  // Faces are counted from 1 here, unlike the lines of the list panel, which start at 0.
  ASSERT_EQ(shell->GetFaceAndThicknessParameters(1, face, inside, outside), S_OK);
  EXPECT_DOUBLE_EQ(inside->GetRealValue(), 3.0) << "a new face takes the thicknesses of the panel's editors";
  EXPECT_DOUBLE_EQ(outside->GetRealValue(), 0.0);
  // Reference numbers follow the order in which faces are first journaled: Top is reference1 and
  // Front reference2, and Front keeps its number in the thickness line.
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "shell1 = part1.AddNewShell(Nothing, 1, 0)",
                           "shell1.AddFaceToRemove ref(reference1)",
                           "shell1.AddFaceWithDifferentThickness ref(reference2)",
                           "shell1.SetThicknessesOfFace ref(reference2), 3, 0",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

// A listed face picked again leaves its list, whichever field is active: it never joins the
// other list.
TEST_F(ShellFacesTest, AListedFacePickedAgainLeavesItsListWhicheverFieldIsActive) {
  // firstAsOther puts Top in the other-thickness list at the first pick, and againInOtherField
  // chooses the field active at the second. The expected withdrawal depends on the first flag
  // alone.
  struct Case {
    const char* name;
    bool firstAsOther;
    bool againInOtherField;
    const char* withdrawal;
  };
  const Case cases[] = {
      {"removedThenRemoveField", false, false, "shell1.WithdrawFaceToRemove ref(reference1)"},
      {"removedThenOtherField", false, true, "shell1.WithdrawFaceToRemove ref(reference1)"},
      {"otherThenRemoveField", true, false, "shell1.RemoveFaceWithDifferentThickness ref(reference1)"},
      {"otherThenOtherField", true, true, "shell1.RemoveFaceWithDifferentThickness ref(reference1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture has already been set up once for the test, so each case tears it down and builds
    // it anew. That gives every case an empty journal, in which Top is reference1 again.
    TearDown();
    SetUp();
    ASSERT_NE(StartShell(), nullptr);
    if (c.firstAsOther) user->Click("ObjectMultiThickFrame");
    user->PickCell("face", "Top");
    user->Click(c.againInOtherField ? "ObjectMultiThickFrame" : "ObjectFrame");
    user->PickCell("face", "Top");
    user->OK();
    const QARIShell_var shell = Shell();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->GetFacesToRemoveCount() + shell->GetOtherThicknessFacesCount(), 0);
    // A face with its own thicknesses is followed by the line of its thicknesses.
    ASSERT_EQ(Journal().size(), c.firstAsOther ? 4u : 3u);
    EXPECT_EQ(Journal().back(), c.withdrawal);
  }
}

// The line chosen in the list panel of the faces-to-remove field.
QARZVNUISelectorMulti* ChooseLine(QARPrtModifyShellCom* command, int line) {
  auto* list = dynamic_cast<QARZVNUISelectorMulti*>(command->GetPanel()->FindDialog("ObjectFrame"));
  // PushBag runs only when the list panel is still closed. A missing field or a panel that will
  // not open throws, so no caller goes on with a null list.
  if (!list || !(list->IsListPanelOpen() || list->PushBag())) throw ScriptFailure("no list of faces to remove");
  list->GetZVNSelectorList()->SetSelect(&line, 1);
  return list;
}

TEST_F(ShellFacesTest, AFaceChosenForReplacementGivesWayToTheNextFaceAndAListedPickIsRefused) {
  QARPrtModifyShellCom* command = StartShell();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  // ReplaceSelected only arms the replacement; the next accepted pick carries it out. The refused
  // pick of Top leaves it armed, which is why Bottom takes Top's place without a second call.
  ASSERT_TRUE(ChooseLine(command, 0)->ReplaceSelected());
  user->PickCell("face", "Top");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInt3"}) << "a listed face cannot replace the chosen one";
  EXPECT_EQ(Labels(Shell()->GetFacesToRemove()), std::vector<std::string>{"Top"});
  user->PickCell("face", "Bottom");
  user->OK();
  EXPECT_EQ(Labels(Shell()->GetFacesToRemove()), std::vector<std::string>{"Bottom"});
  // A replacement is journaled as a withdrawal followed by an addition, and the refused pick
  // leaves no line.
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "shell1 = part1.AddNewShell(Nothing, 1, 0)",
                           "shell1.AddFaceToRemove ref(reference1)",
                           "shell1.WithdrawFaceToRemove ref(reference1)",
                           "shell1.AddFaceToRemove ref(reference2)",
                       }));
}

TEST_F(ShellFacesTest, TheListPanelsRemoveButtonWithdrawsTheChosenFace) {
  QARPrtModifyShellCom* command = StartShell();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  ASSERT_TRUE(ChooseLine(command, 0)->RemoveSelected());
  user->OK();
  EXPECT_EQ(Labels(Shell()->GetFacesToRemove()), std::vector<std::string>{"Bottom"});
  EXPECT_EQ(Journal().back(), "shell1.WithdrawFaceToRemove ref(reference1)");
}

TEST_F(ShellFacesTest, TheRemoveButtonOfTheOtherThicknessFieldWithdrawsItsFace) {
  ASSERT_NE(StartShell(), nullptr);
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  user->PickCell("face", "Back");
  user->Click("RemoveFaceBtn");
  user->OK();
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), std::vector<std::string>{"Front"})
      << "the face the field shows, the last one added, goes";
  EXPECT_EQ(Journal().back(), "shell1.RemoveFaceWithDifferentThickness ref(reference2)");
}

TEST_F(ShellFacesTest, CancelTakesTheNewShellAwayAndAnEditCancelGivesItBack) {
  // Taken before the command starts, as the shell is already in the part while the command runs.
  const std::string empty = QARModelFingerprint(box.part);
  ASSERT_NE(StartShell(), nullptr);
  user->PickCell("face", "Top");
  user->Cancel();
  EXPECT_FALSE(Shell());
  EXPECT_EQ(QARModelFingerprint(box.part), empty);

  StartShell();
  user->PickCell("face", "Top");
  user->OK();
  ASSERT_TRUE(Shell());
  const std::string made = QARModelFingerprint(box.part);
  user->Edit(QARISpecObject_var(Shell())->GetName().str());
  // Three kinds of change are made before the cancel: Top is withdrawn by being picked again,
  // Front joins the other list, and the default inside thickness becomes 4. The fingerprint must
  // show all of them undone.
  user->PickCell("face", "Top");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  user->Type("ShellIntOffset", "4");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), made);
}

TEST_F(ShellFacesTest, WithTheJournalOffTheShellIsMadeAlikeAndNothingIsWritten) {
  // Recording stops before the command starts, because creating the shell would already write a
  // line.
  QARMacroJournal::StopRecording();
  ASSERT_NE(StartShell(), nullptr);
  user->PickCell("face", "Top");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  user->OK();
  ASSERT_TRUE(Shell());
  EXPECT_EQ(Labels(Shell()->GetFacesToRemove()), std::vector<std::string>{"Top"});
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
