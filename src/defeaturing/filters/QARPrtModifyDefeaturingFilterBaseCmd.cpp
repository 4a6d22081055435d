// The filter edit commands' base: its dialog in either generation, its OK and Cancel, the single
// values of the filter in the dialog.
#include "defeaturing/filters/QARPrtModifyDefeaturingFilterBaseCmd.h"

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterBaseDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVid.h"
#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVidWidget.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/agents.h"
#include "qar/dialog.h"
#include "qar/features/spec.h"
#include "qar/settings.h"
#include "qar/widgets.h"

// Runs the edit of one filter as a single dialog state. GetInitialState checks the filter, creates
// the classic or the widget dialog, ties OK and Cancel to it, fills it and returns the state;
// derived commands plug in through the virtual methods it calls on the way. The dialog stays
// hidden while it is prepared, and Activate shows it. widgetMode_ is set once in the constructor,
// and later steps go by it or by which dialog pointer is set. Clean gives up the dialog, the
// agents and the filter.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingFilterBaseCmd, QARStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr int kSubActivityOn = 1;
}  // namespace

QARPrtModifyDefeaturingFilterBaseCmd::QARPrtModifyDefeaturingFilterBaseCmd(const char* name,
                                                                           const QARIPrtDefeaturingFilter_var& filter)
    : QARStateCommand(name, QARAgentBhvNone, QARCommandModeShared), filter_(filter) {
  SetRepeatMode(0);
  widgetMode_ = prt_vid_defeaturing != 0 && IsVidDisplayRequired();
}

QARPrtModifyDefeaturingFilterBaseCmd::~QARPrtModifyDefeaturingFilterBaseCmd() {
  // The qualified call names this class's Clean, the one that applies once the derived parts are
  // gone. Clean can run several times for one command, from Cancel and again from the destructors,
  // so whatever it releases must bear a second pass.
  QARPrtModifyDefeaturingFilterBaseCmd::Clean();
}

const char* QARPrtModifyDefeaturingFilterBaseCmd::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtModifyDefeaturingFilterBaseCmd";
  return QARStateCommand::GetResourceFilename(index - 1);
}

void QARPrtModifyDefeaturingFilterBaseCmd::BuildGraph() { GetInitialState("InitialState_FilletFilter"); }

int QARPrtModifyDefeaturingFilterBaseCmd::GetDefeaturingLevel() const {
  // A missing filter gives an empty defeaturing; without a configuration the level is 0, which
  // callers that test for level 10 treat as too low.
  const QARISpecObject_var defeaturing = filter_ ? filter_->GetDefeaturing() : QARISpecObject_var();
  QARMfAlgoConfig* configuration = QARMfAlgoConfigServices::GetConfiguration(defeaturing.get());
  if (!configuration) return 0;
  // Just the low 16 bits count, read as signed: a returned 65535 would become -1.
  const int level = static_cast<int16_t>(configuration->GetModificationLevel(ModifDefeaturing));
  // The configuration comes with a reference that is given back here, so the level has to be read
  // before this line.
  configuration->Release();
  return level;
}

HRESULT QARPrtModifyDefeaturingFilterBaseCmd::CheckFilter() { return filter_ ? S_OK : E_FAIL; }

bool QARPrtModifyDefeaturingFilterBaseCmd::HasCurrentDialog() const {
  return widgetMode_ ? vidDialog_ != nullptr : dialog_ != nullptr;
}

