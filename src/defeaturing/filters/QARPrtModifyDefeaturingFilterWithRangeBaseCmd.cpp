// The ranged filter commands' base: the ranges in the dialog and the value notifications.
#include "defeaturing/filters/QARPrtModifyDefeaturingFilterWithRangeBaseCmd.h"

#include "defeaturing/command/DefeaturingJournal.h"
#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/features/events.h"

// Carries value edits from the dialog to the filter and the filter's state back to the dialog. One
// agent takes three kinds of notification, and EditRangeAction sorts them by class: values go
// through EditValue, switches through EditActivity, and sub-activities are written to the
// parameter directly. Successful changes are journaled under the name of the method that made
// them. Initialize methods hand parameters to the dialog, Update methods set what is switched on.
// The agent needs a dialog as sender, so it is added after the base has built the state.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingFilterWithRangeBaseCmd, QARPrtModifyDefeaturingFilterBaseCmd,
                        TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kRangeSubActivityOn = 1;
// Written as the parameter's user access mode, together with the value above; the base command
// reads the same mode back to decide whether the sub-activity box is checked.
constexpr int kSubActivityOff = 3;
// The range name that InitializeDialog and UpdateDialog handle for every command derived from this
// one; derived commands add further names.
const QARUnicodeString kDefault("Default");

}  // namespace

QARPrtModifyDefeaturingFilterWithRangeBaseCmd::QARPrtModifyDefeaturingFilterWithRangeBaseCmd(
    const char* name, const QARIPrtDefeaturingFilter_var& filter)
    : QARPrtModifyDefeaturingFilterBaseCmd(name, filter) {}

QARPrtModifyDefeaturingFilterWithRangeBaseCmd::~QARPrtModifyDefeaturingFilterWithRangeBaseCmd() {
  // Releases the edit-range agent, which the base destructor knows nothing of. The base Clean
  // called from here runs once more when the base destructor follows.
  QARPrtModifyDefeaturingFilterWithRangeBaseCmd::Clean();
}

const char* QARPrtModifyDefeaturingFilterWithRangeBaseCmd::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtModifyDefeaturingFilterWithRangeBaseCmd";
  if (index == 1) return "QARPrtModifyDefeaturingFilterBaseCmd";
  // Two names are taken by this level and its base, so index 2 asks QARStateCommand for its index
  // 0.
  return QARStateCommand::GetResourceFilename(index - 2);
}

