// The instance count of a user pattern, with either panel: a count typed in the count editor is
// journaled and the command follows each change once; once an edit has ended, the count parameter
// reaches no command any more: a change of it made afterwards, or in the next edit, is followed
// once or not at all, never by a panel that is gone. The pattern module's trace names the actions.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"
#include "qar/env.h"

namespace {

using UserPatternCountScenarioTest = UserPatternScenarioTest;

size_t CountChangesSent() {
  return UserPatternScene::Records(QARRecordKind::NotificationSent, "QARPrtNumber1Notification");
}

TEST_P(UserPatternCountScenarioTest, ACountTypedIsJournaledAndFollowedOnce) {
  OpenEdit();
  const size_t mark = Journal().size();
  const size_t sent = CountChangesSent();
  TypeCount(6);
  EXPECT_EQ(ShownCount(), 6);
  EXPECT_EQ(CountChangesSent(), sent + 1);
  TypeCount(2);
  EXPECT_EQ(ShownCount(), 2);
  EXPECT_EQ(CountChangesSent(), sent + 2);
  EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"put_Value 6", "put_Value 2"}));
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

// The count editor is bound to the pattern's own parameter, which outlives the panel. However the
// edit ends, a change of the parameter afterwards reaches no panel and no command, and the next
// edit follows each change once.
TEST_P(UserPatternCountScenarioTest, TheCountReachesOnlyTheRunningEdit) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "after OK" : "after Cancel");
    MakeScene(true);
    OpenEdit();
    QARIQvoParm_var count(CountParameter());
    ASSERT_TRUE(count);
    TypeCount(6);
    if (ok)
      user->OK();
    else
      user->Cancel();
    ASSERT_FALSE(EditRunning());
    const size_t sent = CountChangesSent();
    {
      QARUserEvent change;
      count->Valuate(9.0);
    }
    EXPECT_EQ(CountChangesSent(), sent);
    EXPECT_TRUE(ShownKeys().empty());
    // A second edit counts the positions again, whatever the parameter said; then one notification
    // for one change, not one per edit opened so far.
    OpenEdit();
    EXPECT_EQ(ShownCount(), 4);
    const size_t before = CountChangesSent();
    TypeCount(3);
    EXPECT_EQ(CountChangesSent(), before + 1);
    user->Cancel();
    EXPECT_TRUE(ShownKeys().empty());
  }
}

// The widget raises its count event once per change, and its command answers it with the count
// notification.
class UserPatternWidgetCountScenarioTest : public UserPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    UserPatternScene::SetUp();
  }
};

TEST_F(UserPatternWidgetCountScenarioTest, TheWidgetRaisesItsCountEventOncePerChange) {
  OpenEdit();
  const size_t events = Records(QARRecordKind::WidgetEvent, "QARPrtNumber1NotifEvent");
  const size_t sent = CountChangesSent();
  TypeCount(7);
  EXPECT_EQ(Records(QARRecordKind::WidgetEvent, "QARPrtNumber1NotifEvent"), events + 1);
  EXPECT_EQ(CountChangesSent(), sent + 1);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternCountScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The pattern module's trace: with "PRTPATTERNUI" asked for, the count change and the Cancel are
// named as they run; without it nothing is written.
class UserPatternTraceScenarioTest : public UserPatternScene {
 protected:
  std::string TraceOfAnEdit() {
    testing::internal::CaptureStderr();
    OpenEdit();
    TypeCount(6);
    user->Cancel();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(UserPatternTraceScenarioTest, TheActionsOfAnEditAreNamedInThePatternTrace) {
  QARSetSessionEnv("QAR_TRACE", "PRTPATTERNUI");
  const std::string trace = TraceOfAnEdit();
  for (const char* line : {"PRTPATTERNUI: QARPrtModifyUserPatternCommand::ActNumber1\n",
                           "PRTPATTERNUI: QARPrtModifyUserPatternCommand::Cancel\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << " in:\n" << trace;
  EXPECT_LT(trace.find("::ActNumber1"), trace.find("::Cancel"));
}

TEST_F(UserPatternTraceScenarioTest, NothingIsTracedUnlessTheTraceIsAskedFor) {
  QARUnsetSessionEnv("QAR_TRACE");
  EXPECT_EQ(TraceOfAnEdit().find("PRTPATTERNUI"), std::string::npos);
}

}  // namespace