QARDialogState* QARPrtModifyDefeaturingFilterBaseCmd::GetInitialState(const char* name) {
  // The check comes first because a derived CheckFilter may also set what the dialog creation
  // needs, as the hole command does with its depth flag.
  if (FAILED(CheckFilter())) return nullptr;
  QARDialogState* state = QARStateCommand::GetInitialState(name);
  if (HasDialog()) {
    if (widgetMode_) {
      vidDialog_ = CreateFilterVidPanel();
      if (vidDialog_) {
        vidDialog_->SetFatherCommand(this);
        vidDialog_->InitializeWithOkCancel();
        // The cast gives null when the panel's widget is of another class; the panel then still
        // gets its buttons, but widget_ stays null and later code has to test it.
        widget_ = dynamic_cast<QARPrtDefeaturingFilterBasePanelVidWidget*>(vidDialog_->GiveMyVidPanelWidget());
        if (widget_) {
          widget_->SetFatherCmd(this);
          widget_->SetFilter(filter_);
        }
        using C = QARPrtModifyDefeaturingFilterBaseCmd;
        // The widget dialog reports its buttons as events. The two handlers turn them into OK and
        // CANCEL notifications that the command sends to itself, so agents can drive both
        // generations.
        QARPrtVidEventSubscription::Subscribe(vidDialog_, QARVidFraDialog::AcceptButtonClicked(), this,
                                              &C::OnVidAccept);
        QARPrtVidEventSubscription::Subscribe(vidDialog_, QARVidFraDialog::RejectButtonClicked(), this,
                                              &C::OnVidReject);
      }
    }
    if (!widgetMode_) {
      dialog_ = CreateFilterDialog();
      if (dialog_) dialog_->SetFilter(filter_);
    }
  }
  // This has to follow the creation of the dialog, since the agents take the dialog pointer as
  // their sender.
  AddOkCancelAgents(state);
  if (FAILED(InitializeDialog())) return nullptr;
  UpdateDialog();
  return state;
}

void QARPrtModifyDefeaturingFilterBaseCmd::OnVidAccept(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARDlgDiaOKNotification());
}

void QARPrtModifyDefeaturingFilterBaseCmd::OnVidReject(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARDlgDiaCANCELNotification());
}

void QARPrtModifyDefeaturingFilterBaseCmd::AddOkCancelAgents(QARDialogState* state) {
  using C = QARPrtModifyDefeaturingFilterBaseCmd;
  if (!HasDialog()) {
    // With no dialog there is no button to wait for, so the transition has neither an agent nor a
    // condition.
    AddTransition(state, nullptr, nullptr, Action(&C::OkAction));
    return;
  }
  // A dialog was expected but not created: no agents are made, and InitializeDialog then returns
  // E_FAIL, which makes GetInitialState return null.
  if (!HasCurrentDialog()) return;
  // The agents are created once and kept; a further state passed in gets the same agents with
  // transitions of its own.
  if (!okAgent_) {
    okAgent_ = new QARDialogAgent("OkAgent", QARAgentBhvNone, QARCommandModeUndefined);
    if (widgetMode_)
      okAgent_->AcceptOnNotify(this, QARDlgDiaOKNotification::ClassName());
    else
      okAgent_->AcceptOnNotify(dialog_, QARDlgDiaOKNotification::ClassName());
  }
  if (!cancelAgent_) {
    cancelAgent_ = new QARDialogAgent("CancelAgent", QARAgentBhvNone, QARCommandModeUndefined);
    if (widgetMode_) {
      cancelAgent_->AcceptOnNotify(this, QARDlgDiaCANCELNotification::ClassName());
      // Closing the window counts as Cancel. In widget mode CANCEL comes from this command itself,
      // but CLOSE comes straight from the dialog, hence the two senders.
      cancelAgent_->AcceptOnNotify(vidDialog_, QARDlgDiaCLOSENotification::ClassName());
    } else {
      cancelAgent_->AcceptOnNotify(dialog_, QARDlgDiaCANCELNotification::ClassName());
      cancelAgent_->AcceptOnNotify(dialog_, QARDlgWindCloseNotification::ClassName());
    }
  }
  state->AddDialogAgent(okAgent_);
  state->AddDialogAgent(cancelAgent_);
  AddTransition(state, nullptr, IsOutputSetCondition(okAgent_), Action(&C::OkAction));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(cancelAgent_), Action(&C::CancelAction));
}

