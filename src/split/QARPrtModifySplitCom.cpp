// The split definition command: its three constructions, its agents and panel, the state graph of
// the split and of the partition, activation, cancel, OK and destruction.
#include "split/QARPrtModifySplitCom.h"

#include <string>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtCreateCom.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "split/QARPrtSplitPanel.h"
#include "split/QARPrtSplitPanelVid.h"
#include "split/QARPrtSplitPanelVidWidget.h"
#include "split/SideArrowsOfCommand.h"
#include "split/SplitElementFaces.h"
#include "surfacepanel/SelectorIndicatorsWhileActive.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifySplitCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kPartitionPanelMode = 6;

// Value agents carry what the panel's options and selectors announce; they take no picks in the
// view, hence no behavior.
QARDialogAgent* NewValueAgent(const char* name) {
  return new QARDialogAgent(name, QARAgentBhvNone, QARCommandModeUndefined);
}

// A listed volume (a featurized face of its solid) resolves while its cells exist.
bool IsResolved(const QARISpecObject_var& volume) {
  // A volume without a B-rep interface also counts as unresolved, and RemoveUnresolvedVolumes then
  // takes it out of the feature.
  const QARIMfBRep_var brep(volume);
  return brep && SUCCEEDED(brep->IsAvailable());
}

bool IsPartitionType(int type) { return type == QARSplitNewPartition || type == QARSplitPartition; }

}  // namespace

QARPrtModifySplitCom::QARPrtModifySplitCom(QARISplit_var feature, QARCommandMode mode, int editing)
    : QARPrtModifyCmd("ModifySplit", 0, mode, nullptr, nullptr, "SplitHeader") {
  feature_ = feature;
  int type = 0;
  QARListValQARISpecObject_var volumes;
  // A feature without this interface keeps type 0 and an empty volume list, and so gets the plain
  // split.
  if (const QARIPrtSplit_var prt{feature_}) {
    prt->GetSplitType(type);
    prt->GetVolumes(volumes);
    context_ = prt->GetContext();
  }
  panelMode_ = type;
  // Listed volumes are enough to make it a partition whatever the type says: a feature with two
  // volumes opens with the volume selector even if its type is neither partition type.
  Construct(IsPartitionType(type) || volumes.Size() > 0, true);
  editing_ = editing;
}

QARPrtModifySplitCom::QARPrtModifySplitCom(QARString* context, QARCommandMode mode)
    : QARPrtModifyCmd("ModifySplit", 1, mode) {
  // A null context reads as an empty text, which matches none of the names below.
  const std::string text = context ? context->str() : std::string();
  hybrid_ = text == "HYBRID" ? 1 : 0;
  if (hybrid_) {
    const QARIPrtPart_var part(GetPart());
    const QARISpecObject_var tool = part ? part->GetCurrentTool() : QARISpecObject_var();
    // A tool that is both kinds counts as a MechanicalTool, so context_ is set only for a
    // HybridBody that is not one.
    if (tool && !tool->IsSubTypeOf("MechanicalTool") && tool->IsSubTypeOf("HybridBody")) context_ = 4;
  }
  // With "PART" and prt_split_disconnect at 0 this gives a plain split with the extrapolation
  // option. With the setting on it gives a partition, where Construct ignores the extrapolation
  // argument.
  Construct(text == "MANIFOLD" || prt_split_disconnect != 0 || hybrid_ != 0, text == "PART");
}

QARPrtModifySplitCom::QARPrtModifySplitCom(QARCommandMode mode) : QARPrtModifyCmd("ModifySplit", 1, mode) {
  // Extrapolation is always asked for, but Construct heeds it only when prt_split_disconnect is 0.
  Construct(prt_split_disconnect != 0, true);
}