const char* QARPrtModifyDefeaturingFilterWithRangeBaseCmd::KindResourceFilename(const char* own, int index) const {
  if (index <= 0) return own;
  // Shifts the index by one for the derived class's own name. For the hole command, 0 gives its
  // own name, 1 this class, 2 the filter base, and 3 arrives at QARStateCommand as 0.
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::GetResourceFilename(index - 1);
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::Clean() {
  if (editRangeAgent_) editRangeAgent_->RequestDelayedDestruction();
  // Set to null so that a second Clean skips the agent instead of requesting its destruction
  // again.
  editRangeAgent_ = nullptr;
  QARPrtModifyDefeaturingFilterBaseCmd::Clean();
}

HRESULT QARPrtModifyDefeaturingFilterWithRangeBaseCmd::CheckFilter() {
  if (FAILED(QARPrtModifyDefeaturingFilterBaseCmd::CheckFilter())) return E_FAIL;
  // The conversion asks the filter for the range interface and yields null when it has none; such
  // a filter is refused before a dialog is created.
  return QARIPrtDefeaturingFilterWithRange_var(GetFilter().get()) ? S_OK : E_FAIL;
}

QARDialogState* QARPrtModifyDefeaturingFilterWithRangeBaseCmd::GetInitialState(const char* name) {
  QARDialogState* state = QARPrtModifyDefeaturingFilterBaseCmd::GetInitialState(name);
  // A null state means that the check or the initialisation failed, and there is nothing to attach
  // the agent to.
  if (state) AddEditRangeAgent(state);
  return state;
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::AddEditRangeAgent(QARDialogState* state) {
  if (!editRangeAgent_) {
    // Notifications are accepted from the widget if there is one, otherwise from the classic
    // dialog. The casts give both branches the common type the conditional needs. With neither, no
    // agent and no transition are added.
    QARCommand* from = GetWidget() ? static_cast<QARCommand*>(GetWidget()) : static_cast<QARCommand*>(GetDialog());
    if (!from) return;
    editRangeAgent_ = new QARDialogAgent("EditRangeAgent", QARAgentBhvNone, QARCommandModeUndefined);
    for (const char* notification : {QARDefeaturingFilterWithRangeNotification_EditValueActivity::ClassName(),
                                     QARDefeaturingFilterWithRangeNotification_EditValue::ClassName(),
                                     QARDefeaturingFilterNotification_EditValueSubActivity::ClassName()})
      editRangeAgent_->AcceptOnNotify(from, notification);
  }
  state->AddDialogAgent(editRangeAgent_);
  // The transition leads back to the same state, so the edit goes on after a change and the dialog
  // stays open.
  AddTransition(state, state, IsOutputSetCondition(editRangeAgent_),
                Action(&QARPrtModifyDefeaturingFilterWithRangeBaseCmd::EditRangeAction));
}

bool QARPrtModifyDefeaturingFilterWithRangeBaseCmd::EditRangeAction(void*) {
  QARNotification* notification = editRangeAgent_->GetCurrentNotification();
  const QARIPrtDefeaturingFilterWithRange_var values(GetFilter().get());
  if (values && notification) {
    if (auto* value = dynamic_cast<QARDefeaturingFilterWithRangeNotification_EditValue*>(notification)) {
      EditValue(*values, *value);
    } else if (auto* activity =
                   dynamic_cast<QARDefeaturingFilterWithRangeNotification_EditValueActivity*>(notification)) {
      EditActivity(*values, *activity);
    } else if (auto* sub = dynamic_cast<QARDefeaturingFilterNotification_EditValueSubActivity*>(notification)) {
      QARIQvoParm_var parameter;
      // Sub-activity exists here for single values; a notification of that class with a bound as
      // its kind changes nothing.
      if (sub->_Kind == QARDefeaturingFilterWithRangeSingleValue &&
          SUCCEEDED(values->GetSingleValueParm(sub->_Name, parameter)) && parameter) {
        parameter->SetUserAccessMode(sub->_SubActivity ? kRangeSubActivityOn : kSubActivityOff);
        JournalNamedValue("put_SubActivity", sub->_Name,
                          [on = sub->_SubActivity ? 1 : 0](QARICallTrac2* entry) { entry->SetIntegerArgument(3, on); });
        // In widget mode the value's own control is shown while the sub-activity is off:
        // _SubActivity 0 passes true, 1 passes false.
        if (IsWidgetMode() && GetWidget()) GetWidget()->SetSingleValueCtlVisibility(sub->_Name, sub->_SubActivity == 0);
        // The filter is asked for the redraw interface, and the event is raised if it has one.
        if (const QARIRedrawEvent_var redraw{GetFilter().get()}) redraw->RaiseRedrawEvent();
      }
    }
  }
  // Runs on every path, even when the notification was ignored, because the state waits on this
  // same agent for the next change.
  editRangeAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::EditValue(
    QARIPrtDefeaturingFilterWithRange& values, const QARDefeaturingFilterWithRangeNotification_EditValue& value) {
  using Set = HRESULT (QARIPrtDefeaturingFilterWithRange::*)(double, const QARUnicodeString&);
  // The kind is used as the index, so the rows must stay in the order of the enumeration, minimum,
  // maximum, single value, with the minimum at 0. The range test below keeps other kinds from
  // reading past the table.
  const std::pair<Set, const char*> sets[] = {{&QARIPrtDefeaturingFilterWithRange::SetMinimum, "SetMinimum"},
                                              {&QARIPrtDefeaturingFilterWithRange::SetMaximum, "SetMaximum"},
                                              {&QARIPrtDefeaturingFilterWithRange::SetSingleValue, "SetSingleValue"}};
  if (value._Kind < QARDefeaturingFilterWithRangeMinimum || value._Kind > QARDefeaturingFilterWithRangeSingleValue)
    return;
  const auto& [set, method] = sets[value._Kind];
  // A value the filter refuses is not journaled. For example, kind maximum, name "Depth" and value
  // 12.5 call SetMaximum(12.5, "Depth") and, on success, write "Depth" as argument 2 and 12.5 as
  // argument 3.
  if (SUCCEEDED((values.*set)(value._Value, value._Name)))
    JournalNamedValue(method, value._Name, [&](QARICallTrac2* entry) { entry->SetRealArgument(3, value._Value); });
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::EditActivity(
    QARIPrtDefeaturingFilterWithRange& values,
    const QARDefeaturingFilterWithRangeNotification_EditValueActivity& activity) {
  // Any non-zero activity becomes 1, both for the filter and for the journal.
  const int on = activity._Activity ? 1 : 0;
  using Activate = HRESULT (QARIPrtDefeaturingFilterWithRange::*)(const QARUnicodeString&, int);
  // Indexed by kind like the table in EditValue, so the same row order and the same range test
  // apply.
  const std::pair<Activate, const char*> activations[] = {
      {&QARIPrtDefeaturingFilterWithRange::ActivateMinimum, "ActivateMinimum"},
      {&QARIPrtDefeaturingFilterWithRange::ActivateMaximum, "ActivateMaximum"},
      {&QARIPrtDefeaturingFilterWithRange::ActivateSingleValue, "ActivateSingleValue"}};
  if (activity._Kind < QARDefeaturingFilterWithRangeMinimum ||
      activity._Kind > QARDefeaturingFilterWithRangeSingleValue)
    return;
  const auto& [activate, method] = activations[activity._Kind];
  if (SUCCEEDED((values.*activate)(activity._Name, on)))
    JournalNamedValue(method, activity._Name, [on](QARICallTrac2* entry) { entry->SetIntegerArgument(3, on); });
  // The dialog is refreshed even when the activation failed, so it shows what the filter holds and
  // not what was clicked.
  if (activity._Kind == QARDefeaturingFilterWithRangeSingleValue)
    UpdateSingleValueInDialog(activity._Name);
  else
    UpdateRangeInDialog(activity._Name);
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::JournalNamedValue(const char* method, const QARUnicodeString& name,
                                                                      const std::function<void(QARICallTrac2*)>& fill) {
  // The lambda captures by reference, so it is valid just for the duration of this call. The name
  // goes in as argument 2 before fill adds its own, which is why the callers start at 3.
  JournalFilterEntry(GetFilter(), method, [&](QARICallTrac2* entry) {
    entry->SetTextArgument(2, name);
    fill(entry);
  });
}

HRESULT QARPrtModifyDefeaturingFilterWithRangeBaseCmd::InitializeDialog() {
  // The range parameters reach the dialog before the base sets its resource file and calls its
  // Initialize. Derived commands put their own ranges ahead of this one.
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
  // Both bounds must be obtainable, but S_FALSE is accepted, so a switched-off bound still gets
  // its parameter into the dialog.
  if (!values || FAILED(values->GetMinimumParm(name, minimum)) || FAILED(values->GetMaximumParm(name, maximum)))
    return E_FAIL;
  if (auto* widget = dynamic_cast<QARPrtDefeaturingFilterWithRangeBasePanelVidWidget*>(GetWidget()))
    widget->SetRangeParams(name, minimum, maximum);
  else if (auto* dialog = dynamic_cast<QARPrtDefeaturingFilterWithRangeBaseDlg*>(GetDialog()))
    dialog->SetRangeParams(name, minimum, maximum);
  // Also reached when the dialog is of neither ranged class; nothing is set then, and that does
  // not count as a failure.
  return S_OK;
}

void QARPrtModifyDefeaturingFilterWithRangeBaseCmd::UpdateRangeInDialog(const QARUnicodeString& name) {
  const QARIPrtDefeaturingFilterWithRange_var values(GetFilter().get());
  if (!values) return;
  QARIQvoParm_var parameter;
  // The return code is what matters here: S_OK means switched on, anything else off. The parameter
  // is a mere output slot that the second call reuses.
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
