// The technological-result output of a body, as the user updates it or resets its deleted results:
// the update command ends once the picked body's output is updated; the reset command resets each
// body picked and waits for the next one until the user leaves it; a tooltip with the host's
// on-demand display hands it what the viewer gave.
#include <gtest/gtest.h>

#include <string>

#include "SmallCommandsHostServices.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestCaseName.h"

namespace {

class TechResultOutputTest : public SmallCommandsHostTest {
 protected:
  void SetUp() override {
    SmallCommandsHostTest::SetUp();
    second = QARAddSecondBody(box.part);
    GiveTechResultOutput(box.body);
    GiveTechResultOutput(second.body);
    ASSERT_NE(TechResultOutputOf(box.body), nullptr);
    ASSERT_NE(TechResultOutputOf(second.body), nullptr);
  }
  QARTestSecondBody second{};
};

TEST_F(TechResultOutputTest, TheUpdateCommandUpdatesThePickedBodysOutputAndEnds) {
  QARSpecObject* output = TechResultOutputOf(box.body);
  output->NotifyModified();
  const int updatesBefore = QARMfUpdateControl::GetUpdateCount(output);
  QARCommand* command = user->Start("QARPrtTechResOutputCmd");
  ASSERT_NE(command, nullptr);
  user->Pick("PartBody");
  EXPECT_FALSE(IsRunning(command));
  EXPECT_GT(QARMfUpdateControl::GetUpdateCount(output), updatesBefore);
  EXPECT_TRUE(output->IsUpToDate());
  // The other body's output was not asked.
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(TechResultOutputOf(second.body)), 0);
}

TEST_F(TechResultOutputTest, AFailedUpdateOfTheOutputIsToldAndEscapesNothing) {
  // The update of the output is the host's; its error is shown to the user, never let out of the
  // command.
  QARSpecObject* output = TechResultOutputOf(box.body);
  output->NotifyModified();
  QARMfUpdateControl::FailNextUpdates(output, "the output cannot be built");
  QARCommand* command = user->Start("QARPrtTechResOutputCmd");
  ASSERT_NE(command, nullptr);
  EXPECT_NO_THROW(user->Pick("PartBody"));
  bool told = false;
  for (const QARRecord& window : QARGetRecords(QARRecordKind::WindowShown))
    told = told || window.text.find("the output cannot be built") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_NO_THROW(Escape());
}

TEST_F(TechResultOutputTest, TheResetCommandResetsEveryBodyPickedAndWaitsForTheNext) {
  QARCommand* command = user->Start("QARPrtTechResResetDeletedTRCmd");
  ASSERT_NE(command, nullptr);
  user->Pick("PartBody");
  EXPECT_EQ(DeletedResultResets(box.body), 1);
  EXPECT_TRUE(IsRunning(command));
  user->Pick("Body.2");
  EXPECT_EQ(DeletedResultResets(second.body), 1);
  EXPECT_EQ(DeletedResultResets(box.body), 1);
  EXPECT_TRUE(IsRunning(command));
  // The outputs were updated after their reset.
  EXPECT_TRUE(TechResultOutputOf(box.body)->IsUpToDate());
  EXPECT_TRUE(TechResultOutputOf(second.body)->IsUpToDate());
  Escape();
  EXPECT_FALSE(IsRunning(command));
}

class TechResultDisplayTest : public SmallCommandsHostTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TechResultDisplayTest, TheTooltipIsShownByTheResultsOnDemandDisplayWithTheViewersArgument) {
  const QARSpecObject_var result = MakeTechResult(GetParam(), true);
  QARI3DMTooltipItem_var item{result.get()};
  ASSERT_TRUE(item) << GetParam();
  int argument = 42;
  EXPECT_TRUE(SUCCEEDED(item->Display(&argument)));
  ASSERT_EQ(OnDemandDisplays().size(), 1U);
  EXPECT_EQ(OnDemandDisplays()[0], &argument);
}

INSTANTIATE_TEST_SUITE_P(EveryResultKind, TechResultDisplayTest,
                         ::testing::Values("QARTRHole", "QARTRThread", "QARTRUserFeature"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return QARTestCaseName({info.param});
                         });

}  // namespace
