// The panel state command: panel states with the OK, Apply, Cancel and Preview buttons, the OK path
// with the update it asks for, the button sensitivities and the display services the commands call.
#include <algorithm>

#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/mmui.h"
#include "qar/updateui.h"

QAR_IMPLEMENT_CLASS(QARMMUIPanelStateCmd, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

struct ButtonDescription {
  const char* agentName;
  const char* panelNotification;  // what the classic panel's standard button sends
};
constexpr ButtonDescription kButtons[] = {
    {"OKButtonAgent", "QARDlgDiaOKNotification"},
    {"ApplyButtonAgent", "QARDlgDiaAPPLYNotification"},
    {"CancelButtonAgent", "QARDlgDiaCANCELNotification"},
    {"PreviewButtonAgent", "QARDlgDiaPREVIEWNotification"},
};

}  // namespace

QARMMUIPanelStateCmd::QARMMUIPanelStateCmd(const char* name, QARAgentBehavior behavior, QARCommandMode mode,
                                           QARPathElement* activeObjectPath, QARPathElement* workingPath)
    : QARMMUIStateCommand(name, behavior, mode, activeObjectPath, workingPath) {
  for (int b = 0; b < ButtonCount; ++b) {
    buttons_[b] = new QARDialogAgent(kButtons[b].agentName);
    buttons_[b]->AcceptOnNotify(nullptr, kButtons[b].panelNotification);
  }
}

QARMMUIPanelStateCmd::~QARMMUIPanelStateCmd() {
  for (QARDialogAgent* button : buttons_) button->Release();
}

const char* QARMMUIPanelStateCmd::GetResourceFilename(int) const { return ""; }

// ---------------------------------------------------------------------------------------------
// Panel states
// ---------------------------------------------------------------------------------------------
QARDialogState* QARMMUIPanelStateCmd::GetInitialPanelState(const char* name) {
  QARDialogState* state = GetInitialState(name);
  if (std::find(panelStates_.begin(), panelStates_.end(), state) == panelStates_.end()) {
    state->SetEnterAction(Action(&QARMMUIPanelStateCmd::EnterFirstStateAction));
    WirePanelState(state);
  }
  return state;
}

QARDialogState* QARMMUIPanelStateCmd::AddPanelState(const char* name) {
  QARDialogState* state = AddDialogState(name);
  WirePanelState(state);
  return state;
}

void QARMMUIPanelStateCmd::WirePanelState(QARDialogState* state) {
  panelStates_.push_back(state);
  for (QARDialogAgent* button : buttons_) state->AddDialogAgent(button);
  AddTransition(state, nullptr, IsOutputSetCondition(buttons_[OKButton]), Action(&QARMMUIPanelStateCmd::UpdateOK));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(buttons_[CancelButton]),
                Action(&QARMMUIPanelStateCmd::CancelPath));
  AddTransition(state, state, IsOutputSetCondition(buttons_[ApplyButton]), Action(&QARMMUIPanelStateCmd::ApplyPath));
  AddTransition(state, state, IsOutputSetCondition(buttons_[PreviewButton]),
                Action(&QARMMUIPanelStateCmd::PreviewPath));
}

// ---------------------------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------------------------
bool QARMMUIPanelStateCmd::PushOKButton() { return Push(OKButton); }
bool QARMMUIPanelStateCmd::PushApplyButton() { return Push(ApplyButton); }
bool QARMMUIPanelStateCmd::PushCancelButton() { return Push(CancelButton); }
bool QARMMUIPanelStateCmd::PushPreviewButton() { return Push(PreviewButton); }

bool QARMMUIPanelStateCmd::Push(Button button) {
  if (!IsRunning() || IsDeactivated()) return false;
  QARDialogState* state = GetCurrentState();
  if (!state || !state->HoldsAgent(buttons_[button])) return false;
  if (button == OKButton && okSensitivity_ == QARDlgDisable) return false;
  if (button == PreviewButton && previewSensitivity_ == QARDlgDisable) return false;
  QARUserEvent click;
  buttons_[button]->Accept(nullptr);
  return true;
}

