// The diameter and depth ranges of the hole analysis, with either panel: a range switch opens its
// two editors, the values typed filter the next Analyze (bounds included, a value within the
// part's tolerance of a bound kept), a minimum typed above the maximum raises the maximum, and a
// switch turned off sets both values back to 0 so that the range filters no more.
#include <gtest/gtest.h>

#include "HoleAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class HoleAnalysisRangesTest : public HoleAnalysisScenarioTest {
 protected:
  // The switch and the editors of the depth range, or of the diameter range.
  const char* Switch(bool depth) const { return depth ? DepthSwitch() : DiameterSwitch(); }
  const char* Min(bool depth) const { return depth ? MinDepth() : MinDiameter(); }
  const char* Max(bool depth) const { return depth ? MaxDepth() : MaxDiameter(); }
};

TEST_P(HoleAnalysisRangesTest, TheRangeEditorsOpenOnlyWithTheirSwitch) {
  Start();
  for (bool depth : {false, true}) {
    SCOPED_TRACE(depth ? "depth" : "diameter");
    EXPECT_FALSE(EditorOpen(Min(depth)));
    EXPECT_FALSE(EditorOpen(Max(depth)));
    EXPECT_EQ(EditorValue(Min(depth)), 0.0);
    EXPECT_EQ(EditorValue(Max(depth)), 0.0);
    user->Check(Switch(depth), true);
    EXPECT_TRUE(EditorOpen(Min(depth)));
    EXPECT_TRUE(EditorOpen(Max(depth)));
    user->Check(Switch(depth), false);
    EXPECT_FALSE(EditorOpen(Min(depth)));
    EXPECT_FALSE(EditorOpen(Max(depth)));
  }
}

// The holes of the scene by diameter: Hole.2 6, Hole.3 8, Hole.5 9, Hole.1 10, Hole.4 12; by
// depth: Hole.4 5, Hole.5 8, Hole.1 10, Hole.3 12, Hole.2 15.
struct TypedRangeCase {
  const char* name;
  bool depth;
  double min;  // typed first; a negative value is not typed
  double max;  // typed after; a negative value is not typed
  Strings listed;
};

const TypedRangeCase kTypedRangeCases[] = {
    {"DiameterBoundsIncluded", false, 8, 10, {"Hole.1", "Hole.3", "Hole.5"}},
    {"DiameterMaximumOnly", false, -1, 8, {"Hole.2", "Hole.3"}},
    {"DiameterAboveEveryHole", false, 20, 30, {}},
    {"DiameterOneValue", false, 9, 9, {"Hole.5"}},
    {"DepthBoundsIncluded", true, 8, 12, {"Hole.1", "Hole.3", "Hole.5"}},
    {"DepthMaximumOnly", true, -1, 9, {"Hole.4", "Hole.5"}},
    {"DepthMinimumAboveTheMaximum", true, 12, -1, {"Hole.3"}},
};

TEST_P(HoleAnalysisRangesTest, TheNextAnalyzeListsOnlyTheHolesInTheRangeTyped) {
  for (const TypedRangeCase& c : kTypedRangeCases) {
    SCOPED_TRACE(c.name);
    Open(HolesOfScene());
    Start();
    user->Check(Switch(c.depth), true);
    if (c.min >= 0) TypeIn(Min(c.depth), c.min);
    if (c.max >= 0) TypeIn(Max(c.depth), c.max);
    Analyze();
    EXPECT_EQ(ListedHoles(), c.listed);
    EXPECT_EQ(Total(), "5 holes") << "the counters count every hole found";
    EXPECT_EQ(Counts(), (Strings{"2", "0", "1", "1", "1"}));
  }
}

TEST_P(HoleAnalysisRangesTest, ARangeAndATypeBoxFilterTogether) {
  Start();
  user->Check(DiameterSwitch(), true);
  TypeIn(MaxDiameter(), 10);
  user->Check(DepthSwitch(), true);
  TypeIn(MinDepth(), 9);
  TypeIn(MaxDepth(), 20);
  KeepType(2, false);  // counterbored: Hole.3
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.2"}));
}

