// Which features the host can interrupt at all: the heavy operations and the two automatic
// features answer the interrupt interface, light features do not; the progress task the host gives
// a heavy feature through it is the one its update follows, so that the user's interruption stops
// that update.
#include <gtest/gtest.h>

#include <string>

#include "SmallCommandsScenario.h"
#include "testkit/QARTestCaseName.h"

namespace {

class InterruptReachTest : public SmallCommandsScenarioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(InterruptReachTest, TheHeavyAndAutomaticFeaturesCanBeGivenAProgressTask) {
  QARSpecObject* feature = AddFeature(GetParam(), "Heavy.1");
  QARIInterrupt_var interrupt{feature};
  ASSERT_TRUE(interrupt) << GetParam();
  // The task given is the one the feature hands back, and none once it is taken away.
  QARProgressTaskUI* task = new QARProgressTaskUI();
  ASSERT_EQ(interrupt->SetProgressTaskUI(task), S_OK);
  QARIProgressTaskUI* given = nullptr;
  ASSERT_EQ(interrupt->GetProgressTaskUI(&given), S_OK);
  EXPECT_EQ(given, task);
  if (given) given->Release();
  interrupt->SetProgressTaskUI(nullptr);
  QARIProgressTaskUI* none = nullptr;
  interrupt->GetProgressTaskUI(&none);
  EXPECT_EQ(none, nullptr);
  if (none) none->Release();
  task->Release();
}

INSTANTIATE_TEST_SUITE_P(EveryExtendedType, InterruptReachTest,
                         ::testing::Values("Add", "Assemble", "Intersect", "Remove", "Shell", "Thickness", "Fillet",
                                           "EdgeFillet", "Defeaturing", "ThickSurface", "RemoveFace", "AutoFillet",
                                           "AutoDraft"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return QARTestCaseName({info.param});
                         });

TEST_F(SmallCommandsScenarioTest, LightFeaturesOfferNoInterruption) {
  for (const char* type : {"Pad", "Pocket", "Hole", "Chamfer", "Draft", "Sketch"})
    EXPECT_FALSE(QARIInterrupt_var(AddFeature(type, "Light.1"))) << type;
  EXPECT_FALSE(QARIInterrupt_var(box.pad)) << "the box's pad";
}

TEST_F(SmallCommandsScenarioTest, TheUserInterruptsTheUpdateOfAShellThroughTheTaskItWasGiven) {
  QARSpecObject* shell = AddFeature("Shell", "Shell.1");
  QARIInterrupt_var interrupt{shell};
  ASSERT_TRUE(interrupt);
  QARProgressTaskUI* task = new QARProgressTaskUI();
  interrupt->SetProgressTaskUI(task);
  shell->NotifyModified();
  QARMfUpdateControl::InterruptNextUpdate(shell);
  shell->Update();
  EXPECT_EQ(task->IsInterrupted(), 1);
  EXPECT_FALSE(shell->IsUpToDate());
  EXPECT_FALSE(QARMfUpdateControl::IsInError(shell));
  interrupt->SetProgressTaskUI(nullptr);
  task->Release();
}

}  // namespace
