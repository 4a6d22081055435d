// Sequences of the random user that once took the draft commands down, played again: each ends
// without a fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RobustnessRun.h"
#include "RobustnessScenes.h"
#include "testkit/QARSessionTest.h"

namespace {

struct FoundSequence {
  const char* name;
  const char* scene;
  const char* command;
  uint32_t seed;
};

class DraftReplayScenarioTest : public QARSessionTest, public ::testing::WithParamInterface<FoundSequence> {};

// The user picks a feature while the both-sides draft asks for points and later clicks a check
// button: the pick is placed (or refused) while it is still held.
const FoundSequence kSequences[] = {
    {"BothSidesPointOnTheEditedPart", "edited part", "QARPrtDraftBothSidesCreateCom", 1001569},
    {"BothSidesPointAmongAThousandFeatures", "thousand features", "QARPrtDraftBothSidesCreateCom", 1000410},
};

TEST_P(DraftReplayScenarioTest, TheSequenceEndsWithoutAFault) {
  const robustness::SceneKind* scene = robustness::FindScene(GetParam().scene);
  ASSERT_TRUE(scene);
  const robustness::SequenceResult result = robustness::RunSequence(*scene, GetParam().command, GetParam().seed);
  EXPECT_FALSE(result.failure) << robustness::Describe(*scene, GetParam().command, GetParam().seed, result);
}

INSTANTIATE_TEST_SUITE_P(FoundSequences, DraftReplayScenarioTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<FoundSequence>& info) { return info.param.name; });

}  // namespace
