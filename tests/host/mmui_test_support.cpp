// The shared fixture and test definition command of the editor and command-layer tests.
#include "mmui_test_support.h"

#include "qar/features/update.h"

namespace mmuitest {

// The vector is a function-local static, so it is built at the first call and shared by whatever
// logs in the process; callers hold a reference to it, not a copy.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The log is emptied before the part and the editor are made, so what their making logs is still
// there when the test body starts.
void EditorTest::SetUp() {
  QARSessionTest::SetUp();
  Log().clear();
  box = QARBuildBoxPart();
  editor = QARFrmEditor::OpenEditor(box.part);
}

TestPanelCommand::TestPanelCommand(QARSpecObject* feature, PanelScript panelScript, int createFlag)
    : QARZVNUIStackStateCommand("TestPanelCommand", 0, QARCommandModeExclusive, createFlag),
      script(panelScript),
      feature_(feature) {}

void TestPanelCommand::BuildGraph() { GetInitialPanelState("Edit"); }

// The constant true lets a hook log and answer in one expression; UpdateKOAction negates it to
// answer false.
bool TestPanelCommand::Note(const char* what) {
  Log().push_back(what);
  return true;
}

bool TestPanelCommand::OkAction(void*) {
  Note("OkAction");
  // With updatesAsked at 2 this gives two updates and two entries; with 0 the loop is skipped.
  for (int ask = 0; ask < script.updatesAsked; ++ask) {
    UpdateCurrentFeature(feature_, GetMode(), 0);
    Log().push_back(QARMfUpdateControl::IsInError(feature_.get()) ? "OkAction reads the error"
                                                                  : "OkAction reads the update");
  }
  // The error is forgotten only after the loop, so the entries above still tell what each update
  // left on the feature.
  if (QARIUpdateError_var updateError(feature_.get()); updateError && script.forgetsFailure)
    updateError->ResetUpdateError();
  return script.okAnswer;
}

bool TestPanelCommand::CancelAction(void*) {
  Note("CancelAction");
  return script.cancelAnswer;
}

bool TestPanelCommand::UpdateOKAction(void*) {
  Note("UpdateOKAction");
  return script.updateOKAnswer;
}

QARStatusChangeRC TestPanelCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  auto* end = dynamic_cast<QARStateCancelNotification*>(notification);
  // A notification of another kind, or none, is logged as "Cancel:-1". Logging comes before the
  // base call, so this entry precedes what the base class causes to be logged.
  Log().push_back("Cancel:" + std::to_string(end ? end->GetType() : -1));
  return QARZVNUIStackStateCommand::Cancel(cmd, notification);
}

}  // namespace mmuitest
