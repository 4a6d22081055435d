// The shell definition command: its agents and panel, the state graph with its crossroads, the
// simple field actions, activation, cancel and destruction.
#include "shell/QARPrtModifyShellCom.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "shell/QARPrtCreateShellPanel.h"
#include "shell/QARPrtShellPanelVid.h"
#include "shell/QARPrtShellPanelVidWidget.h"
#include "shell/ShellRecordName.h"
#include "thickening/OffsetCommandAgents.h"
#include "thickening/PickedProducer.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyShellCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

// Used for the volume import agent when the command starts from a string argument; a command given
// a shell uses kPickAgentBehavior instead.
constexpr QARAgentBehavior kCreateVolumeBehavior = 0x800844;

}  // namespace

QARPrtModifyShellCom::QARPrtModifyShellCom(int created, QARISpecObject_var shell)
    : QARPrtModifyCmd("ModifyShell", created) {
  shell_ = shell;
  Construct(created, FeatureIsVolume(shell.get()), kPickAgentBehavior);
  // Registered after Construct, which may switch the command to the volume context that the
  // header's name and context type depend on.
  RegisterHeader(IsInPartContext() ? "ShellHeader" : "ShellVolumeHeader", GetContextType(), QARString());
}

QARPrtModifyShellCom::QARPrtModifyShellCom(QARString* argument) : QARPrtModifyCmd("ModifyShell", 1) {
  // Only the exact text "Volume" selects the volume context; a null argument or any other text
  // gives the ordinary one. No shell is set, so BuildGraph creates it.
  Construct(1, argument && *argument == "Volume", kCreateVolumeBehavior);
}

void QARPrtModifyShellCom::Construct(int created, bool volume, QARAgentBehavior volumeBehavior) {
  created_ = created;
  // Outside record mode the new layout is used without asking. In record mode the comma expression
  // first sets level 2 and then asks whether it is granted, so the order of the two calls matters.
  newLayout_ = !QARPrtRecordServices::IsInRecordMode() || (QARPrtRecordServices::SetRecordLevel(kShellRecordName, 2),
                                                           QARPrtRecordServices::IsLevelGranted(kShellRecordName, 2));
  faceAgent_ = NewFaceAgent("Face");
  multiThickFaceAgent_ = NewFaceAgent("MultiThickFace");
  dimensionAgent_ = NewDimensionAgent();
  rsurPanelAgent_ = NewPanelAgent("_RsurPanelAgent", QARPrtReference1Notification::ClassName());
  multiThickPanelAgent_ = NewPanelAgent("_MultiThickPanelAgent", QARPrtReference2Notification::ClassName());
  resetPanelAgent_ = NewPanelAgent("_ResetPanelAgent", QARPrtTrimNotification::ClassName());
  tanPropAgent_ = NewPanelAgent("_TanPropAgent", QARDlgCheckButton::GetChkBModifyNotification());
  clearFacesAgent_ = NewPanelAgent("ClearSelectFacesToRemove", QARZVNUISelectorRemoveNotification::ClassName());
  clearOtherFacesAgent_ = NewPanelAgent("ClearSelectMultiThickElts", QARZVNUISelectorRemoveNotification::ClassName());
  // In the older layout this agent stays null, which is why the graph tests it before adding the
  // row transition.
  if (newLayout_) {
    selectRowAgent_ = NewRowSelectAgent();
  }
  // The two volume agents exist only in this context and are null otherwise, so code that uses
  // them directly has to test them.
  if (volume) {
    SetCommandContext(VolumeContext);
    volumePanelAgent_ = NewPanelAgent("Volume", QARPrtObjectNotification::ClassName());
    volumeImportAgent_ = new QARFeatureImportAgent("Volume", QARIMfTriDimResult::ClassName(), volumeBehavior);
    volumeImportAgent_->SetFilter(Filter(&QARPrtModifyShellCom::FilterVolume));
  }
  // One kind of panel is created, the widget dialog or the classic one, and the other pointer
  // stays unset; the rest of the command tests each before use.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtShellPanelVid>(this, "QARPrtShellPanelVid", volume ? 4 : 0);
  } else {
    panel_ = new QARPrtCreateShellPanel(volume ? "ShellPanelVolume" : "ShellPanel", newLayout_ ? 0 : 1);
    panel_->SetFather(this);
    panel_->SetFatherCommand(this);
  }
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
}

