// The pattern module's trace: with the trace "PRTPATTERNUI" asked for, the circular pattern's
// definition command names each of its actions as it enters it, on the standard error, and the
// row typed with it; without it nothing is written.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"
#include "qar/env.h"

namespace {

using Value = CircPatternScene::Value;

class CircPatternTraceScenarioTest : public CircPatternScene {
 protected:
  // What one edit writes on the standard error: an instance count typed, the rotation reversed,
  // the radial alignment switched, the axis picked, the item's angular row typed, then Cancel.
  std::string TraceOfAnEdit() {
    testing::internal::CaptureStderr();
    OpenEdit();
    Type(Value::Instances, "4");
    Reverse();
    ToggleAlignment();
    PickAxis("Axis.Z2");
    Type(Value::AngularRow, "2");
    user->Cancel();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(CircPatternTraceScenarioTest, TheActionsOfAnEditAreNamedInThePatternTraceInTheOrderTheUserActed) {
  QARSetSessionEnv("QAR_TRACE", "PRTPATTERNUI");
  const std::string trace = TraceOfAnEdit();
  const char* const actions[] = {"::ActNumber2\n", "::ActInvert2\n", "::ActInvert1\n",
                                 "::ActDir\n",     "::ActNumberV\n", "::Cancel\n"};
  size_t previous = 0;
  for (const char* action : actions) {
    const std::string line = std::string("PRTPATTERNUI: QARPrtModifyCircularPatternCommand") + action;
    const size_t at = trace.find(line, previous);
    EXPECT_NE(at, std::string::npos) << line << " after the previous action in:\n" << trace;
    if (at != std::string::npos) previous = at;
  }
  EXPECT_NE(trace.find("NumberV ="), std::string::npos) << trace;
}

TEST_F(CircPatternTraceScenarioTest, NothingIsTracedUnlessTheTraceIsAskedFor) {
  QARUnsetSessionEnv("QAR_TRACE");
  EXPECT_EQ(TraceOfAnEdit().find("PRTPATTERNUI"), std::string::npos);
}

}  // namespace
