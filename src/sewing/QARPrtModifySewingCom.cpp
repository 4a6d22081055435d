// The sew-surface definition command: its two constructions, the creation of its feature, its
// default deviation, its agents and panel, the state graph of each context, activation, cancel and
// destruction.
#include "sewing/QARPrtModifySewingCom.h"

#include <string>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/panels/LastingChange.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnindicators.h"
#include "sewing/QARPrtSewSurfacePanelVid.h"
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"
#include "sewing/QARPrtSewingAuto.h"
#include "sewing/QARPrtSewingPanel.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "split/SideArrowsOfCommand.h"
#include "surfacepanel/SelectorIndicatorsWhileActive.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifySewingCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kBiDimBehavior = 0x800850;
constexpr QARAgentBehavior kFaceBehavior = 0x800844;
constexpr QARAgentBehavior kModeBehavior = 64;

// Contexts 1 and 4 are those with a support besides the surface to sew; any other value, 0
// included, is treated as the part context. A feature without the QARIPrtSewing interface gives 0.
int ContextOf(QARISewing* feature) {
  const QARIPrtSewing_var prt(feature);
  return prt ? prt->GetSewingType() : 0;
}

const char* HeaderOf(int context) {
  if (context == 1) return "SewingSurfaceHeader";
  if (context == 4) return "SewingVolumeHeader";
  return "SewSurfaceHeader";
}

QARDialogAgent* NewDialogAgent(const char* name, QARAgentBehavior behavior) {
  return new QARDialogAgent(name, behavior, QARCommandModeUndefined);
}

}  // namespace

// Edition: the feature exists, so its own type decides the context, and edit_ keeps BuildGraph
// from giving the creation-only warning and preselection.
QARPrtModifySewingCom::QARPrtModifySewingCom(QARISewing* feature)
    : QARPrtModifyCmd("ModifySewing", 0, QARCommandModeExclusive, nullptr, nullptr, QARString()) {
  SetBehavior(kEmbeddedCommandBehavior);
  feature_ = feature;
  // Must come before RegisterHeader, which uses the context twice: for the header's name and as
  // its argument.
  context_ = ContextOf(feature);
  edit_ = 1;
  RegisterHeader(HeaderOf(context_), context_, QARString());
}

// Creation: feature_ stays null until BuildGraph calls CreateSewing. The text is compared exactly,
// so one that matches none of the three words keeps the default context, as a null pointer does.
QARPrtModifySewingCom::QARPrtModifySewingCom(QARString* context)
    : QARPrtModifyCmd("ModifySewing", 1, QARCommandModeExclusive, nullptr, nullptr, QARString()) {
  SetBehavior(kEmbeddedCommandBehavior);
  if (!context) return;
  const std::string& text = context->str();
  if (text == "Volume") context_ = 4;
  if (text == "SHAPE") context_ = 1;
  // The context of a hybrid creation is not known yet; CreateSewing settles it from the part's
  // current tool.
  if (text == "HYBRID") hybrid_ = 1;
}

QARPrtModifySewingCom::~QARPrtModifySewingCom() {
  EmptyISO();
  // The faces coloured and the surface shown go with the command, and so does the deviation's
  // manipulator, which only the command's editors use.
  HighlightFacesToRemove(0);
  if (QARHSO* hso = GetHSO()) hso->Empty();
  // The lambda captures its own handle to the parameter, so the change does not depend on the
  // member of a command being destroyed.
  if (deviation_ && manipulated_)
    MakeLastingChange(deviation_.get(), [deviation = deviation_] { deviation->SetManipulator(nullptr); });
  if (arrows_) arrows_->SetVisibility(0, 0);
  // Released only after the highlight has been taken away above.
  feature_ = nullptr;
  if (panel_) panel_->SetVisibility(QARDlgHide);
  // The widget was obtained from this dialog, so it is not destroyed separately: its pointer is
  // only cleared.
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
  // Agents and panel are destroyed later rather than at once, since the command may be ending
  // inside a notification that one of them is still handling. The support agents are null in the
  // part context.
  DestroyEachLater(panel_, biDimAgent_, surfaceAgent_, supportAgent_, faceAgent_, axisRevAgent_, closeCancelAgent_,
                   okAgent_, facesModeAgent_, surfaceModeAgent_, clearAgent_, propagationAgent_, deviationModeAgent_,
                   supportModeAgent_, preSelectionAgent_, arrows_);
  for (QARZVNUIRep*& indicator : errorIndicators_) DestroyLater(indicator);
  errorIndicators_.clear();
}

