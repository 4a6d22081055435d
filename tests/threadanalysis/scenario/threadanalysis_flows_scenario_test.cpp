// The user's paths through the thread and tap analysis from its start by name to its end, in
// either panel: the buttons the switches give, the counts at first and after each Apply, the
// filters and the diameter carried from one Apply to the next, the labels and the geometry the
// view shows, the permanent geometrical set made, kept or taken back, and the journal.
#include <gtest/gtest.h>

#include "ThreadAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class ThreadAnalysisFlowsTest : public ThreadAnalysisScenarioTest {};

// Without the switches: OK labelled Apply and Cancel labelled Close, both usable, no Preview; the
// counts of the part at first and nothing shown; Apply shows a label and a body per thread and
// tap; the tap filter off and the diameter filter at 20 keep the one thread of that diameter,
// counted, labelled and drawn alone at the next Apply; Close ends with the part as it was and no
// journal line.
TEST_P(ThreadAnalysisFlowsTest, WithoutTheSwitchesApplyFiltersByKindAndDiameterThenClose) {
  const std::string before = QARModelFingerprint(part);
  const size_t journal = QARMacroJournal::GetLines().size();
  Start();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(ButtonLabel(Button::OK), "Apply");
  EXPECT_EQ(ButtonLabel(Button::Cancel), "Close");
  EXPECT_TRUE(ButtonUsable(Button::Cancel));
  EXPECT_FALSE(HasButton(Button::Preview));
  EXPECT_EQ(Counts(), (Strings{"2", "1"}));
  EXPECT_TRUE(Checked(kShowGeometry));
  EXPECT_TRUE(Checked(kShowValues));
  EXPECT_FALSE(Checked(kSymbolicView));
  EXPECT_FALSE(Usable(kDiameter));
  EXPECT_TRUE(Labels().empty());

  user->OK();  // labelled Apply
  EXPECT_TRUE(Running());
  EXPECT_EQ(Labels().size(), 3U);
  EXPECT_EQ(ShownBodies(), 3);

  Check(kTapFilter, false);
  FilterDiameter("20");
  user->OK();
  EXPECT_EQ(Counts(), (Strings{"1", "0"})) << "the older layout counts what the filters keep";
  EXPECT_EQ(Labels().size(), 1U);
  EXPECT_EQ(ShownBodies(), 1);

  Close();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(part), before);
  EXPECT_EQ(QARMacroJournal::GetLines().size(), journal);
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// With the permanent geometry: Preview labelled Apply, Cancel unusable at first; the permanent box
// checked makes Cancel usable and turns show geometry off; Apply makes the set once however often
// it is pressed while nothing changes; a filter changed rebuilds it in place; the box turned off
// makes Cancel unusable again, and OK takes the set away with the part as it was.
TEST_P(ThreadAnalysisFlowsTest, ThePermanentSetMadeOnceRebuiltOnAFilterAndTakenBackByOKWithItsBoxOff) {
  const std::string before = QARModelFingerprint(part);
  Start(WithGeometry());
  EXPECT_EQ(ButtonLabel(Button::Preview), "Apply");
  EXPECT_FALSE(ButtonUsable(Button::Cancel));
  Check(kPermanentGeometry, true);
  EXPECT_TRUE(ButtonUsable(Button::Cancel));
  EXPECT_FALSE(Checked(kShowGeometry));

  ApplyAnalysis();
  ASSERT_NE(PermanentSet(), nullptr);
  EXPECT_EQ(PermanentSet()->GetChildren().size(), 3U);
  ApplyAnalysis();
  EXPECT_EQ(NamedSets().size(), 1U);
  Check(kThreadFilter, false);
  ApplyAnalysis();
  ASSERT_EQ(NamedSets().size(), 1U);
  ASSERT_NE(PermanentSet(), nullptr);
  EXPECT_EQ(PermanentSet()->GetChildren().size(), 1U) << "the set holds the tap kept alone";

  Check(kPermanentGeometry, false);
  EXPECT_FALSE(ButtonUsable(Button::Cancel));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(NamedSets().empty());
  EXPECT_EQ(QARModelFingerprint(part), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, ThreadAnalysisFlowsTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
