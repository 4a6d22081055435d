// The prompt line while a pad or pocket is defined: it asks for what the current state's pick
// agents wait for, and for nothing in the states that wait for no pick.
#include <gtest/gtest.h>

#include "support/PrismFixture.h"

namespace prismcmdtest {
namespace {

TEST_F(PrismCommandTest, ThePromptLineAsksForWhatTheCurrentStateWaitsFor) {
  struct Case {
    const char* name;
    bool noProfile;
    void (*request)(QARPrtModifyPrismCom* command);  // the panel's request, none for null
    const char* state;
    const char* prompt;
  };
  const Case cases[] = {
      {"complete pad", false, nullptr, "PadNulState", ""},
      {"pad without profile", true, nullptr, "ProfState", "Select a Profile"},
      {"direction asked", false,
       [](QARPrtModifyPrismCom* command) { command->SendNotification(command, new QARPrtAxisSelNotification); },
       "DirState", "Select a Direction"},
      {"new sketch asked", false,
       [](QARPrtModifyPrismCom* command) { command->SendNotification(command, new QARPrtProfileCreationNotification); },
       "PlaneState", "Select a Plane"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edit(NewPrism(0, nullptr, c.noProfile));
    if (c.request) c.request(command);
    ASSERT_EQ(State(), c.state);
    EXPECT_EQ(QARFrmGetPrompt().str(), c.prompt);
    ASSERT_TRUE(PushCancel());
    EXPECT_EQ(QARFrmGetPrompt().str(), "");
  }
}

}  // namespace
}  // namespace prismcmdtest
