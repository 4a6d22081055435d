// The hole's edit as the random user played it when two annotation diameters were pressed one
// after the other: the second annotation command took the place of the first one still held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "RobustnessRun.h"
#include "RobustnessScenes.h"
#include "testkit/QARSessionTest.h"

namespace {

class HoleAnnotationSequenceTest : public QARSessionTest {};

TEST_F(HoleAnnotationSequenceTest, TwoDiametersPressedOneAfterTheOtherLeaveNothingBehind) {
  const robustness::SceneKind& edited = *robustness::FindScene("edited part");
  const std::string command = "edit Hole.1";
  // The random user's sequence of that seed presses the two diameters one after the other.
  constexpr uint32_t kSeed = 101;
  const robustness::SequenceResult result = robustness::RunSequence(edited, command, kSeed);
  const auto pressed = [&](const std::string& notification) {
    return std::any_of(result.steps.begin(), result.steps.end(),
                       [&](const std::string& step) { return step.starts_with("notify " + notification); });
  };
  ASSERT_TRUE(pressed("QARPrtKVDCBDiamNotification") && pressed("QARPrtKVDMainDiamNotification"))
      << robustness::Describe(edited, command, kSeed, result);
  EXPECT_FALSE(result.failure) << robustness::Describe(edited, command, kSeed, result);
}

}  // namespace
