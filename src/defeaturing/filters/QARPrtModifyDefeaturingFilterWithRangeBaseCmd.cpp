// The ranged filter commands' base: the ranges in the dialog and the value notifications.
#include "defeaturing/filters/QARPrtModifyDefeaturingFilterWithRangeBaseCmd.h"

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/features/events.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingFilterWithRangeBaseCmd, QARPrtModifyDefeaturingFilterBaseCmd,
                        TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kSubActivityOn = 1;
constexpr int kSubActivityOff = 3;
const QARUnicodeString kDefault("Default");

}  // namespace

QARPrtModifyDefeaturingFilterWithRangeBaseCmd::QARPrtModifyDefeaturingFilterWithRangeBaseCmd(
    const char* name, const QARIPrtDefeaturingFilter_var& filter)
    : QARPrtModifyDefeaturingFilterBaseCmd(name, filter) {}

QARPrtModifyDefeaturingFilterWithRangeBaseCmd::~QARPrtModifyDefeaturingFilterWithRangeBaseCmd() {
  QARPrtModifyDefeaturingFilterWithRangeBaseCmd::Clean();
}

const char* QARPrtModifyDefeaturingFilterWithRangeBaseCmd::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtModifyDefeaturingFilterWithRangeBaseCmd";
  if (index == 1) return "QARPrtModifyDefeaturingFilterBaseCmd";
  return QARStateCommand::GetResourceFilename(index - 2);
}

