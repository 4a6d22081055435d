// The draft filter's edit: the wall thickness value and the pulling direction.
#include "defeaturing/filters/QARPrtModifyDefeaturingDraftFilterCmd.h"

#include "defeaturing/command/DefeaturingJournal.h"
#include "defeaturing/filterdialogs/QARPrtDefeaturingDraftFilterDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingDraftFilterPanelVid.h"
#include "defeaturing/vid/QARPrtDefeaturingDraftFilterPanelVidWidget.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/selection.h"

// Edits a single value and a pulling direction through two dialog states. A notification from the
// direction field leads from the initial state to the pick state, where each picked line or plane
// goes through PlaneAction to the highlight, the filter, the journal and the dialog or panel.
// Another notification clears the direction through a callback, outside the state graph.
// highlighted_ holds the path this edit has put in the editor's highlighted set, and Unhighlight
// must take it out before another replaces it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingDraftFilterCmd, QARPrtModifyDefeaturingFilterWithRangeBaseCmd,
                        TypeOfClass_Implementation, "QARNull")

namespace {

const QARUnicodeString kMaxWallThickness("MaxWallThickness");

// Null when there is no current editor, so callers test the result before using it.
QARHSO* HighlightedSet() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  return editor ? editor->GetHSO() : nullptr;
}

}  // namespace

QARPrtModifyDefeaturingDraftFilterCmd::QARPrtModifyDefeaturingDraftFilterCmd(const QARIPrtDefeaturingFilter_var& filter)
    : QARPrtModifyDefeaturingFilterWithRangeBaseCmd("QARPrtModifyDefeaturingDraftFilterCmd", filter) {}

QARPrtModifyDefeaturingDraftFilterCmd::~QARPrtModifyDefeaturingDraftFilterCmd() {
  // The agents are still null when BuildGraph has not made them, hence the test. The cast gives
  // both list elements the same type. Destruction is requested rather than done on the spot with
  // delete.
  for (QARDialogAgent* agent : {dirSelAgent_, static_cast<QARDialogAgent*>(planeAgent_)})
    if (agent) agent->RequestDelayedDestruction();
  dirSelAgent_ = nullptr;
  planeAgent_ = nullptr;
  highlighted_ = nullptr;
}

const char* QARPrtModifyDefeaturingDraftFilterCmd::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyDefeaturingDraftFilterCmd", index);
}

QARPrtDefeaturingFilterBaseDlg* QARPrtModifyDefeaturingDraftFilterCmd::CreateFilterDialog() {
  return new QARPrtDefeaturingDraftFilterDlg(this);
}

QARPrtDefeaturingFilterBasePanelVid* QARPrtModifyDefeaturingDraftFilterCmd::CreateFilterVidPanel() {
  return new QARPrtDefeaturingDraftFilterPanelVid(this);
}

HRESULT QARPrtModifyDefeaturingDraftFilterCmd::InitializeDialog() {
  // A failure here ends the initialization before the base's values are treated.
  if (FAILED(InitializeSingleValueInDialog(kMaxWallThickness))) return E_FAIL;
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::InitializeDialog();
}

HRESULT QARPrtModifyDefeaturingDraftFilterCmd::UpdateDialog() {
  UpdateSingleValueInDialog(kMaxWallThickness);
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::UpdateDialog();
}

void QARPrtModifyDefeaturingDraftFilterCmd::BuildGraph() {
  using C = QARPrtModifyDefeaturingDraftFilterCmd;
  QARDialogState* initial = GetInitialState("InitialState_DraftFilter");
  // Without an initial state nothing below is made and both agents stay null, which the destructor
  // allows for.
  if (!initial) return;
  QARDialogState* pick = AddDialogState("PullDirSelState");
  dirSelAgent_ = new QARDialogAgent("DirSel", QARAgentBhvNone, QARCommandModeUndefined);
  dirSelAgent_->SetRepeatMode(1);
  dirSelAgent_->AcceptOnNotify(nullptr, QARPrtPullDirDraftFilterNotification::ClassName());
  planeAgent_ = new QARFeatureImportAgent("Plane", "QARPlane", kSelectionAgentBehavior);
  // Together with "QARPlane" these types let the user pick a line or a plane.
  for (const char* type : {"QARLine", "QARIMfLine", "QARIMfPlane"}) planeAgent_->AddElementType(type);
  planeAgent_->SetRepeatMode(1);
  initial->AddDialogAgent(dirSelAgent_);
  // The same agent serves both states, so a click in the direction field is also accepted while a
  // pick is awaited.
  pick->AddDialogAgent(dirSelAgent_);
  pick->AddDialogAgent(planeAgent_);
  AddEditRangeAgent(pick);
  // The pick state is new, so it needs its own agents for editing the range and for OK and Cancel;
  // the user can then go on or finish without picking anything.
  AddOkCancelAgents(pick);
  AddTransition(initial, pick, IsOutputSetCondition(dirSelAgent_), Action(&C::HighlightDirectionAction));
  // The transition returns to its own state, so a further pick can replace the direction just
  // given.
  AddTransition(pick, pick, IsOutputSetCondition(planeAgent_), Action(&C::PlaneAction));
  AddAnalyseNotificationCB(nullptr, QARPrtPullDirDraftFilterClearSelNotification::ClassName(), &C::ClearDirection,
                           nullptr);
}

