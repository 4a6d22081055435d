// The boolean module's trace: with the trace "PRTBOOLUI" asked for, the boolean command names its
// steps as it enters and leaves them, on the standard error; without it nothing is written.
#include <gtest/gtest.h>

#include <string>

#include "BooleanScenario.h"
#include "qar/env.h"

namespace {

class BooleanTraceScenarioTest : public BooleanScene {
 protected:
  // What an add made from the tree, then its edit cancelled, write on the standard error.
  std::string TraceOfACreationAndAnEdit() {
    testing::internal::CaptureStderr();
    // What the user could not do ends the capture too, so that the failure reads as itself.
    try {
      QARSpecObject* feature = MakeFromTree(kAdd, body2);
      if (feature) {
        Edit(feature);
        user->Cancel();
      }
    } catch (...) {
      testing::internal::GetCapturedStderr();
      throw;
    }
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(BooleanTraceScenarioTest, TheStepsOfTheCommandAreNamedInTheBooleanTrace) {
  QARSetSessionEnv("QAR_TRACE", "PRTBOOLUI");
  const std::string trace = TraceOfACreationAndAnEdit();
  const char* const lines[] = {"PRTBOOLUI: --> Boolean Creation Constructor\n",
                               "PRTBOOLUI: <-- Entering Boolean BuildGraph\n",
                               "PRTBOOLUI: Exiting Boolean BuildGraph -->\n",
                               "PRTBOOLUI: <-- Entering Boolean Activate\n",
                               "PRTBOOLUI: Exiting Boolean Activate -->\n",
                               "PRTBOOLUI: <-- Entering OkAction\n",
                               "PRTBOOLUI: Exiting OkAction -->\n",
                               "PRTBOOLUI: <-- Entering Boolean Edition Constructor\n",
                               "PRTBOOLUI: Exiting Boolean Edition Constructor -->\n"};
  for (const char* line : lines) EXPECT_NE(trace.find(line), std::string::npos) << line << " in:\n" << trace;
  // In the order the user acted.
  EXPECT_LT(trace.find("Boolean Creation Constructor"), trace.find("Entering OkAction"));
  EXPECT_LT(trace.find("Entering OkAction"), trace.find("Entering Boolean Edition Constructor"));
}

TEST_F(BooleanTraceScenarioTest, NothingIsTracedUnlessTheTraceIsAskedFor) {
  QARUnsetSessionEnv("QAR_TRACE");
  const std::string trace = TraceOfACreationAndAnEdit();
  EXPECT_FALSE(Booleans("Add").empty());
  EXPECT_EQ(trace.find("PRTBOOLUI"), std::string::npos);
}

}  // namespace
