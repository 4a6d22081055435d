// The preview of a definition command: the Preview button builds and shows the feature's preview and
// stays insensitive until a value changes; a failed preview shows its diagnostic and makes Apply and
// Preview (and OK when the command asks) insensitive; the functional context previews through the
// functional services; the Cancel button and the end of the command throw the preview away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "qar/env.h"
#include "qar/features/events.h"
#include "qar/features/update.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

using PreviewTest = DefinitionCommandTest;

// Asks the panel and not the command, so the tests see the state the user would meet.
int PreviewSensitivity(TestDefinitionCommand* command) {
  return command->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnPreview);
}
// Counts registrations of the dimensions, which are separate from the builds counted by UpdatesOf:
// typing a value raises the first count and not the second.
int DimensionUpdates(QARSpecObject* feature) { return feature->Host().dimensionUpdates; }

TEST_F(PreviewTest, ThePreviewButtonShowsTheFeaturesPreviewAndStaysInsensitiveUntilAValueIsTyped) {
  TestDefinitionCommand* command = Start();
  ASSERT_EQ(PreviewSensitivity(command), QARDlgEnable);

  EXPECT_TRUE(command->GiveMyPanel()->PushPreview());

  // Hide and Reset come before Build even for the first preview, so a preview left from before
  // never stays beside the new one.
  EXPECT_EQ(TheWorld().preview, (Strings{"Hide", "Reset", "Build", "Show"}));
  EXPECT_EQ(UpdatesOf(feature), 1);
  EXPECT_EQ(DimensionUpdates(feature), 1);
  EXPECT_EQ(PreviewSensitivity(command), QARDlgDisable);
  // An insensitive button refuses the push, so no second build takes place: the count of updates
  // is still 1 at the end of the test.
  EXPECT_FALSE(command->GiveMyPanel()->PushPreview());
  EXPECT_TRUE(Modals().empty());

  command->TypeLength(30.0);

  EXPECT_EQ(PreviewSensitivity(command), QARDlgEnable);
  EXPECT_EQ(DimensionUpdates(feature), 2);
  EXPECT_EQ(UpdatesOf(feature), 1);  // typing only registers the value; the preview builds
}

struct FailedPreviewCase {
  const char* name;
  bool disableOK;
  int okSensitivity;
};

TEST_F(PreviewTest, AFailedPreviewShowsItsDiagnosticAndLeavesApplyAndPreviewInsensitive) {
  const std::vector<FailedPreviewCase> cases = {
      {"OK stays sensitive", false, QARDlgEnable},
      {"the command makes OK insensitive too", true, QARDlgDisable},
  };
  for (const FailedPreviewCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TestDefinitionCommand* command = Start({.disableOKAfterPreviewError = c.disableOK});
    // Armed after the command has started, so the failure meets the update made by the Preview
    // button.
    QARMfUpdateControl::FailNextUpdates(feature, "Test.1 is too thin");

    command->GiveMyPanel()->PushPreview();

    ASSERT_EQ(Modals().size(), 1u);
    EXPECT_EQ(Modals()[0].name, QARString("QARPrtErrorPanel"));
    EXPECT_EQ(Modals()[0].title, QARUnicodeString("Feature Definition Error"));
    EXPECT_EQ(Modals()[0].message, QARUnicodeString("Test.1 is too thin"));
    QARDlgDialog* panel = command->GiveMyPanel();
    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnApply), QARDlgDisable);
    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnPreview), QARDlgDisable);
    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), c.okSensitivity);
    // Checks the effect and not just the stored state: the panel does not let an insensitive Apply
    // through.
    EXPECT_FALSE(panel->PushApply());
    TearDown();
  }
}

TEST_F(PreviewTest, APreviewFailureNotToBeShownIsOnlyReleased) {
  // The widget panel has a Preview button of its own, which has to follow the one of the dialog
  // panel.
  TestDefinitionCommand* command = Start({.widgetPanel = true});
  QARMfUpdateControl::FailNextUpdates(feature, "Test.1 is too thin");

  // The result is true for a failed build and false for a successful one, as the second call below
  // shows.
  EXPECT_TRUE(command->BuildPreviewVisu(1, 0));

  EXPECT_TRUE(Modals().empty());
  EXPECT_EQ(command->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnApply), QARDlgDisable);
  EXPECT_EQ(PreviewSensitivity(command), QARDlgDisable);
  EXPECT_FALSE(command->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonPreview));
  EXPECT_FALSE(command->BuildPreviewVisu(0, 0));  // the next one succeeds
  // The failed and the successful build together register the dimensions once.
  EXPECT_EQ(DimensionUpdates(feature), 1);
}

