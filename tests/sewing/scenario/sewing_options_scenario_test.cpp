// The options of a sew surface, with either panel generation: the side arrows give the sewing side,
// the intersect-body check the intersection (which forces the simplified geometry), the deviation
// combo the deviation mode, the maximum deviation only in the manual mode; each change reaches the
// feature at once and is journaled on the sew surface's automation object.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SewingScenario.h"

namespace {

using SewingOptionsScenarioTest = SewingScenarioTest;

TEST_P(SewingOptionsScenarioTest, EachClickOnTheSideArrowsTurnsTheSideAndJournalsIt) {
  Start();
  user->Pick("Surface.1");
  const int mark = NextItem();
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  ClickArrow();
  EXPECT_EQ(Side(), 0);
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  const std::vector<QARCallTrac2*> sides = ItemsOf("put_SewingSide", mark);
  ASSERT_EQ(sides.size(), 3u);
  const int expected[] = {1, 0, 1};
  for (size_t i = 0; i < sides.size(); ++i) {
    EXPECT_EQ(sides[i]->GetReceiverInterface(), "OrvekSewing");
    const int* side = Argument<int>(sides[i], 1);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(*side, expected[i]);
  }
  user->OK();
  EXPECT_EQ(Side(), 1);
}

TEST_P(SewingOptionsScenarioTest, TheIntersectCheckSetsTheIntersectionJournalsItAndForcesTheSimplification) {
  Start();
  user->Pick("Surface.1");
  CheckBox(kSimplify, false);
  ASSERT_EQ(SimplifyMode(), 0);
  const int mark = NextItem();
  CheckBox(kIntersect, true);
  EXPECT_EQ(IntersectionMode(), 1);
  EXPECT_TRUE(Checked(kIntersect));
  EXPECT_EQ(SimplifyMode(), 1);
  EXPECT_TRUE(Checked(kSimplify));
  EXPECT_FALSE(Enabled(kSimplify));
  CheckBox(kIntersect, false);
  EXPECT_EQ(IntersectionMode(), 0);
  EXPECT_TRUE(Enabled(kSimplify));
  const std::vector<QARCallTrac2*> entries = ItemsOf("put_SewingIntersectionMode", mark);
  ASSERT_EQ(entries.size(), 2u);
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i]->GetReceiverInterface(), "OrvekSewing");
    const bool* on = Argument<bool>(entries[i], 1);
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(*on, i == 0);
  }
  user->OK();
  EXPECT_EQ(IntersectionMode(), 0);
}

// With faces to remove the simplify check stays ticked and out of reach whatever the intersection.
TEST_P(SewingOptionsScenarioTest, WithFacesListedTheIntersectionLeavesTheSimplificationForced) {
  Start();
  user->Pick("Surface.1");
  ClickField(kFacesField);
  PickFace("Top");
  CheckBox(kIntersect, true);
  CheckBox(kIntersect, false);
  EXPECT_EQ(IntersectionMode(), 0);
  EXPECT_EQ(SimplifyMode(), 1);
  EXPECT_TRUE(Checked(kSimplify));
  EXPECT_FALSE(Enabled(kSimplify));
  user->Cancel();
}

// Each line of the deviation combo: the feature's mode is one more than the line, the maximum
// deviation may be typed only in the manual mode, and the mode is journaled.
struct DeviationRow {
  const char* name;
  int line;
  int mode;
  bool valueEditable;
};
const DeviationRow kDeviationRows[] = {
    {"None", 0, 1, false},
    {"Automatic", 1, 2, false},
    {"Manual", 2, 3, true},
};

class SewingDeviationScenarioTest : public SewingScene,
                                    public testing::WithParamInterface<std::tuple<Generation, DeviationRow>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    SewingScene::SetUp();
  }
  const DeviationRow& Row() const { return std::get<1>(GetParam()); }
};

TEST_P(SewingDeviationScenarioTest, TheChosenLineGivesTheModeAndTheReachOfTheMaximumDeviation) {
  Start();
  user->Pick("Surface.1");
  // Away from the row's line first, so that choosing it is a change.
  SelectDeviationMode(Row().line == 0 ? 2 : 0);
  const int mark = NextItem();
  SelectDeviationMode(Row().line);
  EXPECT_EQ(DeviationMode(), Row().mode);
  EXPECT_EQ(ComboLine(kDeviationMode), Row().line);
  EXPECT_EQ(Enabled(kMaxDeviation), Row().valueEditable);
  QARCallTrac2* entry = LastOf("put_DeviationMode", mark);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetReceiverInterface(), "OrvekSewing");
  const int* mode = Argument<int>(entry, 1);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(*mode, Row().mode);
  EXPECT_TRUE(ItemsOf("put_Deviation", mark).empty());
  user->OK();
  EXPECT_EQ(DeviationMode(), Row().mode);
}

INSTANTIATE_TEST_SUITE_P(Lines, SewingDeviationScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kDeviationRows)),
                         GenerationCaseName<DeviationRow>);

// In the manual mode a typed maximum deviation (within the range the panel allows, from the
// modelling tolerance to a hundred times it) reaches the feature and is journaled with its value.
TEST_P(SewingOptionsScenarioTest, AMaximumDeviationTypedInTheManualModeIsJournaledWithItsValue) {
  Start();
  user->Pick("Surface.1");
  SelectDeviationMode(2);
  ASSERT_TRUE(Enabled(kMaxDeviation));
  const int mark = NextItem();
  const double typed = 0.05;
  TypeMaxDeviation("0.05");
  EXPECT_NEAR(MaxDeviation(), typed, 1e-9);
  QARCallTrac2* entry = LastOf("put_Deviation", mark);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetReceiverInterface(), "OrvekSewing");
  const double* value = Argument<double>(entry, 1);
  ASSERT_NE(value, nullptr);
  EXPECT_NEAR(*value, typed, 1e-9);
  user->OK();
  EXPECT_EQ(DeviationMode(), 3);
  EXPECT_NEAR(MaxDeviation(), typed, 1e-9);
  EXPECT_TRUE(ShownKeys().empty());
}

// Leaving the manual mode puts the maximum deviation out of reach again.
TEST_P(SewingOptionsScenarioTest, LeavingTheManualModePutsTheMaximumDeviationOutOfReach) {
  Start();
  user->Pick("Surface.1");
  SelectDeviationMode(2);
  EXPECT_TRUE(Enabled(kMaxDeviation));
  SelectDeviationMode(1);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_EQ(DeviationMode(), 2);
  SelectDeviationMode(0);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_EQ(DeviationMode(), 1);
  user->OK();
  EXPECT_EQ(DeviationMode(), 1);
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingOptionsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
