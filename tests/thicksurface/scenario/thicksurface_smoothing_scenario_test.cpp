// The smoothing, the maximum deviation, the regularisation, the constant thickness and the
// tangency of a thick surface, with either panel generation: the smoothing mode chooses which of
// the other controls the user may change and what the feature keeps; the maximum deviation is
// typed in Manual; the lateral-edges tangency option writes the feature; an edit shows what the
// feature holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThickSurfaceScenario.h"

namespace {

using ThickSurfaceSmoothingTest = ThickSurfaceScenarioTest;
using Strings = std::vector<std::string>;

TEST_P(ThickSurfaceSmoothingTest, ANewThickSurfaceStartsWithoutSmoothing) {
  Start();
  user->Pick("Strip");
  EXPECT_EQ(ComboLine(kSmoothing), 0);
  EXPECT_EQ(Smoothing(), 0);
  EXPECT_EQ(ConstantThickness(), 0);
  EXPECT_FALSE(Enabled(kConstantThickness));
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_FALSE(Enabled(kLocal));
  EXPECT_FALSE(Enabled(kGlobal));
  EXPECT_TRUE(Checked(kLocal)) << "without smoothing the local regularisation shows ticked";
  user->Cancel();
}

// Manual opens every control, Automatic all but the maximum deviation, None closes them all and
// gives up the constant thickness and the regularisation. The feature keeps the mode chosen.
TEST_P(ThickSurfaceSmoothingTest, TheSmoothingModeChoosesWhichDeviationControlsTheUserMayChange) {
  Start();
  user->Pick("Strip");
  SelectLine(kSmoothing, 1);
  EXPECT_EQ(Smoothing(), 1);
  EXPECT_EQ(ComboLine(kSmoothing), 1);
  EXPECT_TRUE(Enabled(kMaxDeviation));
  EXPECT_TRUE(Enabled(kConstantThickness));
  EXPECT_TRUE(Enabled(kLocal));
  EXPECT_TRUE(Enabled(kGlobal));
  SelectLine(kSmoothing, 2);
  EXPECT_EQ(Smoothing(), 2);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_TRUE(Enabled(kConstantThickness));
  EXPECT_TRUE(Enabled(kLocal));
  EXPECT_EQ(ConstantThickness(), 1) << "a smoothing keeps the thickness constant";
  EXPECT_TRUE(Checked(kConstantThickness));
  EXPECT_EQ(Regularization(), Checked(kLocal) ? 1 : 2) << "the feature keeps the regularisation the panel shows";
  SelectLine(kSmoothing, 0);
  EXPECT_EQ(Smoothing(), 0);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_FALSE(Enabled(kConstantThickness));
  EXPECT_FALSE(Enabled(kLocal));
  EXPECT_EQ(ConstantThickness(), 0);
  EXPECT_EQ(Regularization(), 0);
  EXPECT_FALSE(Checked(kConstantThickness));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(Smoothing(), 0);
}

// In Manual the maximum deviation and the constant thickness typed and ticked are what the
// feature keeps at OK; the next edit shows them.
TEST_P(ThickSurfaceSmoothingTest, TheManualDeviationAndTheConstantThicknessAreKept) {
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "3");
  SelectLine(kSmoothing, 1);
  Type(kMaxDeviation, "0.4");
  CheckBox(kConstantThickness, false);
  EXPECT_EQ(ConstantThickness(), 0);
  CheckBox(kConstantThickness, true);
  EXPECT_EQ(ConstantThickness(), 1);
  user->OK();
  EXPECT_EQ(Smoothing(), 1);
  EXPECT_DOUBLE_EQ(MaxDeviation(), 0.4);
  EXPECT_EQ(ConstantThickness(), 1);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(ComboLine(kSmoothing), 1);
  EXPECT_DOUBLE_EQ(ValueOf(kMaxDeviation), 0.4);
  EXPECT_TRUE(Checked(kConstantThickness));
  EXPECT_TRUE(Enabled(kMaxDeviation));
  user->Cancel();
}

// The global regularisation chosen while smoothing is what the feature keeps, also when the mode
// changes from Manual to Automatic.
TEST_P(ThickSurfaceSmoothingTest, TheGlobalRegularisationIsKept) {
  Start();
  user->Pick("Strip");
  SelectLine(kSmoothing, 1);
  CheckBox(kGlobal, true);
  EXPECT_TRUE(Checked(kGlobal));
  EXPECT_FALSE(Checked(kLocal));
  SelectLine(kSmoothing, 2);
  EXPECT_EQ(Regularization(), 2);
  EXPECT_TRUE(Checked(kGlobal));
  user->OK();
  EXPECT_EQ(Regularization(), 2);
  EXPECT_EQ(Smoothing(), 2);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(Checked(kGlobal));
  EXPECT_FALSE(Checked(kLocal));
  user->Cancel();
}

// The lateral-edges tangency option (the classic panel's, while the host's switch grants it; the
// widget's always) writes the feature; an edit shows it ticked.
TEST_P(ThickSurfaceSmoothingTest, TheTangencyOptionWritesTheFeature) {
  prt_thick_tangency_prop = 1;
  Start();
  user->Pick("Strip");
  ASSERT_TRUE(HasControl(kTangency));
  EXPECT_FALSE(Checked(kTangency));
  CheckBox(kTangency, true);
  EXPECT_EQ(Tangency(), 1);
  // A refresh of the deviation frame keeps showing it ticked.
  SelectLine(kSmoothing, 2);
  EXPECT_TRUE(Checked(kTangency));
  SelectLine(kSmoothing, 0);
  EXPECT_TRUE(Checked(kTangency));
  EXPECT_EQ(Tangency(), 1);
  user->OK();
  EXPECT_EQ(Tangency(), 1);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(Checked(kTangency));
  CheckBox(kTangency, false);
  EXPECT_EQ(Tangency(), 0);
  user->Cancel();
  EXPECT_EQ(Tangency(), 1) << "Cancel gives the tangency back";
}

// Without the switch the classic panel has no lateral-edges frame.
TEST_P(ThickSurfaceSmoothingTest, WithoutTheSwitchTheClassicPanelHasNoTangencyOption) {
  if (Widget()) GTEST_SKIP() << "the widget's option does not depend on the switch";
  Start();
  EXPECT_EQ(QARShownClassicControl("LateralEdgesFrame"), nullptr);
  EXPECT_EQ(QARShownClassicControl("TangencyContinuity"), nullptr);
  user->Cancel();
}

// Smoothing changed in an edit and cancelled leaves the feature as it was.
TEST_P(ThickSurfaceSmoothingTest, SmoothingChangedInAnEditAndCancelledIsAsItWas) {
  MakeThickSurface("Strip");
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(Edit(), nullptr);
  SelectLine(kSmoothing, 1);
  Type(kMaxDeviation, "0.3");
  SelectLine(kSmoothing, 2);
  CheckBox(kGlobal, true);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Smoothing(), 0);
}

INSTANTIATE_TEST_SUITE_P(Generations, ThickSurfaceSmoothingTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
