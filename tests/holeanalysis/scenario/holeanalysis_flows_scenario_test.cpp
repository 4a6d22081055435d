// The user's paths through the hole analysis from its start by name to its end, in either panel:
// what the panel shows before and after each Analyze, the filters carried from one Analyze to the
// next, the rows picked and what the view highlights, the journal and the part left as they were.
#include <gtest/gtest.h>

#include "HoleAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class HoleAnalysisFlowsTest : public HoleAnalysisScenarioTest {
 protected:
  static bool BoxKept(const char* box) {
    if (auto* classic = QARClassicControl<QARDlgCheckButton>(box)) return classic->GetState() == QARDlgCheck;
    auto* widget = QARWidgetControl<QARVidCtlCheckBox>(box);
    return widget && widget->GetCheckState() == QARVidChecked;
  }
};

// Started by its name: an empty list, every type kept, no range; Analyze lists and counts every
// hole; a type box cleared takes its rows out at the next Analyze and leaves its counter; a hole
// made meanwhile is not looked for again; a row picked highlights its hole; Close ends the command
// with the part and the journal as they were (Close undoes what was done while it ran).
TEST_P(HoleAnalysisFlowsTest, FromTheEmptyListThroughTwoAnalysesAndAPickToClose) {
  const std::string before = QARModelFingerprint(box.part);
  const size_t mark = QARMacroJournal::GetLines().size();
  Start();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(Total(), "0 holes");
  for (const HoleTypeControls& type : HoleTypes()) EXPECT_TRUE(BoxKept(type.box)) << type.box;
  EXPECT_FALSE(BoxKept(DiameterSwitch()));
  EXPECT_FALSE(BoxKept(DepthSwitch()));
  for (const char* editor : {MinDiameter(), MaxDiameter(), MinDepth(), MaxDepth()})
    EXPECT_FALSE(EditorOpen(editor)) << editor;

  Analyze();
  EXPECT_EQ(RowCount(), 5);
  EXPECT_EQ(Total(), "5 holes");
  EXPECT_EQ(Counts(), (Strings{"2", "0", "1", "1", "1"}));
  if (!Widget()) {
    EXPECT_TRUE(ClassicListUsable());
  }

  KeepType(2, false);
  EXPECT_EQ(RowCount(), 5) << "a filter acts at the next Analyze";
  AddHole({"Hole.6", PrtHoleCountersunk, 95, 4.0, 4.0});
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.2", "Hole.4", "Hole.5"}));
  EXPECT_EQ(Total(), "5 holes") << "the holes found at the first Analyze serve again";
  EXPECT_EQ(Counts(), (Strings{"2", "0", "1", "1", "1"})) << "the counters count every hole found";

  PickRow("Hole.4");
  EXPECT_EQ(Highlighted(), (Strings{"Hole.4"}));
  Close();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARJournalSince(mark), "");
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The diameter range switched on opens both editors; a minimum above the maximum raises it; the
// next Analyze keeps the holes within the range, a type box filtering with it; the switch turned
// off closes the editors at zero and the next Analyze keeps every hole again.
TEST_P(HoleAnalysisFlowsTest, ADiameterRangeOnFiltersWithTheTypesAndOffFiltersNothing) {
  Start();
  Analyze();
  user->Check(DiameterSwitch(), true);
  EXPECT_TRUE(EditorOpen(MinDiameter()));
  EXPECT_TRUE(EditorOpen(MaxDiameter()));
  TypeIn(MinDiameter(), 9);
  EXPECT_DOUBLE_EQ(EditorValue(MaxDiameter()), 9.0) << "the maximum follows a minimum above it";
  TypeIn(MaxDiameter(), 12);
  KeepType(4, false);
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.4"}));
  EXPECT_EQ(Counts(), (Strings{"2", "0", "1", "1", "1"}));

  user->Check(DiameterSwitch(), false);
  EXPECT_FALSE(EditorOpen(MinDiameter()));
  EXPECT_FALSE(EditorOpen(MaxDiameter()));
  EXPECT_DOUBLE_EQ(EditorValue(MinDiameter()), 0.0);
  EXPECT_DOUBLE_EQ(EditorValue(MaxDiameter()), 0.0);
  KeepType(4, true);
  Analyze();
  EXPECT_EQ(RowCount(), 5);
}

// A depth range with a row picked before: the next Analyze lists the holes within the depths, a
// pick of a kept row highlights that hole alone; OK on the classic panel ends like Close.
TEST_P(HoleAnalysisFlowsTest, ADepthRangeAfterAPickListsTheKeptHolesAndTheNextPickHighlightsOnlyIts) {
  const std::string before = QARModelFingerprint(box.part);
  Start();
  Analyze();
  PickRow("Hole.2");
  EXPECT_EQ(Highlighted(), (Strings{"Hole.2"}));
  user->Check(DepthSwitch(), true);
  TypeIn(MinDepth(), 8);
  TypeIn(MaxDepth(), 12);
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.3", "Hole.5"}));
  PickRow("Hole.5");
  EXPECT_EQ(Highlighted(), (Strings{"Hole.5"}));
  if (Widget())
    Close();
  else
    user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, HoleAnalysisFlowsTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
