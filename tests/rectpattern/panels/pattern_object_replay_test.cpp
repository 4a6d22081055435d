// What the user changes of the objects a rectangular pattern copies is journaled, so that the
// recorded macro of the edit, replayed on the pattern as it was, makes the same pattern: the current
// solid asked for in the objects field's menu, in either panel generation (also by a pattern of a
// list of one item), and the keep-specification box of the widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RectPatternPanelScene.h"
#include "qar/dlgmenus.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARUserGestures.h"

namespace {

class PatternObjectReplayTest : public RectPatternPanelScene {
 protected:
  // The user chooses the current solid in the menu of the objects field.
  void AskForTheCurrentSolid() {
    if (Widget()) {
      ASSERT_TRUE(QARChooseMenuItem(WidgetPanel()->GetObjectsSelector(), "QAREKstVelmorGetCurrentSolidCtxItem"));
      return;
    }
    auto* menu = dynamic_cast<QARDlgContextualMenu*>(Classic()->FindDialog("CtxSolid"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Choose("ItmSolid"));
  }
  static bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_P(PatternObjectReplayTest, TheCurrentSolidAskedForIsJournaledAndReplayed) {
  QARReplayOverAnUndo replay;
  Edit();
  const size_t lines = QARMacroJournal::GetLines().size();
  AskForTheCurrentSolid();
  ASSERT_FALSE(Rect()->GetItem());
  EXPECT_TRUE(Holds(JournalSince(lines), "rectPattern1.put_ItemToCopy Nothing"))
      << testing::PrintToString(JournalSince(lines));
  user->OK();
  ASSERT_FALSE(Rect()->GetItem());
  replay.Undo(sample.part);
  ASSERT_EQ(Rect()->GetItem().get(), QARISpecObject_var(sample.pad).get());
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_FALSE(Rect()->GetItem());
}

// A pattern of a list of its one item leaves the list for the current solid, and so does the
// replay.
TEST_P(PatternObjectReplayTest, APatternOfAListOfOneItemLeavesItForTheCurrentSolidInTheReplayToo) {
  const QARIPrtPattern_var common(pattern);
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 1);
  ASSERT_TRUE(common->GetListFlag());
  QARReplayOverAnUndo replay;
  Edit();
  AskForTheCurrentSolid();
  ASSERT_FALSE(common->GetListFlag());
  ASSERT_EQ(common->GetItems().Size(), 0);
  user->OK();
  replay.Undo(sample.part);
  ASSERT_TRUE(common->GetListFlag());
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_FALSE(common->GetListFlag());
  EXPECT_EQ(common->GetItems().Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Generations, PatternObjectReplayTest, testing::Bool(), GenerationNameOfWidgetFlag);

class KeepSpecificationReplayTest : public RectPatternPanelBase {
 protected:
  bool Widget() const override { return true; }
};

// Checked, then unchecked and checked again: each change is journaled and the replay ends with the
// specifications kept.
TEST_F(KeepSpecificationReplayTest, EachClickOnTheBoxIsJournaledAndTheReplayKeepsTheSpecifications) {
  const QARIPrtPattern_var common(pattern);
  ASSERT_EQ(common->GetKeepSpecMode(), 0);
  QARReplayOverAnUndo replay;
  Edit();
  const size_t lines = QARMacroJournal::GetLines().size();
  user->Check("KeepSpec", true);
  EXPECT_EQ(common->GetKeepSpecMode(), 1);
  user->Check("KeepSpec", false);
  EXPECT_EQ(common->GetKeepSpecMode(), 0);
  user->Check("KeepSpec", true);
  ASSERT_EQ(common->GetKeepSpecMode(), 1);
  std::vector<std::string> written;
  for (const std::string& line : JournalSince(lines))
    if (line.find("put_KeepSpecification") != std::string::npos) written.push_back(line);
  EXPECT_EQ(written,
            (std::vector<std::string>{"rectPattern1.put_KeepSpecification 1", "rectPattern1.put_KeepSpecification 0",
                                      "rectPattern1.put_KeepSpecification 1"}));
  user->OK();
  replay.Undo(sample.part);
  ASSERT_EQ(common->GetKeepSpecMode(), 0);
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_EQ(common->GetKeepSpecMode(), 1);
}

// A pattern of a list of its one item leaves the list when the box is unchecked, and so does the
// replay.
TEST_F(KeepSpecificationReplayTest, UncheckingTheBoxOfAListOfOneItemLeavesTheListInTheReplayToo) {
  const QARIPrtPattern_var common(pattern);
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 1);
  ASSERT_TRUE(common->IsListMode());
  QARReplayOverAnUndo replay;
  Edit();
  user->Check("KeepSpec", true);
  user->Check("KeepSpec", false);
  ASSERT_FALSE(common->IsListMode());
  user->OK();
  replay.Undo(sample.part);
  ASSERT_TRUE(common->IsListMode());
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_FALSE(common->IsListMode());
  EXPECT_EQ(common->GetKeepSpecMode(), 0);
}

}  // namespace
