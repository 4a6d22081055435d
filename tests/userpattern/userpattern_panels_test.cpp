// Both panel generations of the user pattern's edit: the anchor picked after a click in its field
// and cleared by the field's remove item, a position picked after a click in the positions field
// and removed with the field's remove, the same journal from both, and a macro that rebuilds the
// pattern; the instance count followed once, and no longer once the edit is over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UserPatternScene.h"
#include "qar/features/events.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

namespace {

class UserPatternPanelsTest : public UserPatternTest, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  const char* AnchorField() const { return Widget() ? "AnchorSelector" : "AnchorSel"; }
  const char* PositionsField() const { return Widget() ? "PositionSelector" : "FraRefPos"; }
  // The user removes the position at row (1-based) with the positions field's remove.
  void RemovePositionAt(QARPrtModifyUserPatternCommand* command, int row) {
    if (Widget()) {
      QARRawCollint rows;
      rows.Append(row);
      ASSERT_TRUE(command->GetWidget()->GetPositionsSelector()->ClickRemoveButton(rows));
      return;
    }
    QARZVNUISelectorMulti* field = command->GetClassicPanel()->GetPositionsMultiField();
    ASSERT_TRUE(field->PushBag());
    field->GetZVNSelectorList()->SelectLine(row - 1);
    ASSERT_TRUE(field->RemoveSelected());
  }
  int CountCallbacks() const {
    return QARIParmEvents_var(User()->GetInstanceCountParameter())->GetDispatcher()->GetCallbackCount();
  }
};

TEST_P(UserPatternPanelsTest, TheAnchorPickedMovesTheInstancesAndIsJournaled) {
  QARMacroJournal::StartRecording();
  QARPrtModifyUserPatternCommand* command = Edit(Widget());
  ASSERT_TRUE(command);
  user->Click(AnchorField());
  user->Pick("Point.B");
  EXPECT_EQ(User()->GetAnchor().get(), QARISpecObject_var(pointB).get());
  // Measured from the anchor (0, 300, 0), the corner (200, 0, 0) moves its copy 300 lower; its
  // handle stays on the corner.
  const std::unique_ptr<QARMathGridOfVectors> grid(QARIPrtPattern_var(pattern)->GetGridOfVectors());
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetVector(2, 0), QARMathVector(200, -300, 0));
  const std::vector<QARMathPoint> shown = ShownHandlePositions(command);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[1], QARMathPoint(200, 0, 0));
  user->OK();
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("put_AnchorPoint"), std::string::npos) << lines[0];
}

TEST_P(UserPatternPanelsTest, TheAnchorFieldsRemoveItemClearsTheAnchor) {
  User()->SetAnchor(QARISpecObject_var(pointB));
  QARMacroJournal::StartRecording();
  ASSERT_TRUE(Edit(Widget()));
  user->Click(AnchorField());
  QARCommand* sender = QARPrtModifyCmd::GetCurrent();
  QARPrtModifyCmd::GetCurrent()->SendNotification(sender, new QARZVNUISelectorRemoveNotification);
  EXPECT_FALSE(User()->GetAnchor());
  user->OK();
  ASSERT_EQ(QARMacroJournal::GetLines().size(), 1u);
  EXPECT_NE(QARMacroJournal::GetLines()[0].find("put_AnchorPoint Nothing"), std::string::npos)
      << QARMacroJournal::GetLines()[0];
}

TEST_P(UserPatternPanelsTest, BothGenerationsWriteAMacroThatRebuildsThePattern) {
  QARReplayOverAnUndo replay;
  QARMacroJournal::StartRecording();
  QARPrtModifyUserPatternCommand* command = Edit(Widget());
  ASSERT_TRUE(command);
  user->Click(AnchorField());
  user->Pick("Point.B");
  user->Click(PositionsField());
  user->Pick("Point.A");
  user->Pick("Axes.1");
  user->Pick("Point.A");
  EXPECT_EQ(PositionNames(), (std::vector<std::string>{"Sketch.Corners", "Axes.1"}));
  EXPECT_EQ(Count(), 6);
  user->OK();
  replay.Undo(sample.part);
  ASSERT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Corners"});
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_EQ(PositionNames(), (std::vector<std::string>{"Sketch.Corners", "Axes.1"}));
  EXPECT_EQ(User()->GetAnchor().get(), QARISpecObject_var(pointB).get());
  EXPECT_EQ(Count(), 6);
}

TEST_P(UserPatternPanelsTest, ThePositionsFieldsRemoveTakesOnePositionOut) {
  QARPrtModifyUserPatternCommand* command = Edit(Widget());
  ASSERT_TRUE(command);
  user->Click(PositionsField());
  user->Pick("Point.A");
  RemovePositionAt(command, 1);
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Point.A"});
  EXPECT_EQ(Count(), 2);
  user->OK();
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Point.A"});
}

TEST_P(UserPatternPanelsTest, TheCountIsFollowedOnceAndNotAfterTheEdit) {
  const int before = CountCallbacks();
  QARPrtModifyUserPatternCommand* command = Edit(Widget());
  ASSERT_TRUE(command);
  EXPECT_EQ(CountCallbacks(), before + 1);
  // The pattern given again is still followed once.
  if (!Widget()) command->GetClassicPanel()->SetPattern(pattern);
  EXPECT_EQ(CountCallbacks(), before + 1);
  user->Cancel();
  EXPECT_EQ(CountCallbacks(), before);
  // A change of the count once the panel is gone reaches nothing.
  QARIQvoParm_var(User()->GetInstanceCountParameter())->Valuate(7);
}

TEST_P(UserPatternPanelsTest, ACountTypedInThePanelRefreshesTheButtons) {
  QARPrtModifyUserPatternCommand* command = Edit(Widget());
  ASSERT_TRUE(command);
  user->Type(Widget() ? "NumberSpinner" : "Number", "9");
  EXPECT_EQ(Count(), 9);
  EXPECT_EQ(ShownHandlePositions(command).size(), 4u);
  user->OK();
  EXPECT_EQ(Count(), 9);
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternPanelsTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