const char* QARPrtModifyDefeaturingFilterWithRangeBaseCmd::KindResourceFilename(const char* own, int index) const {
  if (index <= 0) return own;
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::GetResourceFilename(index - 1);
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::Clean() {
  if (editRangeAgent_) editRangeAgent_->RequestDelayedDestruction();
  editRangeAgent_ = nullptr;
  QARPrtModifyDefeaturingFilterBaseCmd::Clean();
}

HRESULT QARPrtModifyDefeaturingFilterWithRangeBaseCmd::CheckFilter() {
  if (FAILED(QARPrtModifyDefeaturingFilterBaseCmd::CheckFilter())) return E_FAIL;
  return QARIPrtDefeaturingFilterWithRange_var(GetFilter().get()) ? S_OK : E_FAIL;
}

QARDialogState* QARPrtModifyDefeaturingFilterWithRangeBaseCmd::GetInitialState(const char* name) {
  QARDialogState* state = QARPrtModifyDefeaturingFilterBaseCmd::GetInitialState(name);
  if (state) AddEditRangeAgent(state);
  return state;
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::AddEditRangeAgent(QARDialogState* state) {
  if (!editRangeAgent_) {
    QARCommand* from = GetWidget() ? static_cast<QARCommand*>(GetWidget()) : static_cast<QARCommand*>(GetDialog());
    if (!from) return;
    editRangeAgent_ = new QARDialogAgent("EditRangeAgent", QARAgentBhvNone, QARCommandModeUndefined);
    for (const char* notification : {QARDefeaturingFilterWithRangeNotification_EditValueActivity::ClassName(),
                                     QARDefeaturingFilterWithRangeNotification_EditValue::ClassName(),
                                     QARDefeaturingFilterNotification_EditValueSubActivity::ClassName()})
      editRangeAgent_->AcceptOnNotify(from, notification);
  }
  state->AddDialogAgent(editRangeAgent_);
  AddTransition(state, state, IsOutputSetCondition(editRangeAgent_),
                Action(&QARPrtModifyDefeaturingFilterWithRangeBaseCmd::EditRangeAction));
}

bool QARPrtModifyDefeaturingFilterWithRangeBaseCmd::EditRangeAction(void*) {
  QARNotification* notification = editRangeAgent_->GetCurrentNotification();
  const QARIPrtDefeaturingFilterWithRange_var values(GetFilter().get());
  if (values && notification) {
    if (auto* value = dynamic_cast<QARDefeaturingFilterWithRangeNotification_EditValue*>(notification)) {
      switch (value->_Kind) {
        case QARDefeaturingFilterWithRangeMinimum:
          values->SetMinimum(value->_Value, value->_Name);
          break;
        case QARDefeaturingFilterWithRangeMaximum:
          values->SetMaximum(value->_Value, value->_Name);
          break;
        case QARDefeaturingFilterWithRangeSingleValue:
          values->SetSingleValue(value->_Value, value->_Name);
          break;
      }
    } else if (auto* activity =
                   dynamic_cast<QARDefeaturingFilterWithRangeNotification_EditValueActivity*>(notification)) {
      const int on = activity->_Activity ? 1 : 0;
      if (activity->_Kind == QARDefeaturingFilterWithRangeMinimum ||
          activity->_Kind == QARDefeaturingFilterWithRangeMaximum) {
        if (activity->_Kind == QARDefeaturingFilterWithRangeMinimum)
          values->ActivateMinimum(activity->_Name, on);
        else
          values->ActivateMaximum(activity->_Name, on);
        UpdateRangeInDialog(activity->_Name);
      } else if (activity->_Kind == QARDefeaturingFilterWithRangeSingleValue) {
        values->ActivateSingleValue(activity->_Name, on);
        UpdateSingleValueInDialog(activity->_Name);
      }
    } else if (auto* sub = dynamic_cast<QARDefeaturingFilterNotification_EditValueSubActivity*>(notification)) {
      QARIQvoParm_var parameter;
      if (sub->_Kind == QARDefeaturingFilterWithRangeSingleValue &&
          SUCCEEDED(values->GetSingleValueParm(sub->_Name, parameter)) && parameter) {
        parameter->SetUserAccessMode(sub->_SubActivity ? kSubActivityOn : kSubActivityOff);
        if (IsWidgetMode() && GetWidget()) GetWidget()->SetSingleValueCtlVisibility(sub->_Name, sub->_SubActivity == 0);
        if (const QARIRedrawEvent_var redraw{GetFilter().get()}) redraw->RaiseRedrawEvent();
      }
    }
  }
  editRangeAgent_->InitializeAcquisition();
  return true;
}

HRESULT QARPrtModifyDefeaturingFilterWithRangeBaseCmd::InitializeDialog() {
  if (FAILED(InitializeRangeInDialog(kDefault))) return E_FAIL;
  return QARPrtModifyDefeaturingFilterBaseCmd::InitializeDialog();
}

HRESULT QARPrtModifyDefeaturingFilterWithRangeBaseCmd::UpdateDialog() {
  UpdateRangeInDialog(kDefault);
  return QARPrtModifyDefeaturingFilterBaseCmd::UpdateDialog();
}

HRESULT QARPrtModifyDefeaturingFilterWithRangeBaseCmd::InitializeRangeInDialog(const QARUnicodeString& name) {
  if (!HasCurrentDialog()) return E_FAIL;
  const QARIPrtDefeaturingFilterWithRange_var values(GetFilter().get());
  QARIQvoParm_var minimum;
  QARIQvoParm_var maximum;
  if (!values || FAILED(values->GetMinimumParm(name, minimum)) || FAILED(values->GetMaximumParm(name, maximum)))
    return E_FAIL;
  if (auto* widget = dynamic_cast<QARPrtDefeaturingFilterWithRangeBasePanelVidWidget*>(GetWidget()))
    widget->SetRangeParams(name, minimum, maximum);
  else if (auto* dialog = dynamic_cast<QARPrtDefeaturingFilterWithRangeBaseDlg*>(GetDialog()))
    dialog->SetRangeParams(name, minimum, maximum);
  return S_OK;
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::UpdateRangeInDialog(const QARUnicodeString& name) {
  const QARIPrtDefeaturingFilterWithRange_var values(GetFilter().get());
  if (!values) return;
  QARIQvoParm_var parameter;
  const bool minimum = values->GetMinimumParm(name, parameter) == S_OK;
  const bool maximum = values->GetMaximumParm(name, parameter) == S_OK;
  if (auto* widget = dynamic_cast<QARPrtDefeaturingFilterWithRangeBasePanelVidWidget*>(GetWidget())) {
    widget->SetMinActivity(name, minimum);
    widget->SetMaxActivity(name, maximum);
  } else if (auto* dialog = dynamic_cast<QARPrtDefeaturingFilterWithRangeBaseDlg*>(GetDialog())) {
    dialog->SetMinActivity(name, minimum);
    dialog->SetMaxActivity(name, maximum);
  }
}
