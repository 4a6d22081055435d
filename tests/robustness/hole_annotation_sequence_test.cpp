// The hole's edit as the random user played it when two annotation diameters were pressed one
// after the other: the second annotation command took the place of the first one still held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "RobustnessRun.h"
#include "RobustnessScenes.h"
#include "testkit/QARSessionTest.h"

namespace {

class HoleAnnotationSequenceTest : public QARSessionTest {};

TEST_F(HoleAnnotationSequenceTest, TwoDiametersPressedOneAfterTheOtherLeaveNothingBehind) {
  const robustness::SceneKind& edited = *robustness::FindScene("edited part");
  const std::string command = "edit Hole.1";
  const std::vector<uint32_t> tape = {
      2246901020, 3647679620, 1979030472, 18787400,   2576173100, 2438309927, 2285790932, 3099058736, 1743411290,
      1212006366, 1865274589, 3460383101, 1137492934, 2839367913, 1415212015, 181572507,  692035685,  3592699515,
      2321394600, 3038454190, 1934450882, 2048572397, 2534403954, 489488495,  2610482679, 1228452082, 1821496349};
  const robustness::SequenceResult result = robustness::ReplaySequence(edited, command, tape);
  const auto pressed = [&](const std::string& notification) {
    return std::any_of(result.steps.begin(), result.steps.end(),
                       [&](const std::string& step) { return step.starts_with("notify " + notification); });
  };
  ASSERT_TRUE(pressed("QARPrtKVDCBDiamNotification") && pressed("QARPrtKVDMainDiamNotification"))
      << robustness::Describe(edited, command, 0, result);
  EXPECT_FALSE(result.failure) << robustness::Describe(edited, command, 0, result);
}

}  // namespace