// The command's own file takes the first place and pushes the base's files back by one: index 1
// asks the base for 0, index 2 for 1.
const char* QARPrtModifySewingCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifySewingCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

// MakePanel creates either the classic panel or the widget dialog, so at most one of this method
// and GiveMyVidPanel returns a panel.
QARDlgDialog* QARPrtModifySewingCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifySewingCom::GiveMyVidPanel() { return vidPanel_; }

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifySewingCom::CreateSewing(QARISewing_var& feature) {
  const QARIPrtPart_var part(GetPart());
  if (!part) return E_FAIL;
  if (hybrid_) {
    const QARISpecObject_var tool = part->GetCurrentTool();
    // A hybrid tool that is not a mechanical tool leads to a volume sewing; a mechanical tool
    // leads to the part context. Any other tool, or none, leaves the context as it was.
    if (tool && !QARIMechanicalTool_var(tool) && QARMecModServices::IsAnHybridTool(tool.get())) context_ = 4;
    if (QARIMechanicalTool_var(tool)) context_ = 0;
    // BuildGraph leaves this warning out for a hybrid creation because the context it needs is
    // only known at this point.
    if (!edit_) ManageInWorkObjectWarning(this, context_);
  }
  const QARIPrtFactory_var factory(part.get());
  if (!factory) return E_FAIL;
  int kind = context_;
  QARISpecObject_var made;
  // The context chooses the factory call, and the same tests on 4 and 1 later choose the panel and
  // the graph, so a new context has to be added in all of them.
  if (context_ == 4)
    made = factory->CreateVolumeSewSurface(kind, QARISpecObject_var(), QARISpecObject_var(), 0);
  else if (context_ == 1)
    made = factory->CreateSurfacicSewSurface(kind, QARISpecObject_var(), QARISpecObject_var(), 0);
  else
    made = factory->CreateSewSurface(QARISpecObject_var(), 0);
  feature = QARISewing_var(made.get());
  // A null result and an object without the QARISewing interface both end here, before the feature
  // is passed to AddNewSewSurface.
  if (!feature) return E_FAIL;
  QARPrtSewingAuto::AddNewSewSurface(made, context_);
  return S_OK;
}

// The default maximum deviation is a tenth of the geometric factory's tolerance; a feature without
// a parameter is given one of that value.
void QARPrtModifySewingCom::SetDefaultDeviation() {
  const QARISpecObject_var spec(feature_.get());
  const QARIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  const QARGeoFactory_var geometry = container ? container->GetGeoFactory() : QARGeoFactory_var();
  // With a tolerance scale of 0.001 the deviation is 0.0001; without a geometric factory the scale
  // counts as 1 and the deviation is 0.1.
  const double deviation = 0.1 * (geometry ? geometry->GetToleranceScale() : 1.0);
  if (feature_) deviation_ = feature_->GetDeviationParm();
  // A feature that already has its parameter keeps it with its value, so editing does not reset
  // what the user entered.
  if (deviation_) return;
  const QARIQvoParmFactory_var parameters(container ? container->GetPart() : nullptr);
  if (parameters) deviation_ = parameters->CreateLength("Deviation", deviation);
  if (deviation_) deviation_->Valuate(deviation);
}