// Shared by the three constructors. Agents that the chosen kind does not need stay null, and the
// graph code relies on that to tell a plain split from a partition.
void QARPrtModifySplitCom::Construct(bool partition, bool extrapolation) {
  partition_ = partition;
  biDimAgent_ = new QARFeatureImportAgent("_pAcqBiDim");
  surfaceAgent_ = new QARFeatureImportAgent("_pAcqSurf");
  if (partition_) {
    volumeAgent_ = new QARFeatureImportAgent("_pAcqDisconnect");
    panelSurfaceAgent_ = NewValueAgent("_pPanelSurfaceAgent");
    panelVolumeAgent_ = NewValueAgent("_pPanelVolumeAgent");
    checkAgent_ = NewValueAgent("_pPanelCheckAgent");
    limitAgent_ = NewValueAgent("_pPanelExtrapolationLimitAgent");
    autoPartitioningAgent_ = NewValueAgent("_pPanelAutoPartitioningAgent");
    // This replaces the mode taken from the feature's type, and must be done before the panel is
    // made below, since either panel takes the mode at construction.
    panelMode_ = kPartitionPanelMode;
  } else if (extrapolation) {
    extrapolationAgent_ = NewValueAgent("_pPanelExtrapolationAgent");
  }
  // Exactly one of the two panels is made; the other pointer stays null, and later code tests it
  // to know which interface is in use.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtSplitPanelVid>(this, panelMode_);
  } else {
    panel_ = new QARPrtSplitPanel("SplitPanel", panelMode_);
    panel_->SetFather(this);
  }
  // The widget's handlers send these to the command itself; the classic panel sends them.
  QARCommand* valueSender = panel_;
  if (limitAgent_) {
    limitAgent_->AcceptOnNotify(valueSender, QARPrtCheckExtrapolationLimitNotif::ClassName());
    limitAgent_->SetRepeatMode(1);
  }
  if (extrapolationAgent_) {
    extrapolationAgent_->AcceptOnNotify(valueSender, QARPrtCheckExtrapolationNotif::ClassName());
    extrapolationAgent_->SetRepeatMode(1);
  }
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
}

// Highlights and the ISO display go first, while the feature is still held. The panel and agents
// are handed over for later destruction rather than deleted on the spot; agents this kind of split
// never made are passed as null.
QARPrtModifySplitCom::~QARPrtModifySplitCom() {
  EmptyHighlight();
  EmptyISO();
  HideAndDestroyLater(arrows_, 0, 0);
  HideAndDestroyLater(panel_, QARDlgHide);
  feature_ = nullptr;
  DestroyEachLater(biDimAgent_, surfaceAgent_, volumeAgent_, axisRevAgent_, closeCancelAgent_, okAgent_,
                   panelSurfaceAgent_, panelVolumeAgent_, extrapolationAgent_, limitAgent_, checkAgent_,
                   autoPartitioningAgent_);
  CloseWidgetDialogLater(vidPanel_);
  // The widget was obtained by showing the dialog, so it is only forgotten here and the dialog's
  // closing takes care of the rest.
  widget_ = nullptr;
}

