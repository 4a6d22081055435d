// The defeaturing command: construction, creation of the feature, its panel, the state graph,
// activation around a filter's edit, the buttons and the clean-up.
#include "defeaturing/command/QARPrtModifyDefeaturingCmd.h"

#include "defeaturing/command/DefeaturingJournal.h"
#include "defeaturing/filters/QARPrtModifyDefeaturingFilterBaseCmd.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "defeaturing/panels/QARPrtDefeaturingDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVid.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/privatefactory.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"

// Drives the dialog that creates or edits a defeaturing feature. BuildGraph obtains the feature,
// builds one of two panels, reads the modification level and lays out the states; from then on the
// transitions' actions do the work. A filter's edit runs as a separate command: Desactivate hides
// this panel, and Activate shows it again and settles how the edit ended, using currentFilter_,
// filterCommand_ and newFilter_. At most one of panel_ and vidDialog_ is set, so code that reaches
// the panel tests both. CleanUp lets go of everything and is called by both Cancel and the
// destructor.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingCmd, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kVolumeBehavior = 0x800850;

}  // namespace

// The second base argument is 1 here and 0 in the edit constructor; the GetMode() != 0 tests
// further down separate creating from editing.
QARPrtModifyDefeaturingCmd::QARPrtModifyDefeaturingCmd(QARString* argument)
    : QARPrtModifyCmd("QARPrtModifyDefeaturingCmd", 1) {
  if (argument && *argument == "Volume") context_ = VolumeContext;
  if (argument && *argument == "HYBRID") hybrid_ = 1;
  // A hybrid command does not know its context yet, so SetCommandContext waits until CreateFeature
  // has looked at the current tool.
  if (!hybrid_) SetCommandContext(context_);
  Construct();
}

QARPrtModifyDefeaturingCmd::QARPrtModifyDefeaturingCmd(const QARIPrtDefeaturing_var& feature)
    : QARPrtModifyCmd("QARPrtModifyDefeaturingCmd", 0), feature_(feature), editMode_(1) {
  int kind = 0;
  if (feature_) feature_->GetKind(kind);
  // Kind 4 gives the volume context; any other value, including the 0 left when there is no
  // feature, gives the part context.
  context_ = kind == 4 ? VolumeContext : PartContext;
  SetCommandContext(context_);
  Construct();
}

void QARPrtModifyDefeaturingCmd::Construct() {
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
}

QARPrtModifyDefeaturingCmd::~QARPrtModifyDefeaturingCmd() { CleanUp(); }

// Index 0 or below names this class's own resources; a higher one is passed up the hierarchy
// reduced by one, so index 2 asks the base for its index 1.
const char* QARPrtModifyDefeaturingCmd::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyDefeaturingCmd" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyDefeaturingCmd::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyDefeaturingCmd::GiveMyVidPanel() { return vidDialog_; }

bool QARPrtModifyDefeaturingCmd::IsHybridBodyTool() const {
  const QARIPrtPart_var part(const_cast<QARPrtModifyDefeaturingCmd*>(this)->GetPart());
  const QARISpecObject_var tool = part ? part->GetCurrentTool() : QARISpecObject_var();
  return tool && QARIZVNTool_var(tool.get()) && tool->IsSubTypeOf("HybridBody");
}

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifyDefeaturingCmd::CreateFeature() {
  const QARIPrtPart_var part(GetPart());
  // The current tool settles the context: a mechanical tool gives the part context, a QARIZVNTool
  // of type 1 the volume context, and with any other tool, or none, context_ keeps its value.
  if (hybrid_) {
    const QARISpecObject_var tool = part ? part->GetCurrentTool() : QARISpecObject_var();
    if (QARIMechanicalTool_var(tool.get()))
      context_ = PartContext;
    else if (const QARIZVNTool_var zvn{tool.get()}; zvn && zvn->GetType() == 1)
      context_ = VolumeContext;
    // BuildGraph skips this warning for a hybrid command, since it needs the context that has only
    // just been settled.
    ManageInWorkObjectWarning(this, context_);
    SetCommandContext(context_);
  }
  try {
    const QARISpecObject_var partSpec(part.get());
    // Without a part there is no container and so no factory; feature_ then stays empty and the
    // method returns E_FAIL.
    const QARIPrtPrivateFactory_var factory(partSpec ? partSpec->GetFeatContainer().get() : nullptr);
    if (factory) {
      // A volume defeaturing needs both the command's context and IsInVolumeContext(). The journal
      // call below repeats the same test so that its entry matches the feature that was made.
      const QARISpecObject_var made = context_ == VolumeContext && IsInVolumeContext()
                                          ? factory->CreateVolumeDefeaturing(1)
                                          : factory->CreateDefeaturing(1);
      feature_ = QARIPrtDefeaturing_var(made.get());
      if (feature_) JournalNewDefeaturing(made, context_ == VolumeContext && IsInVolumeContext());
    }
  } catch (QARError* error) {
    ManageErrorOK(error->GetCatalog(), error->GetKey());
    error->Flush();
  }
  // The result depends on feature_ alone: an error thrown before it is assigned gives E_FAIL,
  // which BuildGraph meets as a missing feature and turns into a cancel.
  return feature_ ? S_OK : E_FAIL;
}

