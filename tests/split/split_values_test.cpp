// The split's values in both panel generations: the extrapolation type of a split, the limit type
// and the two options of a partition, each written to the feature as its combo or box shows it.
#include <gtest/gtest.h>

#include "SplitTestScene.h"
#include "qar/settings.h"

namespace {

class SplitValuesTest : public SplitTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  const char* ExtrapolationCombo() const { return Widget() ? "ExtrapolationTypeCombo" : "ExtrapolationCombo"; }
  const char* LimitCombo() const { return Widget() ? "LimitTypeCombo" : "LimitCombo"; }
  int Extrapolation() const {
    int type = -1;
    Split()->GetExtrapolationType(type);
    return type;
  }
  int Limit() const {
    int type = -1;
    PrtSplit()->GetLimitType(type);
    return type;
  }
};

// The classic combo lists none, tangent, curvature; the widget's index is the value.
TEST_P(SplitValuesTest, TheExtrapolationChosenIsTheSplits) {
  StartSplit("PART", Widget());
  user->Pick("Plane.Mid");
  const std::pair<const char*, int> choices[] = {{"2", 2}, {"0", 0}, {"1", 1}};
  for (const auto& [line, type] : choices) {
    SCOPED_TRACE(line);
    user->Select(ExtrapolationCombo(), line);
    EXPECT_EQ(Extrapolation(), type);
  }
  user->OK();
  EXPECT_EQ(Extrapolation(), 1);
}

// The context the UI factory passes has no extrapolation agent: the combo changes nothing.
TEST_P(SplitValuesTest, WithoutThePartContextTheExtrapolationStaysAsItWas) {
  StartSplit("Split", Widget());
  EXPECT_EQ(command->GetExtrapolationAgent(), nullptr);
  user->Pick("Plane.Mid");
  user->Select(ExtrapolationCombo(), "2");
  EXPECT_EQ(Extrapolation(), 1);
}

// The classic limit combo lists box, up to next, none; the widget's index is the value.
TEST_P(SplitValuesTest, ThePartitionsLimitIsTheOneChosen) {
  StartSplit("MANIFOLD", Widget());
  ASSERT_TRUE(command->IsPartitionMode());
  const std::pair<const char*, int> classic[] = {{"0", 1}, {"1", 2}, {"2", 0}};
  const std::pair<const char*, int> widget[] = {{"0", 0}, {"1", 1}, {"2", 2}};
  for (const auto& [line, type] : Widget() ? widget : classic) {
    SCOPED_TRACE(line);
    user->Select(LimitCombo(), line);
    EXPECT_EQ(Limit(), type);
  }
}

TEST_P(SplitValuesTest, TheTwoOptionsOfAPartitionAreWrittenAsItsAttributes) {
  prt_UIForceCreation = 1;
  prt_AutoPartitioning = 1;
  StartSplit("MANIFOLD", Widget());
  const QARSpecObject* split = QARSpecObject::From(Split().get());
  if (Widget()) {
    user->Check("CreationNodesCheckBox", true);
    EXPECT_EQ(split->GetInteger("ForceCreation"), 1);
  } else {
    // A partition without the attribute offers no creation nodes in the classic panel.
    EXPECT_EQ(command->GetPanel()->FindDialog("CreationActivation")->GetSensitivity(), QARDlgDisable);
  }
  user->Check(Widget() ? "AutoPartitioningCheckBox" : "AutoPartitioning", true);
  EXPECT_EQ(split->GetInteger("AutoPartitioningMode"), 1);
  user->Check(Widget() ? "AutoPartitioningCheckBox" : "AutoPartitioning", false);
  EXPECT_EQ(split->GetInteger("AutoPartitioningMode"), 0);
  prt_UIForceCreation = 0;
  prt_AutoPartitioning = 0;
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SplitValuesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
