// A remove-face feature whose update fails: in creation, with the enhancement switch, the user is
// asked whether to extract the geometry; the faces that cannot be removed are marked with their
// numbers, a mark leaves with its face, and OK answers what the run that decided gave.
#include <gtest/gtest.h>

#include "RemoveFaceTest.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"
#include "qar/zvnindicators.h"

namespace {

using Strings = std::vector<std::string>;

class RemoveFaceErrorsTest : public RemoveFaceTest {
 protected:
  void SetUp() override {
    RemoveFaceTest::SetUp();
    prt_removeface_enhancement = 1;
    QARRemoveFaceUpdateControl::MakeUnremovable(box.box->FindCell("Front"));
  }
  static std::vector<std::string> MarkTexts() {
    std::vector<std::string> texts;
    for (QARZVNUIRep* mark : QARZVNUIRep::GetLiveLabels())
      for (int i = 1; i <= mark->GetEntryCount(); ++i) texts.push_back(mark->GetFirstText(i).str());
    return texts;
  }
  QARCommand* creation = nullptr;
};

TEST_F(RemoveFaceErrorsTest, ExtractingTheGeometryDeactivatesTheFeatureAndEndsTheCommand) {
  ASSERT_NE(Start(), nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Front");
  QARScriptedUser::Answer(true);
  user->OK();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty()) << "the second OK decided";
  ASSERT_NE(Feature(), nullptr);
  EXPECT_EQ(QARIMechanicalProperties_var(Feature())->IsInactive(), 1);
  EXPECT_TRUE(MarkTexts().empty());
}

TEST_F(RemoveFaceErrorsTest, KeepingTheFeatureMarksTheFaceThatCannotBeRemovedAndItsMarkLeavesWithIt) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Front");
  QARScriptedUser::Answer(false);
  user->OK();
  ASSERT_FALSE(QARCommandSelector::Get().GetRunningCommands().empty()) << "the update still fails: the user edits on";
  EXPECT_EQ(MarkTexts(), Strings{"Face that cannot be removed 1"});
  ASSERT_EQ(command->GetErrorElements().size(), 1u);
  user->PickCell("face", "Front");
  EXPECT_TRUE(command->GetErrorElements().empty());
  user->OK();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_EQ(ToRemove(), Strings{"Top"});
}

// Without the enhancement switch, or in an edit, the OK of the panel command alone answers.
TEST_F(RemoveFaceErrorsTest, WithoutTheSwitchNoQuestionIsAsked) {
  prt_removeface_enhancement = 0;
  ASSERT_NE(Start(), nullptr);
  user->PickCell("face", "Front");
  try {
    user->OK();
  } catch (const ScriptFailure&) {
  }
  for (const std::string& key : ShownKeys()) EXPECT_NE(key, "Extract");
  EXPECT_TRUE(MarkTexts().empty());
}

}  // namespace