// Needs the final context_ and, for the classic panel, the feature and the deviation. The widget
// dialog is only created here; BuildGraph gives it the feature and initializes it after the base
// graph is built.
void QARPrtModifySewingCom::MakePanel() {
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtSewSurfacePanelVid>(this);
    return;
  }
  const char* name = context_ == 4 ? "SewingPanelVolume" : (context_ == 1 ? "SewingPanelSurface" : "SewingPanel");
  // The panel receives the addresses of context_ and deviation_, not copies, so it must not use
  // them beyond the command's life.
  panel_ = new QARPrtSewingPanel(name, &context_);
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
  panel_->SetFeature(feature_);
  panel_->Build(&deviation_);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifySewingCom::BuildGraph() {
  // The steps depend on each other: the feature settles the context, the context selects the
  // panel, the panel or its widget decides which notifications the agents wait for, and the states
  // are built from the agents. Moving one of them up would make it read members that are still
  // null.
  try {
    // Creation outside the hybrid case only, where the context is known from the constructor.
    if (!edit_ && !hybrid_) ManageInWorkObjectWarning(this, context_);
    if (!feature_) CreateSewing(feature_);
    QARISpecObject_var spec(feature_.get());
    // Recorded before anything can alter the look of the edited feature, so that Cancel can
    // restore it under the same conditions on context and edition.
    if ((context_ == 1 || context_ == 4) && edit_ && spec) RecordGraphicProperties(spec);
    SetDefaultDeviation();
    // A new feature starts in the automatic mode; an edited one replaces this by its own mode,
    // which is written back below together with the deviation.
    int deviationMode = QARSewingDeviationAuto;
    if (edit_ && feature_) feature_->GetDeviationMode(deviationMode);
    if (deviation_) deviationEvents_ = QARIParmEvents_var(deviation_.get());
    // The lambda holds the command's address, so the subscription must not outlive the command;
    // Cancel removes it with the id kept here.
    if (deviationEvents_ && deviationEvents_->GetDispatcher())
      deviationCallback_ =
          deviationEvents_->GetDispatcher()->AddCallback([this](QARNotification*) { DeviationChanged(); });
    MakePanel();
    // The panel already exists at this point, so GiveMyPanel or GiveMyVidPanel has something to
    // return while the base builds its part.
    QARPrtModifyCmd::BuildGraph();
    if (feature_) {
      // Attaches the parameter SetDefaultDeviation may just have created; for a feature that had
      // one, the same parameter is set again.
      feature_->SetDeviationParm(deviation_);
      feature_->SetDeviationMode(deviationMode);
    }
    if (panel_) {
      panel_->SetTolerantMode(&deviationMode);
      panel_->SetVisibility(QARDlgShow);
    }
    if (vidPanel_) {
      vidPanel_->SetFeature(spec);
      SetDeviationManipulator(deviation_);
      vidPanel_->InitializeWithOkCancel();
      vidPanel_->SetVisibleFlag(1);
      // Taken once the dialog is initialized and before CreateAgents, which tests widget_ to
      // choose senders and notification classes. The cast gives null for any other kind of widget.
      widget_ = dynamic_cast<QARPrtSewSurfacePanelVidWidget*>(vidPanel_->GetApplicativeWidget());
      UpdateVidOKButton();
      AddEventHandlers();
    }
    CreateAgents();
    // Only a creation offers these two agents to AddCSOClient; an edited feature keeps the inputs
    // it has.
    if (!edit_) {
      AddCSOClient(biDimAgent_);
      AddCSOClient(faceAgent_);
    }
    arrows_ = MakeSideArrowsOf(this);
    BuildStates();
    CheckInputs();
    RemoveErrorIndicators();
  } catch (QARError* error) {
    ManageError(error);
    // Without a feature the command has nothing to work on, so an unconditional transition takes
    // it from the initial state to the cancel state. If the feature exists, the error is reported
    // and the command stays open.
    if (!feature_) AddTransition(GetInitialPanelState("InitialState"), GetCancelState());
  }
}

