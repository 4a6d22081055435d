// The pattern module's trace: with the trace "PRTPATTERNUI" asked for, the rectangular pattern's
// definition command names each of its actions as it enters it, on the standard error; without it
// nothing is written.
#include <gtest/gtest.h>

#include "RectPatternScenario.h"
#include "qar/env.h"

namespace {

using Value = RectPatternScene::Value;

class RectPatternTraceScenarioTest : public RectPatternScene {
 protected:
  // What one edit writes on the standard error: a count typed, the first direction reversed, then
  // Cancel.
  std::string TraceOfAnEdit() {
    testing::internal::CaptureStderr();
    OpenEdit();
    Type(Value::Count, 1, "4");
    Reverse(1);
    user->Cancel();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(RectPatternTraceScenarioTest, TheActionsOfAnEditAreNamedInThePatternTrace) {
  QARSetSessionEnv("QAR_TRACE", "PRTPATTERNUI");
  const std::string trace = TraceOfAnEdit();
  for (const char* line : {"PRTPATTERNUI: QARPrtModifyRectangularPatternCommand::ActNumber1\n",
                           "PRTPATTERNUI: QARPrtModifyRectangularPatternCommand::ActInvert1\n",
                           "PRTPATTERNUI: QARPrtModifyRectangularPatternCommand::Cancel\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << " in:\n" << trace;
  // In the order the user acted.
  EXPECT_LT(trace.find("::ActNumber1"), trace.find("::ActInvert1"));
  EXPECT_LT(trace.find("::ActInvert1"), trace.find("::Cancel"));
}

TEST_F(RectPatternTraceScenarioTest, NothingIsTracedUnlessTheTraceIsAskedFor) {
  QARUnsetSessionEnv("QAR_TRACE");
  EXPECT_EQ(TraceOfAnEdit().find("PRTPATTERNUI"), std::string::npos);
}

}  // namespace