void QARPrtModifyDefeaturingCmd::BuildPanel() {
  if (prt_vid_defeaturing != 0 && IsVidDisplayRequired()) {
    vidDialog_ = MakeCommandWidgetDialog<QARPrtDefeaturingPanelVid>(this, context_);
    widget_ = ShowForFeature<QARPrtDefeaturingPanelVidWidget>(vidDialog_, QARISpecObject_var(feature_.get()));
    // The widget panel reports through events that call this command's On... methods, whereas the
    // dialog panel reports through notifications.
    SubscribeWidgetEvents();
  } else {
    panel_ = new QARPrtDefeaturingDlg(this, context_);
  }
  // BuildKindsForLevel has not run yet when BuildGraph comes here, so BuildGraph refreshes the
  // list again once the kinds are known.
  RefreshFilterList();
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyDefeaturingCmd::BuildGraph() {
  QARPrtModifyCmd::BuildGraph();
  if (!hybrid_) ManageInWorkObjectWarning(this, context_);
  // The volume context is refused on a hybrid body tool: the only transition added leads to the
  // cancel state. A hybrid command is let through, because CreateFeature has yet to choose its
  // context.
  if (IsHybridBodyTool() && context_ == VolumeContext && !hybrid_) {
    ManageError(new QARError(0x20001, "PrtDefVolInp1", "QARPrtErrorMsg"));
    AddTransition(GetInitialState("ModifState"), GetCancelState());
    return;
  }
  if (GetMode() != 0 && !feature_) CreateFeature();
  // Reached with no feature when creation failed or the edit constructor was given none; nothing
  // below can work without one.
  if (!feature_) {
    AddTransition(GetInitialState("ModifState"), GetCancelState());
    return;
  }
  BuildPanel();
  configuration_ = QARMfAlgoConfigServices::GetConfiguration(GiveMyFeature().get());
  // Only a creation adds the modification at the current level; an edit leaves the configuration
  // as it found it. This must come before BuildKindsForLevel, which reads the level from the
  // configuration.
  if (configuration_ && GetMode() != 0)
    configuration_->AddModification(ModifDefeaturing, QARModifDefeaturingCurrentLevel);
  BuildKindsForLevel();
  SetRepeatMode(0);
  if (panel_) panel_->SetVisibility(QARDlgShow);
  if (vidDialog_) vidDialog_->SetVisibleFlag(1);
  MakeStatesAndTransitions();
  if (IsInVolumeContext()) ShowCurrentVolume();
  using C = QARPrtModifyDefeaturingCmd;
  // With the dialog panel the notifications come from the panel itself; with the widget panel this
  // command is the sender to listen to.
  QARCommand* industrySender = panel_ ? static_cast<QARCommand*>(panel_) : static_cast<QARCommand*>(this);
  AddAnalyseNotificationCB(industrySender, QARPrtAutoDetectNotification::ClassName(), &C::AutoDetect, nullptr);
  AddAnalyseNotificationCB(industrySender, QARPrtIndustryContextChangeNotification::ClassName(),
                           &C::IndustryContextChanged, nullptr);
  SelectIndustryLine();
  RefreshFilterList();
  // These values feed the SetUp call in StartFilterEdit, which depends on the same setting.
  if (prt_defeaturing_draft_angle_filter == 1) {
    const QARIPrtContainer_var container(GetPart().get());
    geometryFactory_ = container ? container->GetGeoFactory().get() : nullptr;
    ComputeFilterIndustry();
  }
}

void QARPrtModifyDefeaturingCmd::MakeStatesAndTransitions() {
  using C = QARPrtModifyDefeaturingCmd;
  QARCommand* panelSender = panel_ ? static_cast<QARCommand*>(panel_) : static_cast<QARCommand*>(this);
  // This agent listens to no notification: StartFilterEdit fills it by calling Accept, and the
  // transition below then runs FilterEditAction.
  filterEditAgent_ = new QARDialogAgent("FilterEditAgent", QARAgentBhvNone, QARCommandModeUndefined);
  panelInteractionAgent_ = new QARDialogAgent("PanelInteractionAgent", QARAgentBhvNone, QARCommandModeUndefined);
  for (const char* name :
       {QARDefeaturingNotification_RemoveFilter::ClassName(), QARDefeaturingNotification_EditFilter::ClassName(),
        QARDefeaturingNotification_AddFilter::ClassName()})
    panelInteractionAgent_->AcceptOnNotify(panelSender, name);
  QARDialogState* initial = GetInitialPanelState("InitialState");
  initial->AddDialogAgent(panelInteractionAgent_);
  initial->AddDialogAgent(filterEditAgent_);
  AddTransition(initial, initial, IsOutputSetCondition(filterEditAgent_), Action(&C::FilterEditAction));
  AddTransition(initial, initial, IsOutputSetCondition(panelInteractionAgent_), Action(&C::PanelInteractionAction));
  // Outside the volume context the graph is complete with its single state, and the three volume
  // agents stay null.
  if (!IsInVolumeContext()) return;
  volumeToDefeatureAgent_ = new QARDialogAgent("VolumetoDefeature", kDialogAgentBehavior, QARCommandModeUndefined);
  volumeToDefeatureAgent_->AcceptOnNotify(panelSender, QARPrtVolumeDefeaturingNotification::ClassName());
  clearSelectionAgent_ = new QARDialogAgent("ClearSelObjectToDefeature", kDialogAgentBehavior, QARCommandModeUndefined);
  clearSelectionAgent_->AcceptOnNotify(nullptr, QARPrtRemoveClearNotification::ClassName());
  volumeSupportAgent_ = new QARFeatureImportAgent("VolumeSupport", nullptr, kVolumeBehavior);
  volumeSupportAgent_->SetOrderedElementType(QARIMfTriDimResult::ClassName());
  volumeSupportAgent_->SetFilter(Filter(&C::FilterVolume));
  if (GetMode() != 0) AddCSOClient(volumeSupportAgent_);
  for (QARDialogAgent* agent :
       {volumeToDefeatureAgent_, static_cast<QARDialogAgent*>(volumeSupportAgent_), clearSelectionAgent_})
    initial->AddDialogAgent(agent);
  // This state is current while the volume field has the focus. It does not hold filterEditAgent_,
  // which belongs to the initial state alone.
  QARDialogState* support = AddPanelState("SupportVolume");
  for (QARDialogAgent* agent : {volumeToDefeatureAgent_, static_cast<QARDialogAgent*>(volumeSupportAgent_),
                                panelInteractionAgent_, clearSelectionAgent_})
    support->AddDialogAgent(agent);
  support->SetEnterAction(Action(&C::EnterSupportVolume));
  support->SetLeaveAction(Action(&C::LeaveSupportVolume));
  // A panel request made here must lead back to the initial state, because only there can the
  // filter edit it may have started be picked up.
  AddTransition(support, initial, IsOutputSetCondition(panelInteractionAgent_), Action(&C::PanelInteractionAction));
  AddTransition(initial, support, IsOutputSetCondition(volumeSupportAgent_), Action(&C::SelectVolumeAction));
  AddTransition(initial, support, IsOutputSetCondition(volumeToDefeatureAgent_), Action(&C::VolumeToDefeatureAction));
  AddTransition(support, support, IsOutputSetCondition(volumeSupportAgent_), Action(&C::SelectVolumeAction));
  AddTransition(support, support, IsOutputSetCondition(clearSelectionAgent_), Action(&C::ClearVolumeAction));
  AddTransition(initial, support, IsOutputSetCondition(clearSelectionAgent_), Action(&C::ClearVolumeAction));
}

// ---------------------------------------------------------------------------------------------
// Activation around a filter's edit
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyDefeaturingCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  if (filterEditRunning_) filterEditRunning_ = false;
  // All three are set only when this activation follows a filter's edit; an ordinary activation
  // skips the block.
  if (filterCommand_ && currentFilter_ && feature_) {
    // The edit has ended: a filter added for it stays only when the user confirmed it.
    if (!filterCommand_->ExitedWithOK() && newFilter_) {
      // The position is read before the removal, since the filter can no longer be found in the
      // feature afterwards, and the journal entry needs it.
      const int position = FilterPosition(feature_, currentFilter_);
      if (SUCCEEDED(feature_->RemoveFilter(currentFilter_)))
        JournalDefeaturingEntry(feature_, "RemoveFilterAt",
                                [position](QARICallTrac2* entry) { entry->SetIntegerArgument(1, position); });
    }
    // FilterEditAction refuses to start while filterCommand_ is set, so clearing it here is what
    // allows the next edit.
    currentFilter_ = QARIPrtDefeaturingFilter_var();
    filterCommand_ = nullptr;
    newFilter_ = false;
    RefreshFilterList();
  }
  if (vidDialog_) vidDialog_->SetVisibleFlag(1);
  if (panel_) panel_->SetVisibility(QARDlgShow);
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyDefeaturingCmd::Desactivate(QARCommand* cmd, QARNotification* notification) {
  if (vidDialog_) vidDialog_->SetVisibleFlag(0);
  if (panel_) panel_->SetVisibility(QARDlgHide);
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

bool QARPrtModifyDefeaturingCmd::OkAction(void* data) { return QARPrtModifyCmd::OkAction(data); }

bool QARPrtModifyDefeaturingCmd::CancelAction(void* data) { return QARPrtModifyCmd::CancelAction(data); }

// Apply and preview share one path.
bool QARPrtModifyDefeaturingCmd::ApplyAction(void* data) { return InternalPreviewAction(data); }

bool QARPrtModifyDefeaturingCmd::InternalPreviewAction(void* data) {
  return QARPrtModifyCmd::InternalPreviewAction(data);
}

bool QARPrtModifyDefeaturingCmd::UpdateOKAction(void* data) {
  // The creation is finished before the base class updates the feature, and the journal is written
  // after that update; journaling has no effect on the returned result.
  if (GetMode() != 0 && feature_) feature_->FinishCreation();
  const bool updated = QARPrtPanelCmd::UpdateOKAction(data);
  if (GetMode() != 0) JournalCurrentFeatureAfterCreation(GiveMyFeature());
  return updated;
}

void QARPrtModifyDefeaturingCmd::JournalWhatIsKept() {
  if (GetMode() != 0) JournalCurrentFeatureAfterCreation(GiveMyFeature());
}

QARStatusChangeRC QARPrtModifyDefeaturingCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  // Undo is requested only when the user really cancelled; for any other notification the cast or
  // the type test fails and the work is kept.
  if (cancel && cancel->GetType() == QARCancelCancelled) ExecuteUndoAtEnd();
  const QARStatusChangeRC result = QARPrtModifyCmd::Cancel(cmd, notification);
  // Comes after the base call, which can still ask for the feature and the panel through the
  // overridden getters.
  CleanUp();
  return result;
}

void QARPrtModifyDefeaturingCmd::CleanUp() {
  HideAndDestroyLater(panel_, QARDlgHide);
  // The agents and panels are handed over for delayed destruction rather than deleted on the spot,
  // as this can run while the command is still handling a notification.
  DestroyEachLater(filterEditAgent_, panelInteractionAgent_, clearSelectionAgent_, volumeSupportAgent_,
                   volumeToDefeatureAgent_);
  feature_ = QARIPrtDefeaturing_var();
  currentFilter_ = QARIPrtDefeaturingFilter_var();
  filterCommand_ = nullptr;
  // The pointer is nulled straight after the release, so that the destructor's call, following the
  // one in Cancel, does not release the configuration twice.
  if (configuration_) configuration_->Release();
  configuration_ = nullptr;
  geometryFactory_ = nullptr;
  if (vidDialog_) {
    vidDialog_->SetVisibleFlag(0);
    vidDialog_->RequestDelayedDestruction();
  }
  vidDialog_ = nullptr;
  widget_ = nullptr;
}