bool QARPrtModifyDefeaturingFilterBaseCmd::OkAction(void*) {
  // The flag starts as false, so until this line runs ExitedWithCancel answers true, also for a
  // command that ends without either button.
  exitedWithOK_ = true;
  // Preferences and the state of the "more" area are saved on OK alone; CancelAction has no such
  // step.
  if (widget_) widget_->SaveVidPreferences();
  if (dialog_) dialog_->SaveMoreVisibilityToRepository();
  if (okAgent_) okAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyDefeaturingFilterBaseCmd::CancelAction(void*) {
  // What the edit wrote into the filter stays: the defeaturing command takes back a new filter.
  exitedWithOK_ = false;
  if (cancelAgent_) cancelAgent_->InitializeAcquisition();
  return true;
}

HRESULT QARPrtModifyDefeaturingFilterBaseCmd::InitializeDialog() {
  // S_FALSE passes a FAILED test, so having no dialog by design is not an error, while a dialog
  // that should exist and does not gives E_FAIL.
  if (!HasDialog()) return S_FALSE;
  if (!HasCurrentDialog()) return E_FAIL;
  QARSpecObject* spec = filter_ ? QARSpecObject::From(filter_.get()) : nullptr;
  QARSpecObject* part = spec ? spec->GetPartObject() : nullptr;
  if (!part) return E_FAIL;
  // The name of the filter's implementation class selects the resource file, so filters of
  // different classes can bring their own texts to a shared dialog.
  const QARString resourceName(spec->GetImpl()->IsA());
  if (vidDialog_) {
    vidDialog_->SetFilterResourceFileName(resourceName);
    // The two generations start from different objects: the panel gets the filter, the classic
    // dialog the part that holds it.
    vidDialog_->Initialize(QARBaseUnknown_var(filter_.get()));
  } else {
    dialog_->SetFilterResourceFileName(resourceName);
    dialog_->Initialize(QARBaseUnknown_var(part));
  }
  // Keeps the prepared dialog out of sight until Activate calls ShowDialog.
  HideDialog();
  return S_OK;
}

void QARPrtModifyDefeaturingFilterBaseCmd::HideDialog() {
  if (vidDialog_)
    vidDialog_->SetVisibleFlag(0);
  else if (dialog_)
    dialog_->SetVisibility(QARDlgHide);
}

void QARPrtModifyDefeaturingFilterBaseCmd::ShowDialog() {
  if (vidDialog_)
    vidDialog_->SetVisibleFlag(1);
  else if (dialog_)
    dialog_->SetVisibility(QARDlgShow);
}

QARStatusChangeRC QARPrtModifyDefeaturingFilterBaseCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  ShowDialog();
  return QARStateCommand::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyDefeaturingFilterBaseCmd::Desactivate(QARCommand* cmd, QARNotification* notification) {
  HideDialog();
  return QARStateCommand::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyDefeaturingFilterBaseCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Clean is virtual, so the cleaning of a derived command runs here too, before the base class
  // ends the command.
  Clean();
  return QARStateCommand::Cancel(cmd, notification);
}

void QARPrtModifyDefeaturingFilterBaseCmd::Clean() {
  HideDialog();
  // The objects are handed over for later destruction instead of being deleted on the spot, since
  // this can run while one of them is still delivering a notification.
  DestroyEachLater(dialog_, okAgent_, cancelAgent_, vidDialog_);
  widget_ = nullptr;
  filter_ = QARIPrtDefeaturingFilter_var();
}

HRESULT QARPrtModifyDefeaturingFilterBaseCmd::InitializeSingleValueInDialog(const QARUnicodeString& name) {
  if (!HasCurrentDialog()) return E_FAIL;
  const QARIPrtDefeaturingFilterWithRange_var values(filter_.get());
  QARIQvoParm_var parameter;
  // FAILED lets S_FALSE through, so a value that is switched off still reaches the dialog as long
  // as its parameter exists.
  if (!values || FAILED(values->GetSingleValueParm(name, parameter)) || !parameter) return E_FAIL;
  if (widget_)
    widget_->SetSingleValueParam(name, parameter);
  else if (dialog_)
    dialog_->SetSingleValueParam(name, parameter);
  return S_OK;
}

void QARPrtModifyDefeaturingFilterBaseCmd::UpdateSingleValueInDialog(const QARUnicodeString& name) {
  if (!HasCurrentDialog()) return;
  const QARIPrtDefeaturingFilterWithRange_var values(filter_.get());
  QARIQvoParm_var parameter;
  // Here S_OK alone means active. A getter that returns S_FALSE with a parameter passes the
  // initialisation above but shows as switched off.
  const bool active = values && values->GetSingleValueParm(name, parameter) == S_OK;
  const bool subActive = active && parameter && parameter->GetUserAccessMode() == kSubActivityOn;
  if (widget_) {
    widget_->SetSingleValActivity(name, active);
    if (subActive) widget_->CheckSingleValSubActivity(name);
  } else if (dialog_) {
    dialog_->SetSingleValActivity(name, active);
    if (QARDlgCheckButton* sub = dialog_->GetSingleValSubActivity(name); sub && subActive)
      sub->SetState(QARDlgCheck, 0);
  }
}
