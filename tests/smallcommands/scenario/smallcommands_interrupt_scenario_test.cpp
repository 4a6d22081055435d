// The interrupt interface of the heavy features: the host asks a feature whether its computation
// can be interrupted and for a time value. The ten heavy operations are interruptible with 5000,
// the automatic fillet and the automatic draft are not and get 0; every other feature has no such
// interface. The progress task the host gives through it reaches the feature's update.
#include <gtest/gtest.h>

#include <string>

#include "SmallCommandsHostServices.h"
#include "testkit/QARTestCaseName.h"

namespace {

struct InterruptCase {
  const char* lateType;
  int interruptible;
  double timeValue;
};

// Every late type the extension answers for; a type derived from one answers as its base does.
const InterruptCase kInterruptCases[] = {
    {"Add", 1, 5000.0},         {"Assemble", 1, 5000.0},     {"Intersect", 1, 5000.0},
    {"Remove", 1, 5000.0},      {"Shell", 1, 5000.0},        {"Thickness", 1, 5000.0},
    {"Fillet", 1, 5000.0},      {"EdgeFillet", 1, 5000.0},   {"ConstRadEdgeFillet", 1, 5000.0},
    {"Defeaturing", 1, 5000.0}, {"ThickSurface", 1, 5000.0}, {"RemoveFace", 1, 5000.0},
    {"AutoFillet", 0, 0.0},     {"AutoDraft", 0, 0.0},
};

class InterruptAnswersTest : public SmallCommandsHostTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(InterruptAnswersTest, TheFeatureSaysWhetherItsComputationCanBeInterruptedAndItsTimeValue) {
  QARSpecObject* feature = AddFeature(GetParam().lateType, "Heavy.1");
  QARIInterrupt_var interrupt{feature};
  ASSERT_TRUE(interrupt) << GetParam().lateType;
  EXPECT_EQ(Interruptible(interrupt.get()), GetParam().interruptible);
  EXPECT_DOUBLE_EQ(TimeValue(interrupt.get()), GetParam().timeValue);
}

INSTANTIATE_TEST_SUITE_P(EveryHeavyFeature, InterruptAnswersTest, ::testing::ValuesIn(kInterruptCases),
                         [](const ::testing::TestParamInfo<InterruptCase>& info) {
                           return QARTestCaseName({info.param.lateType});
                         });

TEST_F(SmallCommandsHostTest, TheAutomaticFilletIsNeverTakenForAnInterruptibleFillet) {
  // The automatic fillet is a fillet for the user, but its computation is not to be interrupted.
  QARIInterrupt_var automatic{AddFeature("AutoFillet", "AutoFillet.1")};
  QARIInterrupt_var fillet{AddFeature("ConstRadEdgeFillet", "EdgeFillet.1")};
  ASSERT_TRUE(automatic);
  ASSERT_TRUE(fillet);
  EXPECT_EQ(Interruptible(automatic.get()), 0);
  EXPECT_DOUBLE_EQ(TimeValue(automatic.get()), 0.0);
  EXPECT_EQ(Interruptible(fillet.get()), 1);
  EXPECT_DOUBLE_EQ(TimeValue(fillet.get()), 5000.0);
}

}  // namespace