const char* QARPrtModifySplitCom::GetResourceFilename(int index) const {
  // Index 1 asks the base for its index 0, so the command's own resources come before the
  // inherited ones.
  return index <= 0 ? "QARPrtModifySplitCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

// Null when the command runs with the other panel, as GiveMyVidPanel is in the classic case.
QARDlgDialog* QARPrtModifySplitCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifySplitCom::GiveMyVidPanel() { return vidPanel_; }

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifySplitCom::BuildGraph() {
  try {
    if (editing_ == 0) ManageInWorkObjectWarning(this, context_);
    // The conditions run in order: a feature is created only for a new split that has none, and
    // the partition type is written only when that creation succeeded. This comes before the
    // panels, which show the feature.
    if (!feature_ && editing_ == 0 && SUCCEEDED(CreateSplit(feature_)) && partition_)
      WriteSplitType(QARSplitNewPartition);
    QARPrtModifyCmd::BuildGraph();
    if (vidPanel_) {
      widget_ = ShowWithOkCancelForFeature<QARPrtSplitPanelVidWidget>(vidPanel_, QARISpecObject_var(feature_.get()));
      AddEventHandlers();
      UpdateVidPanel();
    } else if (panel_) {
      panel_->SetFatherCommand(this);
      panel_->Build();
      panel_->SetFeature(feature_);
      panel_->SetVisibility(QARDlgShow);
    }
    if (editing_ == 1) {
      // Without a configuration the limit control stays as the panel made it.
      if (HasConfiguration()) {
        // Only a partition cut by a single planar face counts as planar here.
        const bool planar =
            IsPartitionType(SplitType()) && feature_ && IsSinglePlanarFace(feature_->GetSplittingElement());
        // The limit control needs level 25 or more and a cutter that is not planar in that sense.
        // At level 25 a plain split enables it, while a partition cut by one planar face disables
        // it.
        SetSensitivityPropagationLimit(SplitLevel() >= 25 && !planar);
      }
    }
    // The volume agent is null for a plain split, hence the test; the other two exist in both
    // kinds.
    for (QARFeatureImportAgent* agent : {volumeAgent_, biDimAgent_, surfaceAgent_}) {
      if (!agent) continue;
      agent->SetBehavior(kSelectionAgentBehavior);
      AddCSOClient(agent);
    }
    if (volumeAgent_) volumeAgent_->SetElementType(QARIRSur::ClassName());
    // A picked face is taken as the face; a plane of the wireframe cuts as a surface does.
    biDimAgent_->SetOrderedElementType(QARIRSur::ClassName());
    biDimAgent_->AddOrderedElementType(QARIMfBiDimResult::ClassName());
    biDimAgent_->AddOrderedElementType(QARPlane::ClassName());
    surfaceAgent_->SetElementType(QARSurface::ClassName());
    // Null when the command runs with the widget, whose handlers address the command itself.
    QARCommand* panelSender = panel_;
    if (panelVolumeAgent_) panelVolumeAgent_->AcceptOnNotify(panelSender, QARPrtSplitVolumeNotification::ClassName());
    if (panelSurfaceAgent_)
      panelSurfaceAgent_->AcceptOnNotify(panelSender, QARPrtSplitSurfaceNotification::ClassName());
    if (checkAgent_) {
      checkAgent_->AcceptOnNotify(panelSender, QARPrtSplitTypeNotification::ClassName());
      checkAgent_->SetRepeatMode(1);
    }
    if (autoPartitioningAgent_)
      autoPartitioningAgent_->AcceptOnNotify(panelSender, QARPrtAutoPartitioningNotification::ClassName());
    axisRevAgent_ = new QARDialogAgent("AxisRev", kDialogAgentBehavior, QARCommandModeUndefined);
    axisRevAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
    arrows_ = MakeSideArrowsOf(this);
    // OK and Cancel of the classic panel are the panel command's own; these stay for the graph.
    closeCancelAgent_ = new QARDialogAgent("CloseCancel", kDialogAgentBehavior, QARCommandModeUndefined);
    okAgent_ = new QARDialogAgent("OKAgent", kDialogAgentBehavior, QARCommandModeUndefined);
    // Every agent has to exist by now, since the states add them and the transitions test them.
    MakeStatesAndTransitions();
    ShowStartValues();
    // Kept inside the try, so an error thrown while volumes are removed is reported like one from
    // building the graph.
    if (feature_) RemoveUnresolvedVolumes();
  } catch (QARError* error) {
    ManageError(error);
    // Without a feature there is nothing to define, so the initial state gets a transition with no
    // condition straight to the cancel state. With a feature, the graph built so far is kept.
    if (!feature_) AddTransition(GetInitialPanelState("InitialState"), GetCancelState());
  }
  // These last steps run after a caught error as well.
  UpdateManipAndVisualization(0);
  // Cancel sets this first value back to 255.
  SetTemporaryOpacityProperty(1, 30);
  SetTemporaryOpacityProperty(0, 255);
}

void QARPrtModifySplitCom::MakeStatesAndTransitions() {
  using C = QARPrtModifySplitCom;
  // A transition guarded by this fires once its agent has received a value, from a pick or from a
  // notification.
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // A partition starts by picking volumes and reaches InitialState, where the cutter is picked,
  // through the panel. A plain split has InitialState alone and starts there.
  QARDialogState* volumeState = partition_ ? GetInitialPanelState("VolumeState") : nullptr;
  QARDialogState* initial = partition_ ? AddPanelState("InitialState") : GetInitialPanelState("InitialState");
  if (volumeState)
    for (QARDialogAgent* agent :
         {static_cast<QARDialogAgent*>(volumeAgent_), closeCancelAgent_, okAgent_, panelVolumeAgent_,
          panelSurfaceAgent_, checkAgent_, autoPartitioningAgent_, limitAgent_})
      volumeState->AddDialogAgent(agent);
  // The null test is needed here because the two kinds of split make different agents: a plain
  // split has no panel or check agents, a partition no extrapolation agent.
  for (QARDialogAgent* agent : {panelVolumeAgent_, panelSurfaceAgent_, static_cast<QARDialogAgent*>(biDimAgent_),
                                static_cast<QARDialogAgent*>(surfaceAgent_), axisRevAgent_, closeCancelAgent_, okAgent_,
                                extrapolationAgent_, limitAgent_, checkAgent_})
    if (agent) initial->AddDialogAgent(agent);
  if (autoPartitioningAgent_) initial->AddDialogAgent(autoPartitioningAgent_);

  // Going back to the same state keeps the command ready for another pick, so the cutter can be
  // chosen again before OK.
  AddTransition(initial, initial, valued(biDimAgent_), Action(&C::ActSelBiDim));
  AddTransition(initial, initial, valued(surfaceAgent_), Action(&C::ActSelSurf));
  AddTransition(initial, initial, valued(axisRevAgent_), Action(&C::ActChangeDirection));
  // A null target ends the command. OK ends it with no action of its own, while cancel runs
  // ExecuteUndo on the way out.
  AddTransition(initial, nullptr, valued(okAgent_));
  AddTransition(initial, nullptr, valued(closeCancelAgent_), Action(&C::ExecuteUndo));
  if (extrapolationAgent_)
    AddTransition(initial, initial, valued(extrapolationAgent_), Action(&C::ActModifyPropagation));
  if (limitAgent_) AddTransition(initial, initial, valued(limitAgent_), Action(&C::ActModifyPropagationLimit));
  // From here on there are only partition transitions, so the value agents used below need no null
  // test.
  if (!volumeState) return;
  AddTransition(volumeState, volumeState, valued(checkAgent_), Action(&C::ActCheckType));
  AddTransition(initial, initial, valued(checkAgent_), Action(&C::ActCheckType));
  AddTransition(volumeState, volumeState, valued(volumeAgent_), Action(&C::ActSelVolume));
  AddTransition(volumeState, volumeState, valued(limitAgent_), Action(&C::ActModifyPropagationLimit));
  // These two transitions are the only way between the states: activating the surface selector
  // leads to InitialState, activating the volume selector leads back.
  AddTransition(volumeState, initial, valued(panelSurfaceAgent_), Action(&C::SelSplitSurface));
  AddTransition(initial, volumeState, valued(panelVolumeAgent_), Action(&C::SelSplitVolume));
  AddTransition(volumeState, volumeState, valued(axisRevAgent_), Action(&C::ActChangeDirection));
  AddTransition(volumeState, nullptr, valued(okAgent_));
  AddTransition(volumeState, nullptr, valued(closeCancelAgent_), Action(&C::ExecuteUndo));
  AddTransition(volumeState, volumeState, valued(autoPartitioningAgent_), Action(&C::ActChangeAutoMode));
  AddTransition(initial, initial, valued(autoPartitioningAgent_), Action(&C::ActChangeAutoMode));
}

// The focus, the limit and the two options as the feature holds them.
void QARPrtModifySplitCom::ShowStartValues() {
  const int autoMode = IntegerAttribute("AutoPartitioningMode");
  if (panel_) {
    // The focus matches the state the graph starts in: volumes for a partition, the cutting
    // surface for a plain split.
    if (partition_) {
      panel_->DeactivateSurfaceSelector();
      panel_->ActivateVolumeSelector();
    } else {
      panel_->ActivateSurfaceSelector();
    }
    // Stays 0 when there is no split to ask.
    int limit = 0;
    if (const QARIPrtSplit_var prt{feature_}) prt->GetLimitType(limit);
    panel_->SetLimitType(limit);
    const QARISpecObject_var spec(feature_.get());
    // The creation option can be used only when the feature carries the attribute; otherwise it is
    // shown disabled and off, without reading a value.
    const bool forced = spec && spec->HasAttribute("ForceCreation");
    panel_->SetCreationActivationSensitivity(forced);
    panel_->SetCreationActivationState(forced ? IntegerAttribute("ForceCreation") : 0);
    panel_->SetAutoPartitioningState(autoMode);
    panel_->UpdateAutoPartitioningSensitivity();
  }
  if (widget_) widget_->SetAutoPartitioningButton(autoMode);
}

// Volumes whose result is gone leave the feature, and the user is told once how many left.
void QARPrtModifySplitCom::RemoveUnresolvedVolumes() {
  const QARIPrtSplit_var prt(feature_);
  if (!prt) return;
  QARListValQARISpecObject_var volumes;
  prt->GetVolumes(volumes);
  int count = 0;
  // Runs from the last volume to the first, so a removal does not move those still to be visited.
  // With volumes 2 and 4 of four unresolved, 4 leaves first, then 2, and the count ends at 2.
  for (int i = volumes.Size(); i >= 1; --i) {
    if (IsResolved(volumes[i])) continue;
    ++count;
    // Displayed before the removal, while the volume is still listed in the feature.
    AddUnresolvedInISO(volumes[i]);
    RemoveVolume(volumes[i]);
  }
  // No message appears when every volume resolved.
  if (count == 0) return;
  auto* error = new QARPrtSplitInputError(0x20006, "PrtSplitInp6", "QARPrtErrorMsg");
  // The count is passed as text, to be the message's first parameter.
  const QARUnicodeString parameter(std::to_string(count).c_str());
  error->SetNLSParameters(1, &parameter);
  ManageError(error);
}

// ---------------------------------------------------------------------------------------------
// Activation, cancel, OK
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifySplitCom::Activate(QARCommand* cmd, QARNotification* notification) {
  return ActivateShowingIndicators(*this, widget_, cmd, notification, prt_Remove_Flags == 0);
}

QARStatusChangeRC QARPrtModifySplitCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return DesactivateHidingIndicators(*this, widget_, cmd, notification);
}