// Creates the agents without wiring them: BuildStates decides which state listens to which. The
// support, support request and preselection agents exist only in contexts 1 and 4, so other code
// must test the context before using them.
void QARPrtModifySewingCom::CreateAgents() {
  using C = QARPrtModifySewingCom;
  QARCommand* panel = panel_;
  const bool support = context_ == 1 || context_ == 4;
  biDimAgent_ = new QARFeatureImportAgent("_pAcqBiDim");
  biDimAgent_->SetOrderedElementType(QARIMfBiDimResult::ClassName());
  biDimAgent_->SetBehavior(kBiDimBehavior);
  surfaceAgent_ = new QARFeatureImportAgent("_pAcqSurfAgent");
  surfaceAgent_->SetOrderedElementType(QARSurface::ClassName());
  // Unlike the bi-dimensional results above, picks of this agent are handled by ActSelSurf.
  surfaceAgent_->SetBehavior(kSelectionAgentBehavior);
  faceAgent_ = new QARPathElementAgent("_RsurAgent");
  faceAgent_->SetElementType(QARIRSur::ClassName());
  // Faces pass through the command's filter before they can value the agent.
  faceAgent_->SetFilter(Filter(&C::FilterFaceToRemove));
  faceAgent_->SetBehavior(kFaceBehavior);
  if (support) {
    supportAgent_ = new QARFeatureImportAgent("_pVolumeSupportAgent");
    // The support of a volume sewing is a volume and is filtered; that of a surface sewing is a
    // bi-dimensional result and has no filter here.
    if (context_ == 4) {
      supportAgent_->SetOrderedElementType(QARIMfTriDimResult::ClassName());
      supportAgent_->SetFilter(Filter(&C::FilterVolumeSupport));
    } else {
      supportAgent_->SetOrderedElementType(QARIMfBiDimResult::ClassName());
    }
    supportAgent_->SetBehavior(kBiDimBehavior);
    supportModeAgent_ = NewDialogAgent("SewSupport", kDialogAgentBehavior);
    supportModeAgent_->AcceptOnNotify(nullptr, QARPrtSewSupportNotification::ClassName());
    preSelectionAgent_ = NewDialogAgent("PreSelectionAgent", QARAgentBhvNone);
    // Valued at once, without any user action, so that the initial state of the support contexts
    // can be left as soon as its transitions are examined.
    preSelectionAgent_->Accept(nullptr);
  }
  axisRevAgent_ = NewDialogAgent("AxisRev", kDialogAgentBehavior);
  axisRevAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
  closeCancelAgent_ = NewDialogAgent("CloseCancel", kDialogAgentBehavior);
  okAgent_ = NewDialogAgent("OKAgent", kDialogAgentBehavior);
  // Closing the panel's window is the panel's Cancel: the classic window's close, the widget
  // dialog's close button.
  if (panel) closeCancelAgent_->AcceptOnNotify(panel, QARDlgWindCloseNotification::ClassName());
  if (vidPanel_) closeCancelAgent_->AcceptOnNotify(nullptr, QARDlgDiaCLOSENotification::ClassName());
  // The widget's handlers send the mode requests to the command itself; the classic panel sends them.
  QARCommand* modeSender = widget_ ? nullptr : panel;
  facesModeAgent_ = NewDialogAgent("Rsur", kDialogAgentBehavior);
  facesModeAgent_->AcceptOnNotify(modeSender, QARPrtFacesToRemoveNotification::ClassName());
  surfaceModeAgent_ = NewDialogAgent("SewSurface", kDialogAgentBehavior);
  surfaceModeAgent_->AcceptOnNotify(modeSender, QARPrtSurfaceToSewNotification::ClassName());
  clearAgent_ = NewDialogAgent("RemoveClear", kDialogAgentBehavior);
  // The widget and the classic panel send different classes for the clear request, and likewise
  // for the propagation request below. The agent hides this difference from the states, which test
  // only whether it is valued.
  clearAgent_->AcceptOnNotify(
      nullptr, widget_ ? QARKstClearSelectionNotificationCtx::ClassName() : QARPrtRemoveClearNotification::ClassName());
  propagationAgent_ = NewDialogAgent("RemoveProp", kDialogAgentBehavior);
  propagationAgent_->AcceptOnNotify(nullptr, widget_ ? QARPrtRemoveFaceTanPropNotification::ClassName()
                                                     : QARPrtRemovePropagationNotification::ClassName());
  deviationModeAgent_ = NewDialogAgent("TolerantMode", kModeBehavior);
  deviationModeAgent_->AcceptOnNotify(nullptr, QARPrtSewTolerantModeNotification::ClassName());
}

