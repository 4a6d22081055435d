// The prompt line while a shaft or groove is defined asks for what the state waits for.
#include <gtest/gtest.h>

#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

TEST_F(RevolCommandTest, ThePromptLineAsksForWhatTheCurrentStateWaitsFor) {
  struct Case {
    QARSpecObject* profile;  // null: none
    const char* state;
    const char* prompt;
  };
  const Case cases[] = {
      {sketch, "NulState", ""}, {bare, "AxisState", "Select an Axis"}, {nullptr, "ProfState", "Select a Sketch"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Edit(NewRevol(kShaft, c.profile, !c.profile));
    ASSERT_EQ(State(), c.state);
    EXPECT_EQ(QARFrmGetPrompt().str(), c.prompt);
    ASSERT_TRUE(PushCancel());
  }
}

}  // namespace
}  // namespace revolcmdtest