QARStatusChangeRC QARPrtModifySplitCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  EmptyISO();
  RemoveIndicators();
  // An update error left by the last attempt is reset, so the cancelled feature does not stay
  // marked in error.
  if (QARIUpdateError_var update{feature_}; update && update->IsInError()) update->ResetUpdateError();
  if (panel_) panel_->SetVisibility(QARDlgHide);
  // The cast gives null for a null notification or one of another class, and no undo is then asked
  // for. Only a state cancel of type 1 asks for the undo at the end.
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  SetTemporaryOpacityProperty(1, 255);
  // The base runs last, after the display and the panel have been put away.
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

// A split is accepted only with something to cut with, as its panels' OK says; an OK reached
// otherwise is refused with its reason, the command staying open.
bool QARPrtModifySplitCom::OkAction(void* data) {
  // The check needs a feature, as HasSomethingToCutWith uses it without a test; without one the
  // base decides alone.
  if (feature_ && !HasSomethingToCutWith()) {
    ManageError(new QARPrtSplitInputError(0x20000, "PrtSplitNoCutter", "QARPrtErrorMsg"));
    return false;
  }
  return QARPrtModifyCmd::OkAction(data);
}

bool QARPrtModifySplitCom::HasSomethingToCutWith() const {
  if (feature_->GetSplittingElement()) return true;
  // A partition may do without a cutter only in auto partitioning mode 1 and with at least one
  // volume: mode 1 with one volume is accepted, mode 1 with none is refused.
  return partition_ && IntegerAttribute("AutoPartitioningMode") == 1 && Volumes().Size() > 0;
}