// First places the agents in the states, then adds the transitions. An agent has to be in a state
// for that state's transitions to see it valued, so a new request needs both: the agent in the
// state and a transition on it.
void QARPrtModifySewingCom::BuildStates() {
  using C = QARPrtModifySewingCom;
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  QARDialogState* initial = GetInitialPanelState("InitialState");
  // The panel state's own first entry runs first.
  initial->SetEnterAction(AndAction(initial->GetEnterAction(), Action(&C::EnterInitialState)));
  const bool support = context_ == 1 || context_ == 4;
  // Both stay null in the part context, where the initial state does the work of the surface
  // state.
  QARDialogState* supportState = support ? AddPanelState("SewSupportState") : nullptr;
  QARDialogState* surfaceState = support ? AddPanelState("SewSurfaceState") : nullptr;
  QARDialogState* removeState = AddPanelState("RemoveState");
  removeState->SetEnterAction(Action(&C::EnterRemoveState));
  QARDialogAgent* const common[] = {axisRevAgent_, closeCancelAgent_, okAgent_};
  if (!support) {
    // The casts give the braced list a single element type; the agents of derived classes would
    // otherwise keep it from being deduced. Faces are left out here: in the part context they are
    // picked only in the remove state.
    for (QARDialogAgent* agent :
         {static_cast<QARDialogAgent*>(biDimAgent_), static_cast<QARDialogAgent*>(surfaceAgent_), axisRevAgent_,
          closeCancelAgent_, okAgent_, facesModeAgent_, clearAgent_, propagationAgent_, deviationModeAgent_})
      initial->AddDialogAgent(agent);
  } else {
    // In the support contexts the initial state merely sorts out what is already selected, so it
    // has no OK, cancel or request agents.
    for (QARDialogAgent* agent :
         {static_cast<QARDialogAgent*>(biDimAgent_), static_cast<QARDialogAgent*>(faceAgent_), preSelectionAgent_})
      initial->AddDialogAgent(agent);
    supportState->SetEnterAction(Action(&C::EnterSewSupportState));
    supportState->AddDialogAgent(supportAgent_);
    for (QARDialogAgent* agent : common) supportState->AddDialogAgent(agent);
    // Each working state listens for the requests that lead to the other two, not for its own: the
    // support state has the surface and faces requests, the surface state the support and faces
    // requests.
    for (QARDialogAgent* agent :
         {surfaceModeAgent_, facesModeAgent_, clearAgent_, propagationAgent_, deviationModeAgent_})
      supportState->AddDialogAgent(agent);
    surfaceState->SetEnterAction(Action(&C::EnterSewSurfaceState));
    surfaceState->AddDialogAgent(biDimAgent_);
    surfaceState->AddDialogAgent(surfaceAgent_);
    for (QARDialogAgent* agent : common) surfaceState->AddDialogAgent(agent);
    for (QARDialogAgent* agent :
         {supportModeAgent_, facesModeAgent_, clearAgent_, propagationAgent_, deviationModeAgent_})
      surfaceState->AddDialogAgent(agent);
  }
  removeState->AddDialogAgent(faceAgent_);
  for (QARDialogAgent* agent : common) removeState->AddDialogAgent(agent);
  removeState->AddDialogAgent(surfaceModeAgent_);
  // The support request agent is null in the part context and must not be added there.
  if (support) removeState->AddDialogAgent(supportModeAgent_);
  for (QARDialogAgent* agent : {clearAgent_, propagationAgent_, deviationModeAgent_})
    removeState->AddDialogAgent(agent);

  if (support)
    AddSupportTransitions(initial, supportState, surfaceState, removeState);
  else
    AddPartTransitions(initial, removeState);
  // Returns to the same state, so several faces can be picked one after the other.
  AddTransition(removeState, removeState, valued(faceAgent_), Action(&C::ActSelFaceToRemove));
  AddWorkingTransitions(removeState);
  // A null target ends the command. OK has no action of its own here, while cancel first asks for
  // the undo.
  AddTransition(removeState, nullptr, valued(okAgent_));
  AddTransition(removeState, nullptr, valued(closeCancelAgent_), Action(&C::ExecuteUndo));
  AddTransition(removeState, removeState, valued(deviationModeAgent_), Action(&C::ActChangeTolerantMode));
}

// The part context: the surface and its options in the initial state, the faces in their own.
void QARPrtModifySewingCom::AddPartTransitions(QARDialogState* initial, QARDialogState* removeState) {
  using C = QARPrtModifySewingCom;
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // The selections and options lead back to the initial state; only the faces request leaves it,
  // and the surface request brings the user back from the remove state.
  AddTransition(initial, initial, valued(biDimAgent_), Action(&C::ActSelBiDim));
  AddTransition(initial, initial, valued(surfaceAgent_), Action(&C::ActSelSurf));
  AddTransition(initial, initial, valued(axisRevAgent_), Action(&C::ActChangeDirection));
  AddTransition(initial, initial, valued(clearAgent_), Action(&C::ActClearFacesToRemove));
  AddTransition(initial, initial, valued(propagationAgent_), Action(&C::ActPropagateFacesToRemove));
  AddTransition(initial, removeState, valued(facesModeAgent_), Action(&C::SelFaceToRemove));
  AddTransition(initial, initial, valued(deviationModeAgent_), Action(&C::ActChangeTolerantMode));
  AddTransition(removeState, initial, valued(surfaceModeAgent_), Action(&C::SelSewSurface));
  AddTransition(initial, nullptr, valued(okAgent_));
  AddTransition(initial, nullptr, valued(closeCancelAgent_), Action(&C::ExecuteUndo));
}