bool QARPrtModifyDefeaturingDraftFilterCmd::HighlightDirectionAction(void*) {
  const QARIPrtDefeaturingDraftSpecificFilter_var draft(GetFilter().get());
  QARISpecObject_var direction;
  QARHSO* hso = HighlightedSet();
  // The test of highlighted_ keeps a second path from being added over one already shown, which
  // would leave the first in the set with nothing here pointing to it.
  if (draft && draft->GetPullingDirection(direction) == S_OK && direction && hso && !highlighted_) {
    highlighted_ = QARHandle<QARPathElement>::Adopt(new QARPathElement(direction.get()));
    hso->AddElement(highlighted_.get());
  }
  // True even when nothing was highlighted: a filter without a direction must still reach the pick
  // state to be given one.
  return true;
}

bool QARPrtModifyDefeaturingDraftFilterCmd::PlaneAction(void*) {
  // The old path goes first, because assigning highlighted_ below would lose the pointer needed to
  // remove it.
  Unhighlight();
  QARPathElement* path = planeAgent_->GetValue();
  QARBaseUnknown* element = planeAgent_->GetElementValue();
  const QARISpecObject_var direction(element);
  if (path && direction) {
    highlighted_ = path;
    if (QARHSO* hso = HighlightedSet()) hso->AddElement(path);
    GivePullingDirection(direction);
    ShowDirection(direction);
  }
  // Empties the agent once its path and element have been used, so that the next pick starts
  // afresh.
  planeAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyDefeaturingDraftFilterCmd::ClearDirection(QARCommand*, QARNotification*, void*) {
  const QARIPrtDefeaturingDraftSpecificFilter_var draft(GetFilter().get());
  QARISpecObject_var direction;
  // Only S_OK counts as having a direction. Otherwise there is nothing to clear, and no journal
  // entry is made.
  if (!draft || draft->GetPullingDirection(direction) != S_OK) return;
  GivePullingDirection(QARISpecObject_var());
  ShowDirection(QARISpecObject_var());
  Unhighlight();
}

void QARPrtModifyDefeaturingDraftFilterCmd::GivePullingDirection(const QARISpecObject_var& direction) {
  const QARIPrtDefeaturingDraftSpecificFilter_var draft(GetFilter().get());
  // A refused direction is not journaled, so the journal holds only changes the filter took. A
  // null direction passes through here too, when it is cleared.
  if (!draft || FAILED(draft->SetPullingDirection(direction))) return;
  JournalFilterEntry(GetFilter(), "put_PullingDirection", [&](QARICallTrac2* entry) {
    SetElementArgument(entry, 2, direction, QARISpecObject_var(GetFilter().get()));
  });
}

void QARPrtModifyDefeaturingDraftFilterCmd::ShowDirection(const QARISpecObject_var& direction) {
  // Either the dialog or the panel's widget may be absent or of another type; the cast then gives
  // null and that side is skipped. A null direction empties the selector.
  if (auto* dialog = dynamic_cast<QARPrtDefeaturingDraftFilterDlg*>(GetDialog()))
    dialog->SetPullingDirection(direction);
  if (auto* widget = dynamic_cast<QARPrtDefeaturingDraftFilterPanelVidWidget*>(GetWidget()))
    widget->UpdatePullingDirectionSelector(direction);
}

void QARPrtModifyDefeaturingDraftFilterCmd::Unhighlight() {
  if (!highlighted_) return;
  // The element is removed while the handle still holds it; resetting the handle first would lose
  // the pointer. Without an editor only the handle is dropped.
  if (QARHSO* hso = HighlightedSet()) hso->RemoveElement(highlighted_.get());
  highlighted_ = nullptr;
}

QARStatusChangeRC QARPrtModifyDefeaturingDraftFilterCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The highlight belongs to this edit, so it is taken out before the base carries out the cancel.
  Unhighlight();
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::Cancel(cmd, notification);
}
