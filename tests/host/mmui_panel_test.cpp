// The panel state command as the user drives it: OK with the update it asks for and the
// after-update hooks, Apply, Preview, the Cancel button, the sensitivities, the activation hooks
// around a shared command, and the feature and part the command works on.
#include <gtest/gtest.h>

#include <algorithm>

#include "mmui_test_support.h"
#include "qar/features/update.h"
#include "qar/updateui.h"

namespace mmuitest {
namespace {

using Strings = std::vector<std::string>;

class PanelCommandTest : public EditorTest {
 protected:
  // Starts a command of the selector (which owns it) and forgets what its start logged.
  template <class Command = TestPanelCommand>
  Command* Start(PanelScript script = {}, int createFlag = 0) {
    auto* command = new Command(box.pad, script, createFlag);
    QARCommandSelector::Get().StartCommand(command);
    Log().clear();
    return command;
  }
  // Whether the command still runs (its pointer is only compared: an ended command is gone).
  static bool IsRunning(const QARCommand* command) { return QARCommandSelector::Get().IsRunning(command); }
  int PadUpdates() const { return QARMfUpdateControl::GetUpdateCount(box.pad); }
};

struct OkCase {
  const char* name;
  PanelScript script;
  int createFlag;
  int failingUpdates;  // how many of the next updates of the pad fail
  Strings log;
  int updates;  // each makes its report
  bool stillRunning;
  int reportMode;  // of the last report
  bool lastFailed;
};

// The update OkAction asks for runs inside it, so that OkAction reads what it made; the host runs
// the update itself only when OkAction asked none and answered true. The feature's error is read
// once OkAction has answered.
TEST_F(PanelCommandTest, OkRunsTheUpdateOkActionAsksForInsideItThenTheHookOfItsOutcomeAndCompletesOnlyOnTrue) {
  const std::vector<OkCase> cases = {
      {"update succeeds", {}, 0, 0, {"OkAction", "UpdateOKAction", "Cancel:2"}, 1, false, 3, false},
      {"update fails", {}, 0, 1, {"OkAction", "UpdateKOAction"}, 1, true, 3, true},
      {"OkAction refuses", {.okAnswer = false}, 0, 0, {"OkAction"}, 0, true, 0, false},
      {"UpdateOKAction refuses", {.updateOKAnswer = false}, 0, 0, {"OkAction", "UpdateOKAction"}, 1, true, 3, false},
      {"asked by OkAction",
       {.updatesAsked = 1},
       0,
       0,
       {"OkAction", "OkAction reads the update", "UpdateOKAction", "Cancel:2"},
       1,
       false,
       3,
       false},
      {"asked, then OkAction refuses",
       {.okAnswer = false, .updatesAsked = 1},
       0,
       0,
       {"OkAction", "OkAction reads the update"},
       1,
       true,
       3,
       false},
      {"asked twice, the second succeeds",
       {.updatesAsked = 2},
       0,
       1,
       {"OkAction", "OkAction reads the error", "OkAction reads the update", "UpdateOKAction", "Cancel:2"},
       2,
       false,
       3,
       false},
      {"asked twice, the second fails",
       {.updatesAsked = 2},
       0,
       2,
       {"OkAction", "OkAction reads the error", "OkAction reads the error", "UpdateKOAction"},
       2,
       true,
       3,
       true},
      {"asked, failed, made good by OkAction",
       {.updatesAsked = 1, .forgetsFailure = true},
       0,
       1,
       {"OkAction", "OkAction reads the error", "UpdateOKAction", "Cancel:2"},
       1,
       false,
       3,
       true},
      {"creation fails",
       {.updatesAsked = 1},
       1,
       1,
       {"OkAction", "OkAction reads the error", "UpdateKOAction"},
       1,
       true,
       1,
       true},
  };
  for (const OkCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.failingUpdates) QARMfUpdateControl::FailNextUpdates(box.pad, "Pad.1 is too thin", c.failingUpdates);
    TestPanelCommand* command = Start(c.script, c.createFlag);

    EXPECT_TRUE(command->PushOKButton());

    EXPECT_EQ(Log(), c.log);
    EXPECT_EQ(PadUpdates(), c.updates);
    EXPECT_EQ(IsRunning(command), c.stillRunning);
    const auto& reports = QARGetUpdateReports();
    ASSERT_EQ(reports.size(), static_cast<size_t>(c.updates));
    if (!reports.empty()) {
      EXPECT_EQ(reports.back().reportMode, c.reportMode);
      EXPECT_EQ(reports.back().diagnostic, QARUnicodeString(c.lastFailed ? "Pad.1 is too thin" : ""));
    }
    TearDown();
  }
}

TEST_F(PanelCommandTest, OkCanBePressedAgainAfterAFailedUpdate) {
  QARMfUpdateControl::FailNextUpdates(box.pad, "first try fails");
  TestPanelCommand* command = Start();
  command->PushOKButton();
  ASSERT_TRUE(IsRunning(command));

  EXPECT_TRUE(command->PushOKButton());

  EXPECT_EQ(Log(), (Strings{"OkAction", "UpdateKOAction", "OkAction", "UpdateOKAction", "Cancel:2"}));
  EXPECT_EQ(PadUpdates(), 2);
  EXPECT_FALSE(IsRunning(command));
}

// An update that RunUpdate reports as failed (an interruption) although the feature is not in error.
class InterruptedUpdateCommand : public TestPanelCommand {
 public:
  using TestPanelCommand::TestPanelCommand;
  int RunUpdate(QARISpecObject_var feature, int mode, int option) override {
    TestPanelCommand::RunUpdate(feature, mode, option);
    SetUpdateFailureStatus(true);
    return 0;
  }
};

TEST_F(PanelCommandTest, AnUpdateFailureStatusSetByRunUpdateMakesOkFail) {
  auto* command = Start<InterruptedUpdateCommand>();

  command->PushOKButton();

  EXPECT_EQ(Log(), (Strings{"OkAction", "UpdateKOAction"}));
  EXPECT_TRUE(IsRunning(command));
}

TEST_F(PanelCommandTest, ApplyAndPreviewRunTheirHooksAsOftenAsPressedWithoutEndingOrUpdating) {
  TestPanelCommand* command = Start();

  command->PushApplyButton();
  command->PushApplyButton();
  command->PushPreviewButton();

  EXPECT_EQ(Log(), (Strings{"ApplyAction", "ApplyAction", "PreviewAction"}));
  EXPECT_TRUE(IsRunning(command));
  EXPECT_EQ(PadUpdates(), 0);
}

TEST_F(PanelCommandTest, AnInsensitiveButtonCannotBePressed) {
  TestPanelCommand* command = Start();
  command->SetOKSensitivity(16);
  command->SetPREVIEWSensitivity(16);

  EXPECT_FALSE(command->PushOKButton());
  EXPECT_FALSE(command->PushPreviewButton());
  EXPECT_TRUE(Log().empty());

  command->SetPREVIEWSensitivity(8);
  EXPECT_TRUE(command->PushPreviewButton());
  EXPECT_EQ(Log(), (Strings{"PreviewAction"}));
}

TEST_F(PanelCommandTest, TheCancelButtonRunsCancelActionThenCancelsTheCommandUnlessRefused) {
  TestPanelCommand* refusing = Start({.cancelAnswer = false});
  refusing->PushCancelButton();
  EXPECT_EQ(Log(), (Strings{"CancelAction"}));
  EXPECT_TRUE(IsRunning(refusing));

  refusing->script.cancelAnswer = true;
  Log().clear();
  refusing->PushCancelButton();
  EXPECT_EQ(Log(), (Strings{"CancelAction", "Cancel:1"}));
  EXPECT_FALSE(IsRunning(refusing));
  EXPECT_EQ(PadUpdates(), 0);
}

// A shared command that waits in its empty initial state until Escape ends it.
class WaitingCommand : public QARStateCommand {
 public:
  WaitingCommand() : QARStateCommand("Waiting", QARAgentBhvNone, QARCommandModeShared) {}
};

TEST_F(PanelCommandTest, ActivationHooksFollowTheStartAndASharedCommandRunOverIt) {
  auto* command = new TestPanelCommand(box.pad);
  QARCommandSelector::Get().StartCommand(command);
  EXPECT_EQ(Log(), (Strings{"EnterFirstStateAction", "ActivateCommand"}));

  Log().clear();
  QARCommandSelector::Get().StartCommand(new WaitingCommand);
  EXPECT_FALSE(command->PushOKButton());  // deactivated: the panel does not answer
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(Log(), (Strings{"DesactivateCommand", "ActivateCommand"}));

  Log().clear();
  EXPECT_TRUE(command->PushApplyButton());
  EXPECT_EQ(Log(), (Strings{"ApplyAction"}));
}

TEST_F(PanelCommandTest, TheCommandWorksOnItsFeaturesPartAndItsCurrentFeature) {
  TestPanelCommand* editing = Start();
  EXPECT_EQ(editing->GetMode(), 0);
  EXPECT_EQ(editing->GetPart().get(), QARIPrtPart_var(box.part).get());
  EXPECT_EQ(editing->GetCurrentFeature().get(), QARISpecObject_var(box.pad).get());

  EXPECT_EQ(editing->SetCurrentFeature(QARISpecObject_var(box.sketch)), S_OK);
  EXPECT_EQ(QARIPrtPart_var(box.part)->GetCurrentFeature().get(), QARISpecObject_var(box.sketch).get());
  EXPECT_EQ(editing->GetEditor(), editor);

  auto* creating = new TestPanelCommand(box.pad, {}, 1);
  EXPECT_EQ(creating->GetMode(), 1);
  EXPECT_EQ(creating->QARCommand::GetMode(), QARCommandModeExclusive);
  creating->Release();
}

}  // namespace
}  // namespace mmuitest