TEST_F(PreviewTest, ACommandThatForbidsThePreviewKeepsThePreviewButtonInsensitive) {
  TestDefinitionCommand* command = Start({.widgetPanel = true, .previewAllowed = false});

  // Resetting the preview would normally make the button sensitive again, so this is the step at
  // which the command's ban has to hold.
  command->ResetPreviewVisu();

  EXPECT_EQ(PreviewSensitivity(command), QARDlgDisable);
  EXPECT_FALSE(command->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonPreview));
}

// The debug switch is read once in the process, so it is checked in a process of its own.
TEST_F(PreviewTest, TheDebugSwitchLetsThePreviewButtonFollowOnlyWhatTheCommandAsks) {
  // In this style the child process starts the test program afresh and runs just this test. A
  // plain fork would inherit a switch that an earlier test had already caused to be read.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code carries the result, 0 for a sensitive button, because a failed expectation
  // inside the child would not reach the parent process.
  EXPECT_EXIT(
      {
        QARSetSessionEnv("PRT_DBG_DISABLE_DYNAMIC_PREVIEW_SENSITIVITY", "");
        TestDefinitionCommand* command = Start({.previewAllowed = false});
        command->ResetPreviewVisu();
        // Ends at once, the command still running as the check left it (no leak report on it).
        std::_Exit(PreviewSensitivity(command) == QARDlgEnable ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PreviewTest, InTheFunctionalContextThePreviewIsTheFunctionalUpdate) {
  InstallWorldComponents();
  QARSetSessionEnv("FQY_UPGRADE_CFS", "1");
  auto* command = new TestDefinitionCommand(feature);
  command->SetCommandContext(QARPrtPanelCmd::FunctionalContext);
  QARCommandSelector::Get().StartCommand(command);
  const size_t events = QARGetDispatchedModelEvents().size();

  command->GiveMyPanel()->PushPreview();

  // The check comes before the update. No upgrade call stands between them, since none was
  // declared as needed.
  EXPECT_EQ(TheWorld().calls, (Strings{"CheckUpgrade:Test.1", "UpdateFunctional:Test.1"}));
  EXPECT_TRUE(std::find(TheWorld().preview.begin(), TheWorld().preview.end(), "Build") == TheWorld().preview.end());
  EXPECT_EQ(DimensionUpdates(feature), 1);
  ASSERT_EQ(QARGetDispatchedModelEvents().size(), events + 1);
  EXPECT_EQ(QARGetDispatchedModelEvents().back().event, "QARMuiAppendConstraint");
  EXPECT_EQ(PreviewSensitivity(command), QARDlgDisable);
  // Can also be called directly, without the button and with a null argument. True tells the
  // caller that the functional services have done the preview.
  EXPECT_TRUE(command->FunctionalPreview(nullptr));
}

TEST_F(PreviewTest, OutsideTheFunctionalContextThereIsNoFunctionalPreview) {
  // The functional services are installed although they must not be used, so the empty call list
  // is due to the context and not to their absence.
  InstallWorldComponents();
  TestDefinitionCommand* command = Start();

  EXPECT_FALSE(command->FunctionalPreview(nullptr));
  EXPECT_TRUE(TheWorld().calls.empty());
}

TEST_F(PreviewTest, TheCancelButtonThrowsThePreviewAwayAndTellsTheFeatureItsEditionWasCancelled) {
  TestDefinitionCommand* command = Start();
  command->GiveMyPanel()->PushPreview();
  // Drops the steps of the preview itself, so the expectation below sees what Cancel adds.
  TheWorld().preview.clear();

  command->GiveMyPanel()->PushCancel();

  EXPECT_EQ(TheWorld().preview, (Strings{"Hide", "Reset", "Hide", "Reset"}));  // the button, then the end
  EXPECT_EQ(QARMfUpdateControl::GetEditionReports(feature), Strings{"cancelled"});
}

TEST_F(PreviewTest, APreviewStillShownWhenTheCommandCompletesIsThrownAwayWhetherOrNotItGetsCancel) {
  // The two ways of running differ in whether the command receives a Cancel when it completes, so
  // the clean-up cannot rely on Cancel alone.
  for (bool inLauncher : {false, true}) {
    SCOPED_TRACE(inLauncher ? "run by a launcher: no Cancel" : "a command of the selector: Cancel");
    SetUp();
    TestDefinitionCommand* command = inLauncher ? StartInLauncher(feature) : Start();
    command->GiveMyPanel()->PushPreview();
    TheWorld().preview.clear();

    command->PushOKButton();

    EXPECT_FALSE(IsRunning(command));
    // One pair in both cases: the preview is thrown away exactly once, whichever way the command
    // ends.
    EXPECT_EQ(TheWorld().preview, (Strings{"Hide", "Reset"}));
    TearDown();
  }
}

}  // namespace
}  // namespace spinetest
