// The update of a boolean operation as the user sees it, with either panel generation: Preview
// hides the operating body so that the result shows, Cancel shows it again; an update that fails
// on OK is reported as failed, shows the operating body again and keeps the command for the user
// to fix it; an update that could not run is never reported as done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BooleanScenario.h"

namespace {

using BooleanUpdateScenarioTest = BooleanScenarioTest;

bool OperatingBodyShown(const BooleanScene& test) {
  return BooleanScene::Shown(test.body2) && BooleanScene::Shown(test.pad2);
}

TEST_P(BooleanUpdateScenarioTest, PreviewHidesTheOperatingBodyAndCancelShowsItAgain) {
  ASSERT_TRUE(OperatingBodyShown(*this));
  Start(kAdd.name);
  user->Pick("Body.2");
  user->Apply();
  EXPECT_FALSE(OperatingBodyShown(*this));
  // The body operated on stays in view.
  EXPECT_TRUE(Shown(mainBody));
  EXPECT_TRUE(Shown(pad1));
  user->Cancel();
  EXPECT_TRUE(OperatingBodyShown(*this));
}

// Between solid bodies, OK without a preview hides nothing.
TEST_P(BooleanUpdateScenarioTest, OKBetweenSolidBodiesHidesNothing) {
  ASSERT_NE(MakeFromTree(kAdd, body2), nullptr);
  EXPECT_TRUE(OperatingBodyShown(*this));
  EXPECT_TRUE(Shown(mainBody));
  EXPECT_TRUE(Shown(pad1));
}

// The OK after a Preview whose update fails tells the user so, shows again the operating body the
// Preview hid, and keeps the command; none of its reports says the feature was built.
TEST_P(BooleanUpdateScenarioTest, AFailedUpdateIsReportedAsFailedAndShowsTheOperatingBodyAgain) {
  Start(kRemove.name);
  user->Pick("Body.2");
  user->Apply();
  ASSERT_EQ(Booleans("Remove").size(), 1u);
  QARSpecObject* feature = Booleans("Remove").front();
  ASSERT_FALSE(OperatingBodyShown(*this));
  const size_t reports = QARGetUpdateReports().size();
  QARMfUpdateControl::FailNextUpdates(feature, QARUnicodeString("Nothing left to remove from"), -1);
  user->OK();
  // The user is told the update failed, and sees again what the preview had hidden.
  const std::vector<QARUpdateReport> made = ReportsOf(feature, reports);
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(made.back().inError);
  EXPECT_EQ(made.back().reportMode, 1);
  EXPECT_EQ(made.back().diagnostic.str(), "Nothing left to remove from");
  EXPECT_TRUE(OperatingBodyShown(*this));
  EXPECT_TRUE(Running());
  ExpectNoSuccessReportedUnbuilt(feature, reports);
  // Once it builds, OK makes it.
  QARMfUpdateControl::ClearFailures(feature);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(feature->IsUpToDate(), 1);
  ExpectNoSuccessReportedUnbuilt(feature);
}

// An OK whose update fails keeps the command; the OK that then succeeds adds nothing to the journal
// the first one wrote: the macro makes the one operation the part has.
TEST_P(BooleanUpdateScenarioTest, AnOKAgainAfterAFailedUpdateJournalsTheCreationOnce) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    MakeScene(Scene::ThreeBodies);
    Start(operation.name);
    user->Pick("Body.2");
    user->Apply();
    ASSERT_EQ(Booleans(operation.lateType).size(), 1u);
    QARSpecObject* feature = Booleans(operation.lateType).front();
    QARMfUpdateControl::FailNextUpdates(feature, QARUnicodeString("The operation cannot be built."));
    user->OK();
    ASSERT_TRUE(Running());
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Booleans(operation.lateType), std::vector<QARSpecObject*>{feature});
    EXPECT_EQ(BooleanCalls(), (Strings{"put_InWorkObject", operation.method}));

    QARSetVidDisplayRequired(false);
    ExpectJournalReplaysOnAFreshScene();
    EXPECT_EQ(Booleans(operation.lateType).size(), 1u);
  }
}

// An Apply whose update stops on the pad of the body operated on leaves the pad in error, not the
// boolean: the user is shown the error the update stopped on.
TEST_P(BooleanUpdateScenarioTest, AnApplyWhoseUpdateStopsOnThePadOperatedOnShowsItsError) {
  Start(kAdd.name);
  user->Pick("Body.2");
  pad1->NotifyModified();
  QARMfUpdateControl::FailNextUpdates(pad1, QARUnicodeString("The pad cannot be built."));
  const size_t reports = QARGetUpdateReports().size();
  user->Apply();
  ASSERT_NE(pad1->GetUpdateError(), nullptr);
  std::vector<std::string> shown;
  for (size_t i = reports; i < QARGetUpdateReports().size(); ++i)
    if (const QARUpdateReport& report = QARGetUpdateReports()[i]; report.reportMode == 1 && report.inError)
      shown.push_back(report.diagnostic.str());
  EXPECT_FALSE(shown.empty());
  for (const std::string& diagnostic : shown) EXPECT_EQ(diagnostic, "The pad cannot be built.");
  user->Cancel();
}

// However the update runs (with the progress of an interruptible feature or without), OK never
// tells the user a boolean was updated when it was not.
TEST_P(BooleanUpdateScenarioTest, OKNeverReportsAnUpdateThatDidNotRun) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    MakeScene(Scene::ThreeBodies);
    QARSpecObject* feature = MakeFromTree(operation, body3);
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->IsUpToDate(), 1);
    ExpectNoSuccessReportedUnbuilt(feature);
    // The edit's OK updates it again.
    Edit(feature);
    user->OK();
    EXPECT_EQ(feature->IsUpToDate(), 1);
    ExpectNoSuccessReportedUnbuilt(feature);
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, BooleanUpdateScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