void QARMMUIPanelStateCmd::InitializeOKAcquisition() { buttons_[OKButton]->InitializeAcquisition(); }

bool QARMMUIPanelStateCmd::UpdateOK(void* data) {
  InitializeOKAcquisition();
  okUpdateAsked_ = false;
  okUpdateFailed_ = false;
  okUpdateFeature_ = nullptr;
  inOkAction_ = true;
  const bool accepted = OkAction(data);
  inOkAction_ = false;
  const QARISpecObject_var feature = okUpdateAsked_ ? okUpdateFeature_ : GiveMyFeature();
  okUpdateFeature_ = nullptr;
  if (!accepted) return false;
  const bool failed = okUpdateAsked_ ? okUpdateFailed_ : !RunUpdateStep(feature, GetMode(), 0);
  return !failed && !(feature && QARMfUpdateControl::IsInError(feature.get())) ? UpdateOKAction(data)
                                                                               : UpdateKOAction(data);
}

// Runs the update of feature (nothing without one) and answers false when the step failed: it
// raised, or RunUpdate set the update-failure status.
bool QARMMUIPanelStateCmd::RunUpdateStep(const QARISpecObject_var& feature, int mode, int option) {
  if (!feature) return true;
  updateFailed_ = false;
  try {
    RunUpdate(feature, mode, option);
  } catch (QARError* error) {
    // No error leaves the command: an update step that raises has failed.
    error->Flush();
    updateFailed_ = true;
  }
  return !updateFailed_;
}

bool QARMMUIPanelStateCmd::ApplyPath(void* data) {
  buttons_[ApplyButton]->InitializeAcquisition();
  return ApplyAction(data);
}

bool QARMMUIPanelStateCmd::PreviewPath(void* data) {
  buttons_[PreviewButton]->InitializeAcquisition();
  return PreviewAction(data);
}

bool QARMMUIPanelStateCmd::CancelPath(void* data) {
  buttons_[CancelButton]->InitializeAcquisition();
  return CancelAction(data);
}

bool QARMMUIPanelStateCmd::OkAction(void*) { return true; }
bool QARMMUIPanelStateCmd::ApplyAction(void*) { return true; }
bool QARMMUIPanelStateCmd::CancelAction(void*) { return true; }
bool QARMMUIPanelStateCmd::PreviewAction(void*) { return true; }
bool QARMMUIPanelStateCmd::UpdateOKAction(void*) { return true; }
bool QARMMUIPanelStateCmd::UpdateKOAction(void*) { return false; }
bool QARMMUIPanelStateCmd::EnterFirstStateAction(void*) { return true; }

// ---------------------------------------------------------------------------------------------
// Update
// ---------------------------------------------------------------------------------------------
void QARMMUIPanelStateCmd::UpdateCurrentFeature(const QARISpecObject_var& feature, int mode, int option) {
  const bool stepped = RunUpdateStep(feature, mode, option);
  if (!inOkAction_) return;
  okUpdateAsked_ = true;
  okUpdateFailed_ = !stepped;
  okUpdateFeature_ = feature;
}

int QARMMUIPanelStateCmd::RunUpdate(QARISpecObject_var feature, int mode, int) {
  auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  if (!update) return 0;
  update->SetUpdateAction(QARUpdateActionUpdate);
  update->SetElement(feature.get());
  update->Run();
  update->SetReportMode(mode != 0 && update->IsElementInError(1) ? 1 : 3);
  update->CreateReport();
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Life cycle and display
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARMMUIPanelStateCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  const QARStatusChangeRC rc = QARMMUIStateCommand::Activate(cmd, notification);
  ActivateCommand();
  return rc;
}

QARStatusChangeRC QARMMUIPanelStateCmd::Desactivate(QARCommand* cmd, QARNotification* notification) {
  const QARStatusChangeRC rc = QARMMUIStateCommand::Desactivate(cmd, notification);
  DesactivateCommand();
  return rc;
}

void QARMMUIPanelStateCmd::SetActiveObject(QARBaseUnknown* object) {
  if (!object) return;
  SetActiveObjectPath(QARHandle<QARPathElement>::Adopt(SelectionPathOf(object)).get());
}