QARPrtModifyShellCom::~QARPrtModifyShellCom() {
  EmptyISO();
  RemoveIndicators();
  ReleasePanels(panel_, vidPanel_);
  // The widget pointer is only forgotten here, after the panels have been released.
  widget_ = nullptr;
  parmCallbacks_.RemoveAll();
  ReleaseAgents(faceAgent_, multiThickFaceAgent_, dimensionAgent_, rsurPanelAgent_, multiThickPanelAgent_,
                resetPanelAgent_, volumeImportAgent_, volumePanelAgent_, clearFacesAgent_, clearOtherFacesAgent_,
                tanPropAgent_, selectRowAgent_);
  highlightedDimensions_.clear();
}

const char* QARPrtModifyShellCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyShellCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

// The result is null when the widget dialog is in use.
QARDlgDialog* QARPrtModifyShellCom::GiveMyPanel() { return panel_; }

bool QARPrtModifyShellCom::FilterVolume(QARDialogAgent* agent, void*) {
  auto* import = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = import ? import->GetValue() : nullptr;
  QARBaseUnknown* leaf = path ? path->FindElement(QARIMfTriDimResult::ClassId()) : nullptr;
  if (FeatureIsVolume(leaf)) return true;
  // A refused pick is also cleared from the agent, so that it does not stay behind as the agent's
  // value.
  agent->InitializeAcquisition();
  return false;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyShellCom::BuildGraph() {
  try {
    if (created_ == 1) ManageInWorkObjectWarning(this, GetContextType());
    // A new command without a shell creates one; in every other case an existing shell is told
    // that its definition starts.
    if (created_ == 1 && !shell_) {
      CreateShellFeature(shell_);
    } else if (QARIPrtShell_var prt{shell_}) {
      prt->StartDefinition();
    }
    if (shell_ && panel_) panel_->SetFeature(shell_);
    if (shell_ && vidPanel_) vidPanel_->SetFeature(shell_);
    // The look of an edited shell is kept before any highlighting, since Cancel may have to
    // restore it.
    if (shell_ && created_ == 0) RecordGraphicProperties(shell_);
    QARPrtModifyCmd::BuildGraph();
    MakeStatesAndTransitions();
    CheckFaceLists();
    // The panel's field notification starts the command in the faces to remove.
    rsurPanelAgent_->Accept();
    if (panel_) panel_->ShowPanel();
    if (vidPanel_) StartWidgetPanel();
    // The last argument is the lock: a support that may be changed gives 0 and leaves the field
    // open, a refusal gives 1.
    if (IsInVolumeContext() && created_ == 0) ShowSupport(InputOf(), SUCCEEDED(CanChangeSupportVolume()) ? 0 : 1);
    ColorShellFaces(1);
    if (widget_) widget_->SetFocusInMainParameterEditor(1);
  } catch (QARError* error) {
    ManageError(error);
  }
  // When creation failed there is nothing to define, so the initial state gets an unconditional
  // way to cancel.
  if (!shell_) AddTransition(GetInitialPanelState("InitialState"), GetCancelState());
}

void QARPrtModifyShellCom::MakeStatesAndTransitions() {
  using C = QARPrtModifyShellCom;
  QARDialogState* initial = GetInitialPanelState("InitialState");
  // The panel's field notification, given before the first state, is what leaves it.
  initial->AddDialogAgent(rsurPanelAgent_);
  intermediateState_ = AddStateWithAgents(
      this, "IntermediateState",
      {rsurPanelAgent_, multiThickPanelAgent_, resetPanelAgent_, dimensionAgent_, volumePanelAgent_});
  secondState_ = AddStateWithAgents(this, "SecondState",
                                    {faceAgent_, multiThickPanelAgent_, resetPanelAgent_, dimensionAgent_,
                                     clearFacesAgent_, tanPropAgent_, volumePanelAgent_});
  thirdState_ = AddStateWithAgents(this, "ThirdState",
                                   {multiThickFaceAgent_, rsurPanelAgent_, resetPanelAgent_, dimensionAgent_,
                                    clearOtherFacesAgent_, selectRowAgent_, tanPropAgent_, volumePanelAgent_});
  if (IsInVolumeContext())
    supportState_ =
        AddStateWithAgents(this, "SupportVolume", {rsurPanelAgent_, multiThickPanelAgent_, volumeImportAgent_});
  intermediateState_->SetEnterAction(Action(&C::EnterIntermediateState));

  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // A field is left when another field was activated while it stays valued.
  auto another = [&](QARDialogAgent* first, QARDialogAgent* second) {
    QARDialogCondition* other = valued(first);
    // The second agent may be null, as volumePanelAgent_ is outside the volume context; the
    // condition then rests on the first alone.
    if (second) other = OrCondition(other, valued(second));
    return other;
  };
  // A preselection is taken over only on creation; editing an existing shell passes without an
  // action.
  AddTransition(initial, intermediateState_, nullptr, created_ ? Action(&C::TakePreselectionAction) : nullptr);
  AddTransition(intermediateState_, secondState_, valued(rsurPanelAgent_));
  AddTransition(secondState_, secondState_, valued(tanPropAgent_), Action(&C::RefreshHighlight));
  // A pick goes back to the crossroads, whose enter action finds the field's panel agent still
  // valued and leads into the same field for the next pick.
  AddTransition(secondState_, intermediateState_, valued(faceAgent_), Action(&C::PickFaceToRemove));
  AddTransition(secondState_, secondState_, valued(clearFacesAgent_), Action(&C::ClearFacesToRemoveAction));
  AddTransition(intermediateState_, thirdState_, valued(multiThickPanelAgent_));
  AddTransition(thirdState_, intermediateState_, valued(multiThickFaceAgent_), Action(&C::PickOtherThicknessFace));
  AddTransition(thirdState_, thirdState_, valued(tanPropAgent_), Action(&C::RefreshHighlight));
  AddTransition(thirdState_, thirdState_, valued(clearOtherFacesAgent_), Action(&C::ClearOtherThicknessFacesAction));
  if (selectRowAgent_)
    AddTransition(thirdState_, thirdState_, valued(selectRowAgent_), Action(&C::SelectOtherThicknessRowsAction));
  if (supportState_) {
    AddTransition(intermediateState_, supportState_, valued(volumePanelAgent_), Action(&C::TakeSupportVolume));
    // The condition itself takes the volume, so the state is left for the faces to remove only
    // when that succeeds.
    AddTransition(supportState_, secondState_, Condition(&C::TakeSupportVolume), Action(&C::LeaveSupportVolume));
  }
  // Both agents have to be valued: the field's own from its activation and the other one from the
  // user's switch. The action then clears the old field so that the crossroads finds the new one.
  AddTransition(secondState_, intermediateState_,
                AndCondition(valued(rsurPanelAgent_), another(multiThickPanelAgent_, volumePanelAgent_)),
                Action(&C::LeaveFacesToRemove));
  AddTransition(thirdState_, intermediateState_,
                AndCondition(valued(multiThickPanelAgent_), another(rsurPanelAgent_, volumePanelAgent_)),
                Action(&C::LeaveOtherThicknessFaces));
  if (supportState_)
    AddTransition(supportState_, intermediateState_,
                  AndCondition(valued(volumePanelAgent_), another(rsurPanelAgent_, multiThickPanelAgent_)),
                  Action(&C::LeaveSupportVolume));
  // These loops return to the state they start from, so resetting or picking a dimension does not
  // change the field. The support state is left out because it does not hold these agents.
  for (QARDialogState* state : {intermediateState_, secondState_, thirdState_})
    AddTransition(state, state, valued(resetPanelAgent_), Action(&C::ResetPanelAction));
  for (QARDialogState* state : {intermediateState_, secondState_, thirdState_})
    AddTransition(state, state, valued(dimensionAgent_), Action(&C::SelectDimensionAction));
}

// The crossroads passes on to the field whose agent is still valued.
bool QARPrtModifyShellCom::EnterIntermediateState(void*) {
  // The order is a priority: the first valued agent wins and the loop stops. A field being left
  // must therefore clear its own agent, or it could be chosen again before the newly activated
  // one.
  for (QARDialogAgent* agent : {rsurPanelAgent_, multiThickPanelAgent_, volumePanelAgent_})
    if (agent && agent->IsOutputSet()) {
      agent->Accept(agent->GetCurrentNotification());
      break;
    }
  return true;
}

bool QARPrtModifyShellCom::LeaveFacesToRemove(void*) {
  // This agent comes first at the crossroads; left valued, it would lead straight back to the
  // faces to remove.
  rsurPanelAgent_->InitializeAcquisition();
  faceAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyShellCom::LeaveOtherThicknessFaces(void*) {
  // Left valued, this agent would win over the support field, which the crossroads asks last.
  multiThickPanelAgent_->InitializeAcquisition();
  multiThickFaceAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyShellCom::LeaveSupportVolume(void*) {
  if (volumePanelAgent_) volumePanelAgent_->InitializeAcquisition();
  if (volumeImportAgent_) volumeImportAgent_->InitializeAcquisition();
  // Work goes on in the faces to remove, and the second state can be left for another field only
  // while this agent is valued.
  rsurPanelAgent_->Accept();
  return true;
}

bool QARPrtModifyShellCom::RefreshHighlight(void*) {
  // The old colouring is taken off before the faces are coloured anew, so faces that no longer
  // belong do not stay highlighted.
  ColorShellFaces(0);
  ColorShellFaces(1);
  tanPropAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyShellCom::ResetPanelAction(void*) {
  resetPanelAgent_->InitializeAcquisition();
  // The indicators are removed only when the reset reports true; the agent is cleared in either
  // case, ready for the next request.
  if (ResetIgnoredFacesState()) RemoveIndicators();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Activation and cancel
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyShellCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // Old picks and requests are dropped on activation. The panel agents of the two face fields are
  // not in the list, so the field the user was in is still known. The casts give the braced list a
  // single element type.
  for (QARDialogAgent* agent :
       {resetPanelAgent_, static_cast<QARDialogAgent*>(faceAgent_), static_cast<QARDialogAgent*>(multiThickFaceAgent_),
        static_cast<QARDialogAgent*>(dimensionAgent_), static_cast<QARDialogAgent*>(volumeImportAgent_),
        volumePanelAgent_})
    if (agent) agent->InitializeAcquisition();
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyShellCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // What needs the shell, from colouring to error state and graphic properties, is handled before
  // shell_ is cleared near the end.
  ColorShellFaces(0);
  ForgetHighlightedDimensions();
  // An error the feature was left with is forgotten; a feature without one keeps its update.
  if (QARIUpdateError_var update{shell_}; update && update->IsInError()) update->ResetUpdateError();
  EmptyISO();
  RemoveIndicators();
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  // Only an edited shell in the volume context gets its recorded look back, and not when the
  // cancel type is 2; a notification that is no state cancel counts as a reason to restore.
  if (created_ == 0 && IsInVolumeContext() && (!cancel || cancel->GetType() != 2)) RestoreGraphicProperties(shell_);
  ManageParmCallbacks(0);
  const QARStatusChangeRC result = QARPrtModifyCmd::Cancel(cmd, notification);
  // The shell is let go only after the base class has cancelled. The null feature then makes the
  // classic panel withdraw its callbacks and drop its temporary thicknesses.
  shell_ = nullptr;
  if (panel_) panel_->SetFeature(QARISpecObject_var());
  if (vidPanel_) vidPanel_->SetFeature(QARISpecObject_var());
  return result;
}
