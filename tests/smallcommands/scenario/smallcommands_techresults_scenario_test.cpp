// Technological results as the viewer and the user meet them when the results have nothing to
// show or the body has no output: a result of each kind offers itself as its one tooltip item,
// whose display fails without the host's on-demand display; both output commands, given a body
// without a technological-result output, change nothing and wait for another body.
#include <gtest/gtest.h>

#include <string>

#include "SmallCommandsScenario.h"
#include "qar/tooltips.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestCaseName.h"

namespace {

class TechResultTooltipTest : public SmallCommandsScenarioTest, public ::testing::WithParamInterface<const char*> {
 protected:
  QARSpecObject_var MakeResult() const {
    QARSpecObject* made = QARSpecObject::Create(GetParam(), "TechResult.1");
    const QARSpecObject_var result{made};
    made->Release();
    return result;
  }
};

TEST_P(TechResultTooltipTest, AResultOffersItselfAsItsOneTooltipItem) {
  const QARSpecObject_var result = MakeResult();
  QARI3DMTooltipItemProvider_var provider{result.get()};
  ASSERT_TRUE(provider) << GetParam();
  QARListValQARBaseUnknown_var items;
  EXPECT_EQ(provider->GetItems(items), S_OK);
  ASSERT_EQ(items.Size(), 1);
  EXPECT_EQ(QARSpecObject::From(items[1].get()), result.get());
  EXPECT_TRUE(QARI3DMTooltipItem_var(items[1].get()));
  // Asked again, it appends itself again to what the host gathers.
  EXPECT_EQ(provider->GetItems(items), S_OK);
  EXPECT_EQ(items.Size(), 2);
}

TEST_P(TechResultTooltipTest, WithoutAnOnDemandDisplayTheTooltipShowsNothingAndSaysSo) {
  const QARSpecObject_var result = MakeResult();
  QARI3DMTooltipItem_var item{result.get()};
  ASSERT_TRUE(item) << GetParam();
  EXPECT_EQ(item->Prepare(), S_OK);
  int argument = 7;
  EXPECT_TRUE(FAILED(item->Display(&argument)));
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryResultKind, TechResultTooltipTest,
                         ::testing::Values("QARTRHole", "QARTRThread", "QARTRUserFeature"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return QARTestCaseName({info.param});
                         });

class TechResultCommandTest : public SmallCommandsScenarioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TechResultCommandTest, ABodyWithoutAnOutputChangesNothingAndTheCommandWaitsForAnother) {
  const std::string before = QARModelFingerprint(box.part);
  QARCommand* command = user->Start(GetParam());
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(IsRunning(command));
  user->Pick("PartBody");
  EXPECT_TRUE(IsRunning(command)) << "the pick of a body without output ended " << GetParam();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(ShownKeys().empty());
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  const std::string withSecond = QARModelFingerprint(box.part);
  user->Pick("Body.2");
  EXPECT_TRUE(IsRunning(command));
  EXPECT_EQ(QARModelFingerprint(box.part), withSecond);
  Escape();
  EXPECT_FALSE(IsRunning(command));
  EXPECT_EQ(second.body->GetFatherObject(), box.part);
}

INSTANTIATE_TEST_SUITE_P(BothCommands, TechResultCommandTest,
                         ::testing::Values("QARPrtTechResOutputCmd", "QARPrtTechResResetDeletedTRCmd"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return QARTestCaseName({info.param});
                         });

}  // namespace
