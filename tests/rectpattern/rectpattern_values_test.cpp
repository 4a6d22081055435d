// The values of a rectangular pattern typed in either panel: a count the pattern takes rebuilds
// the instance handles and the preview; a count of 0, a negative one or one whose grid no pattern
// can hold is refused with its message and leaves the pattern as it was; both panels alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/journal.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

class RectPatternValuesTest : public RectPatternTest, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  std::string CountControl() const { return Widget() ? "InstancesSpinner1" : "FirstNumber"; }
};

TEST_P(RectPatternValuesTest, ACountTakenRebuildsTheHandlesAndThePreview) {
  QARPrtModifyRectangularPatternCommand* command = Edit(Widget());
  ASSERT_TRUE(command);
  user->Type(CountControl(), "4");
  EXPECT_EQ(Rect()->GetInstanceCount(1), 4);
  // A handle per instance, the item's own hidden.
  EXPECT_EQ(command->GetInstanceHandles().Size(), 8);
  EXPECT_EQ(command->GetPreview()->GetInstanceCount(), 7);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(Rect()->GetInstanceCount(1), 4);
}

class RectPatternRefusedCountTest : public RectPatternTest,
                                    public testing::WithParamInterface<std::tuple<bool, const char*>> {};

TEST_P(RectPatternRefusedCountTest, ARefusedCountIsShownAndThePatternKeepsItsCount) {
  const auto& [widget, typed] = GetParam();
  QARPrtModifyRectangularPatternCommand* command = Edit(widget);
  ASSERT_TRUE(command);
  user->Type(widget ? "InstancesSpinner1" : "FirstNumber", typed);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp12"});
  EXPECT_EQ(Rect()->GetInstanceCount(1), 3);
  EXPECT_EQ(command->GetInstanceHandles().Size(), 6);
  user->OK();
  EXPECT_EQ(Rect()->GetInstanceCount(1), 3);
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternValuesTest, testing::Bool(), GenerationNameOfWidgetFlag);

INSTANTIATE_TEST_SUITE_P(Counts, RectPatternRefusedCountTest,
                         testing::Combine(testing::Bool(), testing::Values("0", "-2", "2000000")),
                         [](const testing::TestParamInfo<std::tuple<bool, const char*>>& info) {
                           const std::string typed = std::get<1>(info.param);
                           const std::string name = typed == "0" ? "Zero" : typed == "-2" ? "Negative" : "Overflowing";
                           return name + (std::get<0>(info.param) ? "Widget" : "Classic");
                         });

}  // namespace

namespace {

// The unequal spacings the pattern holds in direction d.
std::vector<double> SpacingsOf(const QARISpecObject_var& pattern, int d) {
  const QARIPrtPattSpacing_var spacing(pattern);
  int size = 0;
  if (spacing) spacing->GetListSize(size, d);
  std::vector<double> values;
  for (int k = 1; k <= size; ++k) values.push_back(spacing->GetValue(k, d));
  return values;
}

// The unequal spacings of a direction start from its equal spacing, the item's own entry from the
// spacings before its row: the journal of the edit, replayed on the pattern as it was, gives the
// same spacings.
TEST_P(RectPatternValuesTest, TheJournalOfTheUnequalSpacingGivesTheSameSpacings) {
  QARReplayOverAnUndo replay;
  ASSERT_TRUE(Edit(Widget()));
  user->Select(Widget() ? "ParametersCombo2" : "SecondDrivingBy", "3");
  user->Type(Widget() ? "InstancesSpinner2" : "SecondNumber", "4");
  user->OK();
  ASSERT_TRUE(QARIPrtPattSpacing_var(pattern));
  auto spacings = [this] { return SpacingsOf(pattern, 2); };
  const std::vector<double> made = spacings();
  EXPECT_EQ(made, (std::vector<double>{0.0, 80.0, 80.0, 80.0}));
  replay.Undo(sample.part);
  ASSERT_TRUE(spacings().empty());
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_EQ(spacings(), made);
}

// A direction brought back from unequal to equal spacing gives its unequal spacings up: the journal
// of the edit, replayed on the pattern as it was, gives them up too.
TEST_P(RectPatternValuesTest, TheJournalOfSpacingsGivenUpLeavesThePatternWithout) {
  QARReplayOverAnUndo replay;
  ASSERT_TRUE(Edit(Widget()));
  const std::string drivingBy = Widget() ? "ParametersCombo2" : "SecondDrivingBy";
  user->Select(drivingBy, "3");
  user->Type(Widget() ? "InstancesSpinner2" : "SecondNumber", "4");
  ASSERT_EQ(SpacingsOf(pattern, 2).size(), 4U);
  user->Select(drivingBy, "0");
  user->OK();
  ASSERT_TRUE(SpacingsOf(pattern, 2).empty());
  replay.Undo(sample.part);
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_EQ(Rect()->GetInstanceCount(2), 4);
  EXPECT_TRUE(SpacingsOf(pattern, 2).empty());
}

}  // namespace
