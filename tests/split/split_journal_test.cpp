// The split's journal: a recorded macro makes the same split again on another copy of the part;
// without a journal the split is made all the same; the edit and run-command extensions.
#include <gtest/gtest.h>

#include "SplitTestScene.h"
#include "qar/editextensions.h"
#include "qar/zvnruncommand.h"
#include "split/QARPrtSplitEdit.h"

namespace {

// Makes splits through a scripted user and checks what the journal and the extensions do with
// them. The parameterised tests run once with the classic and once with the widget panel, and read
// their result from the feature, on the scene's part or on one the macro was replayed on. The
// later fixture finishes a split in the classic panel, then asks that feature for commands through
// its edit and run-command interfaces.
class SplitJournalTest : public SplitTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(SplitJournalTest, TheRecordedMacroMakesTheSameSplitOnAnotherPart) {
  StartSplit("PART", GetParam());
  user->PickCell("face", "Top", "Pad.1");
  ClickArrow();
  user->OK();
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  const QARTestBoxPart fresh = QARBuildBoxPart("Part2");
  QARMacroScript::Renaming renamed;
  ASSERT_EQ(script.Replay(fresh.part, &renamed), "");
  ASSERT_FALSE(renamed.empty());
  // The second name of the last renaming pair is the one to look up in the fresh part, so the test
  // does not rely on replay keeping the recorded name.
  const QARISplit_var replayed(fresh.part->FindByName(renamed.back().second.c_str()));
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->GetSplitSide(), 1);
  const QARIMfBRep_var element(replayed->GetSplittingElement());
  ASSERT_TRUE(element);
  QARListValQARBaseUnknown_var cells;
  element->GetBRepElements(cells);
  ASSERT_EQ(cells.Size(), 1);
  // The list counts from 1, so with a size of 1 the only cell is cells[1].
  EXPECT_EQ(QARIBRepAccess_var(cells[1].get())->GetCell()->GetLabel(), "Top");
}

TEST_P(SplitJournalTest, WithoutAJournalTheSplitIsMadeAllTheSame) {
  // Recording stops before StartSplit because the journal must stay empty for the creation as well
  // as for the pick and the arrow.
  QARMacroJournal::StopRecording();
  StartSplit("PART", GetParam());
  user->Pick("Plane.Mid");
  ClickArrow();
  user->OK();
  ASSERT_TRUE(Split());
  EXPECT_EQ(Split()->GetSplitSide(), 1);
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SplitJournalTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

class SplitExtensionsTest : public SplitTestScene {
 protected:
  void MakeSplit() {
    StartSplit("PART", false);
    user->Pick("Plane.Mid");
    user->OK();
    ASSERT_TRUE(Split());
  }
};

TEST_F(SplitExtensionsTest, EditingASplitGivesItsDefinitionCommandOnIt) {
  MakeSplit();
  auto* edit = dynamic_cast<QARPrtModifySplitCom*>(user->Edit(QARISpecObject_var(Split().get())->GetName().str()));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->GetEditingFlag(), 1);
  EXPECT_EQ(static_cast<QARCommand*>(edit)->GetMode(), QARCommandModeExclusive);
  EXPECT_EQ(edit->GiveMyFeature().get(), QARISpecObject_var(Split().get()).get());
  EXPECT_NE(edit->GetExtrapolationAgent(), nullptr);
  user->Cancel();
}

TEST_F(SplitExtensionsTest, TheStackedContextRunsTheDefinitionCommandOverTheRunningOne) {
  MakeSplit();
  const QARIZVNRunCommand_var run(Split().get());
  ASSERT_TRUE(run);
  QARBaseUnknown_var feature(Split().get());
  QARCommand* made = run->RunCommand(feature, nullptr, nullptr, QARCommandModeExclusive);
  auto* command = dynamic_cast<QARPrtModifySplitCom*>(made);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->GetEditingFlag(), 1);
  // RunCommand was passed Exclusive, yet its command is Shared; user->Edit gives an Exclusive one
  // for the same kind of split.
  EXPECT_EQ(static_cast<QARCommand*>(command)->GetMode(), QARCommandModeShared);
  EXPECT_EQ(run->CreateCommand(nullptr, nullptr, nullptr, QARCommandModeExclusive), nullptr);
  // The test never starts this command, so it asks for its destruction itself.
  made->RequestDelayedDestruction();
}

TEST_F(SplitExtensionsTest, AnObjectThatIsNotASplitGivesNoEditCommand) {
  const QARIEdit_var edit(QARISpecObject_var(box.pad).get());
  auto* splitEdit = dynamic_cast<QARPrtSplitEdit*>(edit.get());
  EXPECT_EQ(splitEdit, nullptr) << "a pad has its own edition";
}

}  // namespace