// The support contexts: the initial state leads to the support or the surface at once; the
// support, surface and faces requests then switch between the three working states.
void QARPrtModifySewingCom::AddSupportTransitions(QARDialogState* initial, QARDialogState* supportState,
                                                  QARDialogState* surfaceState, QARDialogState* removeState) {
  using C = QARPrtModifySewingCom;
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // A preselected face is taken as the support, so the user goes straight on to choose the
  // surface.
  AddTransition(initial, surfaceState, valued(faceAgent_), Action(&C::ActSelSupport));
  // Has no agent and no action: faces to remove that are already there are enough to pass to the
  // surface state.
  AddTransition(initial, surfaceState, Condition(&C::CondFacesToRemove));
  // The preselection agent is valued from the start, so this is the way out when no face was
  // preselected. ActSelBiDim can therefore run with biDimAgent_ not valued and must cope with
  // that.
  AddTransition(
      initial, supportState,
      OrCondition(valued(biDimAgent_), AndCondition(valued(preSelectionAgent_), NotCondition(valued(faceAgent_)))),
      Action(&C::ActSelBiDim));
  AddTransition(surfaceState, surfaceState, valued(surfaceAgent_), Action(&C::ActSelSurf));
  // The narrower condition is added before the plain one that follows. With a surface already set,
  // a new support leaves the user in the support state; without one, the next transition leads on
  // to the surface.
  AddTransition(supportState, supportState, AndCondition(valued(supportAgent_), Condition(&C::CondSurfaceSet)),
                Action(&C::ActSelSupport));
  AddTransition(supportState, surfaceState, valued(supportAgent_), Action(&C::ActSelSupport));
  AddWorkingTransitions(supportState);
  AddTransition(supportState, surfaceState, valued(surfaceModeAgent_), Action(&C::SelSewSurface));
  AddTransition(supportState, removeState, valued(facesModeAgent_), Action(&C::SelFaceToRemove));
  AddTransition(supportState, supportState, valued(deviationModeAgent_), Action(&C::ActChangeTolerantMode));
  // The surface to sew can come through either agent, each with its own action, as in the initial
  // state of the part context.
  AddTransition(surfaceState, surfaceState, valued(biDimAgent_), Action(&C::ActSelBiDim));
  AddWorkingTransitions(surfaceState);
  AddTransition(surfaceState, surfaceState, valued(deviationModeAgent_), Action(&C::ActChangeTolerantMode));
  AddTransition(surfaceState, supportState, valued(supportModeAgent_), Action(&C::SelSewSupport));
  AddTransition(surfaceState, removeState, valued(facesModeAgent_), Action(&C::SelFaceToRemove));
  AddTransition(removeState, supportState, valued(supportModeAgent_), Action(&C::SelSewSupport));
  // The surface request leaves the faces mode as it does from the other states: the request
  // agents are armed again, so that the next request of either kind is heard.
  AddTransition(removeState, surfaceState, valued(surfaceModeAgent_), Action(&C::SelSewSurface));
  // Both states end in the same way as the remove state, whose two ending transitions BuildStates
  // adds for all contexts.
  for (QARDialogState* state : {supportState, surfaceState}) {
    AddTransition(state, nullptr, valued(okAgent_));
    AddTransition(state, nullptr, valued(closeCancelAgent_), Action(&C::ExecuteUndo));
  }
}

// The side, clear and propagation requests, each taken in the state it comes in.
void QARPrtModifySewingCom::AddWorkingTransitions(QARDialogState* state) {
  using C = QARPrtModifySewingCom;
  // The state returns to itself, so changing the side or the faces does not make the user lose the
  // current mode. The agents must already have been created, as the conditions are built from them
  // here.
  AddTransition(state, state, IsOutputSetCondition(axisRevAgent_), Action(&C::ActChangeDirection));
  AddTransition(state, state, IsOutputSetCondition(clearAgent_), Action(&C::ActClearFacesToRemove));
  AddTransition(state, state, IsOutputSetCondition(propagationAgent_), Action(&C::ActPropagateFacesToRemove));
}