// A partition's new faces become the current selection once it is built.
bool QARPrtModifySplitCom::UpdateOKAction(void* data) {
  // The result is kept and returned on every path below, so changing the selection never alters
  // whether the OK succeeded.
  const bool kept = QARPrtPanelCmd::UpdateOKAction(data);
  // Only QARSplitPartition goes further; a feature still typed QARSplitNewPartition returns here
  // with the selection unchanged.
  if (SplitType() != QARSplitPartition) return kept;
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // Without a kernel the partition's faces are those of the body it cuts, reached through it.
  const QARIShapeInOutAccess_var inOut(feature_);
  // The result body is preferred and the input body is used only when there is no result.
  QARBody_var body = inOut ? inOut->GetResultBody() : QARBody_var();
  if (!body && inOut) body = inOut->GetInputBody();
  if (!editor || !editor->GetCSO() || !body) return kept;
  // Emptied only once editor, selection and body are all known to exist, so an early return leaves
  // the user's selection alone.
  editor->GetCSO()->Empty();
  for (const QARHandle<QARFace>& face : body->GetFaces()) {
    const QARIBRepAccess_var access = QARBRepDecode(feature_->GetImpl(), face.get(), body.get());
    // A face that cannot be decoded in the feature is left out and the others are still selected.
    if (!access) continue;
    // Each face needs its own copy of the root path, because the path is extended in place below.
    // Adopt takes over the reference that Clone returns, so it is released with the handle.
    QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(editor->GetRootPath().Clone());
    // The order gives the path its nesting: root, then the split feature, then the face.
    path->AddChildElement(feature_->GetImpl());
    path->AddChildElement(access.get());
    editor->GetCSO()->AddElement(path.get());
  }
  return kept;
}
