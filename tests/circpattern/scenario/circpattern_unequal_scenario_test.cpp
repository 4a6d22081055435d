// Unequal angular spacing, with either panel: the pattern keeps one spacing per instance, the
// item's own measured back from the item; the list follows the instance count, new instances
// taking the regular spacing, and the item's row; the spacing shown is one of the list's, the total
// angle their sum; back to equal spacing the list goes; OK journals each spacing after the first.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"

namespace {

using Value = CircPatternScene::Value;

class CircPatternUnequalScenarioTest : public CircPatternScenarioTest {
 protected:
  void SetUp() override {
    CircPatternScenarioTest::SetUp();
    PrtUnequalAngSpacing = 1;
    CircSpec spec;
    spec.instances = 4;
    MakeScene(spec);
  }
};

TEST_P(CircPatternUnequalScenarioTest, TheSpacingsFollowTheInstanceCountAndOKJournalsThem) {
  OpenEdit();
  size_t mark = Journal().size();
  SelectAxialMode(kUnequalAngularSpacing);
  EXPECT_EQ(UnequalSpacings(), (std::vector<double>{0.0, 30.0, 30.0, 30.0}));
  EXPECT_EQ(CallsOf(mark, "SetUnequalInstanceNumber"), std::vector<std::string>{"SetUnequalInstanceNumber 4"});
  Type(Value::Instances, "6");
  EXPECT_EQ(UnequalSpacings(), (std::vector<double>{0.0, 30.0, 30.0, 30.0, 30.0, 30.0}));
  Type(Value::Instances, "3");
  EXPECT_EQ(UnequalSpacings(), (std::vector<double>{0.0, 30.0, 30.0}));
  EXPECT_TRUE(ShownKeys().empty());
  mark = Journal().size();
  user->OK();
  const std::vector<std::string> spacings = CallsOf(mark, "SetInstanceAngularSpacing");
  ASSERT_EQ(spacings.size(), 2u);
  EXPECT_EQ(spacings[0].rfind("SetInstanceAngularSpacing 2,", 0), 0u) << spacings[0];
  EXPECT_EQ(spacings[1].rfind("SetInstanceAngularSpacing 3,", 0), 0u) << spacings[1];
}

// The item's own spacing measures the item back from the first instance: minus the spacings
// between them, 0 when the item is the first.
TEST_P(CircPatternUnequalScenarioTest, TheItemsOwnSpacingMeasuresItBackFromTheFirstInstance) {
  CircSpec spec;
  spec.instances = 4;
  spec.circles = 2;
  MakeScene(spec);
  OpenEdit();
  Type(Value::AngularRow, "3");
  SelectAxialMode(kUnequalAngularSpacing);
  EXPECT_EQ(UnequalSpacings(), (std::vector<double>{-60.0, 30.0, 30.0, 30.0}));
  // The item's row around the axis moves it along the list; its row along the crown does not.
  Type(Value::AngularRow, "2");
  EXPECT_EQ(UnequalSpacings(), (std::vector<double>{-30.0, 30.0, 30.0, 30.0}));
  Type(Value::RadialRow, "2");
  EXPECT_EQ(UnequalSpacings(), (std::vector<double>{-30.0, 30.0, 30.0, 30.0}));
  user->Cancel();
}

// The spacing editor shows a spacing of the list; what is typed there goes to it and the total
// angle becomes the sum of the list.
TEST_P(CircPatternUnequalScenarioTest, ASpacingTypedGoesToTheListAndTheTotalAngleIsTheirSum) {
  OpenEdit();
  SelectAxialMode(kUnequalAngularSpacing);
  ASSERT_EQ(UnequalSpacings().size(), 4u);
  Type(Value::AngularSpacing, "50");
  EXPECT_EQ(UnequalSpacings(), (std::vector<double>{0.0, 50.0, 30.0, 30.0}));
  EXPECT_NEAR(Shown(Value::TotalAngle), 110.0, 1e-9);
  EXPECT_EQ(AccessOf(Value::TotalAngle), 1);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Choosing unequal spacing again starts no second list; leaving it empties the list and gives the
// spacing editor the regular spacing back.
TEST_P(CircPatternUnequalScenarioTest, BackToEqualSpacingTheListGoesAndTheRegularSpacingIsShownAgain) {
  OpenEdit();
  size_t mark = Journal().size();
  SelectAxialMode(kUnequalAngularSpacing);
  SelectAxialMode(kUnequalAngularSpacing);
  EXPECT_EQ(CallsOf(mark, "SetUnequalInstanceNumber").size(), 1u);
  EXPECT_EQ(UnequalSpacings().size(), 4u);
  SelectAxialMode(kInstancesAndAngularSpacing);
  EXPECT_TRUE(UnequalSpacings().empty());
  EXPECT_EQ(EditorParameter(Value::AngularSpacing), AngularSpacingParameter());
  EXPECT_DOUBLE_EQ(Shown(Value::AngularSpacing), 30.0);
  mark = Journal().size();
  user->OK();
  EXPECT_TRUE(CallsOf(mark, "SetInstanceAngularSpacing").empty());
  EXPECT_EQ(AxialModeOfPattern(), kInstancesAndAngularSpacing);
}

// Cancel takes the list and the mode back.
TEST_P(CircPatternUnequalScenarioTest, CancelTakesTheListAndTheModeBack) {
  const std::string before = QARModelFingerprint(box.part);
  OpenEdit();
  SelectAxialMode(kUnequalAngularSpacing);
  Type(Value::Instances, "6");
  user->Cancel();
  EXPECT_TRUE(UnequalSpacings().empty());
  EXPECT_EQ(AxialModeOfPattern(), kInstancesAndAngularSpacing);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternUnequalScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
