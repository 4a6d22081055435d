// A command started over the edit of a rectangular pattern: a profile edited on the way, over which
// the pattern's panel takes nothing and after which what the user types is journaled and rebuilt
// by the recorded macro; another command that interrupts the edit, which leaves no highlight of it.
#include <gtest/gtest.h>

#include <string>

#include "RectPatternScene.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/paramframe.h"
#include "qar/selection.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

class RectPatternStackedTest : public RectPatternTest {
 protected:
  // The user edits the profile of the shaft over the running edit.
  void EditShaftProfileOver() {
    for (const auto& child : sample.shaft->GetChildren())
      if (child->IsSubTypeOf("Profile")) {
        ASSERT_TRUE(user->Run(child->GetName().str()));
        return;
      }
    FAIL() << "the shaft has no profile";
  }
};

TEST_F(RectPatternStackedTest, WhileAProfileIsEditedOverTheEditThePatternPanelIsHiddenAndTakesNothing) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  QARDlgDialog* panel = command->GiveMyPanel();
  ASSERT_TRUE(panel);
  auto* length = dynamic_cast<QARQvoParamFrame*>(panel->FindDialog("FirstLength"));
  ASSERT_TRUE(length);

  EditShaftProfileOver();
  EXPECT_EQ(panel->GetVisibility(), QARDlgHide);
  EXPECT_FALSE(length->TypeValue(0.0));
  EXPECT_DOUBLE_EQ(Rect()->GetSpacing(1), 150.0);

  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(panel->GetVisibility(), QARDlgShow);
  EXPECT_EQ(panel->GetSensitivity(), QARDlgEnable);
  user->Cancel();
}

// A length typed once the profile edit is over reaches the pattern's command: the recorded macro
// of the edit, replayed on the pattern as it was, rebuilds the spacing it derived.
class RectPatternStackedGenerationTest : public RectPatternStackedTest, public testing::WithParamInterface<bool> {};

TEST_P(RectPatternStackedGenerationTest, ALengthTypedAfterTheStackedEditIsJournaledAndReplayed) {
  const bool widget = GetParam();
  QARReplayOverAnUndo replay;
  ASSERT_TRUE(Edit(widget));
  EditShaftProfileOver();
  QARCommandSelector::Get().CancelInnermostCommand();
  user->Type(widget ? "LengthSpinner1" : "FirstLength", "0");
  const double typed = Rect()->GetSpacing(1);
  ASSERT_NE(typed, 150.0);
  user->OK();
  replay.Undo(sample.part);
  ASSERT_DOUBLE_EQ(Rect()->GetSpacing(1), 150.0);
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_DOUBLE_EQ(Rect()->GetSpacing(1), typed);
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternStackedGenerationTest, testing::Bool(), GenerationNameOfWidgetFlag);

// Unequal spacing in the second direction highlights the dimension of its spacing; a command that
// interrupts the edit then takes the highlight away with it.
TEST_F(RectPatternStackedTest, ACommandInterruptingTheEditLeavesNothingHighlighted) {
  ASSERT_TRUE(Edit());
  user->Select("SecondDrivingBy", "3");
  QARHSO* highlight = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_EQ(highlight->GetSize(), 1);
  user->Start("QARPrtModifyTriFilletCommand");
  EXPECT_EQ(highlight->GetSize(), 0);
}

}  // namespace