// Only asks for the undo, which is left to the end of the command. Used as the action of the
// cancel transitions; Cancel makes the same request itself for a notification of type 1.
bool QARPrtModifySewingCom::ExecuteUndo(void*) {
  ExecuteUndoAtEnd();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Activation and cancel
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifySewingCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // widget_ is null when the classic panel is in use, so the helper is also called without a
  // widget; the same goes for the deactivation.
  return ActivateShowingIndicators(*this, widget_, cmd, notification);
}

QARStatusChangeRC QARPrtModifySewingCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return DesactivateHidingIndicators(*this, widget_, cmd, notification);
}

// Without the host's update command the feature is updated all the same, so that an OK never
// keeps a surface feature its update refuses: it ends as an OK whose update ran. No report shows
// an update that stopped on what the feature is made on, in error now: the error panel does (the
// feature's own error is shown by the OK that its update refuses).
int QARPrtModifySewingCom::RunUpdate(QARISpecObject_var feature, int mode, int option) {
  const int ran = QARPrtModifyCmd::RunUpdate(feature, mode, option);
  // When the base's update is reported, or there is no feature, its result is final and no second
  // update runs.
  if (!IsUpdateUnreported() || !feature) return ran;
  // Catch turns a thrown error into a returned pointer, so a failing update does not leave this
  // method as an exception.
  if (QARError* error = QARXHContext::Catch([&feature] { feature->Update(); })) {
    const auto* stop = dynamic_cast<const QARMfErrUpdate*>(error);
    // Shown when the feature itself is not in error, or cannot tell because it lacks the
    // interface. An update error gives its diagnostic, any other error its message.
    if (const QARIUpdateError_var own{feature}; !own || !own->IsInError())
      ShowErrorMessage(stop ? stop->GetDiagnostic() : error->GetNLSMessage());
    // Comes after the message has been read, since the text is taken from the error. The value
    // returned stays that of the base's run, whatever happened here.
    error->Flush();
  }
  return ran;
}

// A sew surface is accepted only with its surface to sew (and its support, in the support
// contexts), as its panels' OK says; an OK reached otherwise is refused with its reason, the
// command staying open.
bool QARPrtModifySewingCom::OkAction(void* data) {
  // Without a feature the test is skipped and the base decides. Returning false before the base
  // action runs is what keeps the command open.
  if (feature_ && (!feature_->GetSurface() || !SupportIsSet())) {
    ManageError(new QARPrtInputError(0x20000, "PrtSewingNoSurface", "QARPrtErrorMsg"));
    return false;
  }
  return QARPrtModifyCmd::OkAction(data);
}

// Takes away what the command displays, then undoes or restores, then unsubscribes, and calls the
// base last, while the feature and the panel are still available to the steps before it.
QARStatusChangeRC QARPrtModifySewingCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  EmptyISO();
  RemoveIndicators();
  RemoveErrorIndicators();
  // An error left on the feature by a refused update is cleared before the undo or the restoring.
  if (QARIUpdateError_var update{feature_}; update && update->IsInError()) update->ResetUpdateError();
  if (panel_) panel_->SetVisibility(QARDlgHide);
  HighlightFacesToRemove(0);
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  // The cast gives null for any other notification class; neither the undo nor the restoring then
  // takes place.
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  // Restores what BuildGraph recorded, under the same conditions on context and edition, except
  // for a cancel of type 2. A type 1 cancel gets both the undo request and this restoring.
  if ((context_ == 1 || context_ == 4) && edit_ && cancel && cancel->GetType() != 2) {
    QARISpecObject_var spec(feature_.get());
    if (spec) RestoreGraphicProperties(spec);
  }
  if (deviationEvents_ && deviationEvents_->GetDispatcher() && deviationCallback_ != 0)
    deviationEvents_->GetDispatcher()->RemoveCallback(deviationCallback_);
  // Reset so that another call does not try to remove the same subscription again.
  deviationCallback_ = 0;
  return QARPrtModifyCmd::Cancel(cmd, notification);
}
