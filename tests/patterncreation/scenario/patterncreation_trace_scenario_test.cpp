// The pattern module's trace during a creation: with the trace "PRTPATTERNUI" asked for, the item
// rules name the case each selected object falls in, and the creation names its end condition when
// the definition is cancelled; without it nothing is written.
#include <gtest/gtest.h>

#include "PatternCreationScenario.h"
#include "qar/env.h"

namespace {

class PatternCreationTraceScenarioTest : public PatternCreationScene {
 protected:
  // What a rectangular creation of the selection, then Cancel, writes on the standard error.
  std::string TraceOfACreation(const std::vector<std::string>& selected) {
    Preselect(selected);
    testing::internal::CaptureStderr();
    try {
      Start(kRectangular);
      user->Cancel();
    } catch (...) {
      testing::internal::GetCapturedStderr();
      throw;
    }
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(PatternCreationTraceScenarioTest, TheItemRulesAndTheEndOfACancelledCreationAreTraced) {
  QARSetSessionEnv("QAR_TRACE", "PRTPATTERNUI");
  const std::string trace = TraceOfACreation({"Pad.1"});
  for (const char* line : {"PRTPATTERNUI: un Feature\n", "PRTPATTERNUI: QARPrtCreatePatternCommand::EndCondition\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << " in:\n" << trace;
  EXPECT_LT(trace.find("un Feature"), trace.find("::EndCondition"));
}

TEST_F(PatternCreationTraceScenarioTest, ABodyIsTracedAsTheBodyCase) {
  QARSetSessionEnv("QAR_TRACE", "PRTPATTERNUI");
  const std::string trace = TraceOfACreation({"PartBody"});
  EXPECT_NE(trace.find("PRTPATTERNUI: Body case\n"), std::string::npos) << trace;
}

TEST_F(PatternCreationTraceScenarioTest, NothingIsTracedUnlessTheTraceIsAskedFor) {
  QARUnsetSessionEnv("QAR_TRACE");
  EXPECT_EQ(TraceOfACreation({"Pad.1"}).find("PRTPATTERNUI"), std::string::npos);
}

}  // namespace