TEST_P(HoleAnalysisRangesTest, AMinimumTypedAboveTheMaximumRaisesTheMaximum) {
  Start();
  for (bool depth : {false, true}) {
    SCOPED_TRACE(depth ? "depth" : "diameter");
    user->Check(Switch(depth), true);
    TypeIn(Max(depth), 10);
    TypeIn(Min(depth), 14);
    EXPECT_DOUBLE_EQ(EditorValue(Min(depth)), 14.0);
    EXPECT_DOUBLE_EQ(EditorValue(Max(depth)), 14.0);
    TypeIn(Min(depth), 4);
    EXPECT_DOUBLE_EQ(EditorValue(Max(depth)), 14.0) << "a lower minimum leaves the maximum where it is";
    double lower = -1, upper = -1;
    int lowerKind = -1, upperKind = -1;
    ASSERT_NE(EditorParameter(Max(depth)), nullptr);
    EditorParameter(Max(depth))->GetValueRange(lower, lowerKind, upper, upperKind);
    EXPECT_DOUBLE_EQ(lower, 4.0) << "the maximum may go down to the minimum, no lower";
  }
}

TEST_P(HoleAnalysisRangesTest, ASwitchTurnedOffSetsItsRangeBackToZeroAndTheNextAnalyzeKeepsEveryHole) {
  Start();
  for (bool depth : {false, true}) {
    SCOPED_TRACE(depth ? "depth" : "diameter");
    user->Check(Switch(depth), true);
    TypeIn(Min(depth), 9);
    TypeIn(Max(depth), 11);
    Analyze();
    EXPECT_LT(RowCount(), 5);
    user->Check(Switch(depth), false);
    EXPECT_EQ(EditorValue(Min(depth)), 0.0);
    EXPECT_EQ(EditorValue(Max(depth)), 0.0);
    Analyze();
    EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.2", "Hole.3", "Hole.4", "Hole.5"}));
    user->Check(Switch(depth), true);
    EXPECT_EQ(EditorValue(Min(depth)), 0.0) << "the values stay at 0 when the switch is on again";
    EXPECT_EQ(EditorValue(Max(depth)), 0.0);
    user->Check(Switch(depth), false);
  }
}

TEST_P(HoleAnalysisRangesTest, ARangeLeftAtZeroFiltersNothingEvenSwitchedOn) {
  Start();
  user->Check(DiameterSwitch(), true);
  user->Check(DepthSwitch(), true);
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.2", "Hole.3", "Hole.4", "Hole.5"}));
}

// A hole whose diameter lies a hair below the minimum, within the part's tolerance, is kept; one
// clearly below is not.
TEST_P(HoleAnalysisRangesTest, AHoleWithinTheToleranceOfABoundIsKept) {
  Open({{"Hole.1", PrtHoleSimple, 20, 8.0 - 1e-7, 10.0},
        {"Hole.2", PrtHoleSimple, 50, 7.5, 10.0},
        {"Hole.3", PrtHoleSimple, 80, 9.0 + 1e-7, 10.0}});
  Start();
  user->Check(DiameterSwitch(), true);
  TypeIn(MinDiameter(), 8);
  TypeIn(MaxDiameter(), 9);
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.3"}));
}

TEST_P(HoleAnalysisRangesTest, TheWidgetsRangeIsReadOnlyUntilItsSwitchIsOn) {
  if (!Widget()) GTEST_SKIP() << "the classic panel makes its editors insensitive instead";
  Start();
  for (const char* editor : {MinDiameter(), MaxDiameter(), MinDepth(), MaxDepth()}) {
    SCOPED_TRACE(editor);
    ASSERT_NE(EditorParameter(editor), nullptr);
    EXPECT_EQ(EditorParameter(editor)->GetUserAccessMode(), 1);
  }
  user->Check(DiameterSwitch(), true);
  EXPECT_EQ(EditorParameter(MinDiameter())->GetUserAccessMode(), 3);
  EXPECT_EQ(EditorParameter(MaxDiameter())->GetUserAccessMode(), 3);
  EXPECT_EQ(EditorParameter(MinDepth())->GetUserAccessMode(), 1) << "each switch opens its own range";
  user->Check(DiameterSwitch(), false);
  EXPECT_EQ(EditorParameter(MinDiameter())->GetUserAccessMode(), 1);
}

INSTANTIATE_TEST_SUITE_P(Generations, HoleAnalysisRangesTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
