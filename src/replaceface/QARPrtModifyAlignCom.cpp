// The replace-face definition command: its two constructions, the creation of its feature, the
// panel choice, its agents, states and transitions, the faces that no longer resolve at start,
// activation, cancel and destruction.
#include "replaceface/QARPrtModifyAlignCom.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "replaceface/QARPrtAlignPanel.h"
#include "replaceface/QARPrtReplaceFacePanelVid.h"
#include "replaceface/QARPrtReplaceFacePanelVidWidget.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "split/SideArrowsOfCommand.h"
#include "surfacepanel/SelectorIndicatorsWhileActive.h"

// Drives the replace-face command from construction to destruction. A constructor settles the
// context and builds one of two panels; BuildGraph then makes the feature if none was given, fills
// the panel, creates the agents and links two states, one taking surface picks and the other face
// picks. The acquired flags decide which state follows a pick, and the journaling flag tells
// whether the macro already holds the feature. Highlighting, picks and withdrawal work on the same
// feature_, so it has to stay set until the colours have been taken off.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyAlignCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

// A listed face resolves while it is not a B-rep reference, or while its cells exist.
bool IsResolved(const QARISpecObject_var& face) {
  const QARIMfBRep_var brep(face);
  return !brep || SUCCEEDED(brep->IsAvailable());
}

}  // namespace

// The context stays 0 unless the argument is exactly "HYBRID" and the current body passes the
// tests below; a null argument counts as not hybrid. The feature itself waits for BuildGraph.
QARPrtModifyAlignCom::QARPrtModifyAlignCom(QARString* argument) : QARPrtModifyCmd("ModifyAlign", 1) {
  creating_ = true;
  hybrid_ = argument && argument->str() == "HYBRID" ? 1 : 0;
  if (const QARIPrtPart_var part = GetPart(); part && hybrid_) {
    const QARISpecObject_var body = part->GetCurrentTool();
    // A hybrid body is a body of this host's modeler, yet no mechanical one.
    const bool mechanical = QARIMechanicalTool_var(body) && !body->IsSubTypeOf("HybridBody");
    const QARIZVNTool_var set(body);
    // A mechanical body keeps context 0 even when "HYBRID" was asked for, so the argument alone
    // never selects the volume context.
    if (!mechanical && set && set->GetType() == 1) context_ = 4;
  }
  // The panels receive context_ when they are made, so it must be final before this call.
  Construct();
}

QARPrtModifyAlignCom::QARPrtModifyAlignCom(const QARIPrtAlign_var& feature)
    : QARPrtModifyCmd("ModifyAlign", 0, QARCommandModeExclusive, nullptr, nullptr, "AlignHeader") {
  // With both flags at 1 the first pick stays in its own state: a new surface picked on an
  // existing replace face does not send the user on to the faces.
  surfaceAcquired_ = 1;
  faceAcquired_ = 1;
  // The feature exists already: what the user changes is journaled on it, with no creation entry.
  creationJournaled_ = 1;
  // Read before Construct, which hands the context to the panel; a null feature leaves it at 0.
  if (feature) feature->GetContext(context_);
  Construct();
  feature_ = feature;
}

// Exactly one of panel_ and vidPanel_ is set here and the other stays null, which is why the rest
// of the command tests each pointer before using it.
void QARPrtModifyAlignCom::Construct() {
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtReplaceFacePanelVid>(this, context_);
    return;
  }
  panel_ = new QARPrtAlignPanel("AlignPanel", context_);
  panel_->SetFather(this);
}

// The order matters: the colours are found through the faces and surface of feature_, so they come
// off before it is released. The arrows are hidden at once because their destruction is only
// deferred.
QARPrtModifyAlignCom::~QARPrtModifyAlignCom() {
  // The inputs' colours and highlight go with the command, whatever ended it.
  HighlightFacesToRemove(0);
  HighlightReplacingSurface(0);
  EmptyISO();
  if (arrows_) arrows_->SetVisibility(0, 0);
  feature_ = nullptr;
  DestroyEachLater(okAgent_, cancelAgent_, closeAgent_, removeAgent_, targetAgent_, sideAgent_, surfaceAgent_,
                   faceAgent_, arrows_);
  HideAndDestroyLater(panel_, QARDlgHide);
  pickedSurface_ = nullptr;
  CloseWidgetDialogLater(vidPanel_);
  // The widget was obtained from vidPanel_ and is not destroyed separately; the pointer is just
  // dropped along with its dialog.
  widget_ = nullptr;
  Reinitialize(highlight_);
}

const char* QARPrtModifyAlignCom::GetResourceFilename(int index) const {
  // Index 0 names this command's own resources and higher ones shift down by one for the base
  // class: index 1 here is index 0 there.
  return index <= 0 ? "QARPrtModifyAlignCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyAlignCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyAlignCom::GiveMyVidPanel() { return vidPanel_; }

// The feature is made with no surface and side 0, to be filled in by the picks. A context other
// than 0 or 4 makes nothing and gives E_FAIL, as does a part without the factory.
HRESULT QARPrtModifyAlignCom::CreateAlignFeature() {
  const QARISpecObject_var part(GetPart());
  const QARIPrtFactory_var factory(part);
  if (!part || !factory) return E_FAIL;
  QARISpecObject_var made;
  if (context_ == 0) made = factory->CreateReplaceFace(QARISpecObject_var(), 0);
  if (context_ == 4) made = factory->CreateVolumeReplaceFace(QARISpecObject_var(), 0);
  feature_ = QARIPrtAlign_var(made);
  return feature_ ? S_OK : E_FAIL;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyAlignCom::BuildGraph() {
  try {
    // A replace face made by name goes where the creation commands put a new feature.
    if (creating_) ManageInWorkObjectWarning(this, context_);
    // An edit brings its feature along, so only a creation makes one here, ahead of the panels
    // that are handed it below.
    if (!feature_) CreateAlignFeature();
    QARPrtModifyCmd::BuildGraph();
    if (panel_) {
      panel_->SetFatherCommand(this);
      panel_->Build();
      panel_->SetFeature(feature_);
      // Needs the feature set just before, since the fields are filled from it; 1 marks the
      // surface field, matching the initial state.
      panel_->UpdateSelectors(1);
      panel_->SetVisibility(QARDlgShow);
    }
    if (vidPanel_) {
      vidPanel_->SetFeature(QARISpecObject_var(feature_.get()));
      vidPanel_->InitializeWithOkCancel();
      vidPanel_->SetVisibleFlag(1);
      // Works from vidPanel_ and feature_ alone, so it can run before widget_ is known. A new
      // feature has no surface and no faces, so OK starts disabled.
      UpdateWidgetOKButton();
      widget_ = dynamic_cast<QARPrtReplaceFacePanelVidWidget*>(vidPanel_->GetApplicativeWidget());
      AddWidgetEventHandlers();
    }
    surfaceAgent_ = new QARFeatureImportAgent("_AcqBiDim");
    // A surface picked in the tree is the surface; a face picked in the view, of a solid or of a
    // surface, is the face, made a surface feature. The planes of the wireframe are no
    // two-dimensional results of this host's modeler: they are taken as surfaces too.
    surfaceAgent_->SetElementType(QARIMfBiDimResult::ClassName());
    surfaceAgent_->AddElementType(QARIRSur::ClassName());
    surfaceAgent_->AddElementType(QARPlane::ClassName());
    surfaceAgent_->SetBehavior(kSelectionAgentBehavior);
    AddCSOClient(surfaceAgent_);
    faceAgent_ = new QARPathElementAgent("_RsurAgent", kPickAgentBehavior);
    faceAgent_->SetElementType(QARIRSur::ClassName());
    AddCSOClient(faceAgent_);
    targetAgent_ = new QARDialogAgent("TargetAgent", kDialogAgentBehavior, QARCommandModeUndefined);
    // The null sender accepts the notification from whoever sends it, so the same agent serves the
    // classic panel and the command itself, which sends it for the widget's clicks.
    targetAgent_->AcceptOnNotify(nullptr, QARPrtObjectNotification::ClassName());
    removeAgent_ = new QARDialogAgent("RemoveAgent", kDialogAgentBehavior, QARCommandModeUndefined);
    removeAgent_->AcceptOnNotify(nullptr, QARPrtReference1Notification::ClassName());
    // OK and Cancel of either panel are the panel command's own; the classic window's close ends
    // the command and takes its changes back.
    okAgent_ = new QARDialogAgent("OKAgent", QARAgentBhvNone, QARCommandModeUndefined);
    cancelAgent_ = new QARDialogAgent("CancelAgent", QARAgentBhvNone, QARCommandModeUndefined);
    closeAgent_ = new QARDialogAgent("CloseAgent", QARAgentBhvNone, QARCommandModeUndefined);
    if (panel_) closeAgent_->AcceptOnNotify(panel_, QARDlgWindCloseNotification::ClassName());
    sideAgent_ = new QARDialogAgent("_AxisRev", kDialogAgentBehavior, QARCommandModeUndefined);
    sideAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
    arrows_ = MakeSideArrowsOf(this);
    // All the agents must exist by now, as the states store their pointers.
    MakeStatesAndTransitions();
    // Runs before the highlighting, so that only faces still listed are coloured.
    RemoveUnresolvedFaces();
    HighlightReplacingSurface(1);
    HighlightFacesToRemove(1);
    // Colouring the faces empties the highlight set that the call before it had filled with the
    // surface, so the surface is put back here. Adopt takes over the returned path's reference and
    // releases it.
    if (feature_) QARHandle<QARPathElement>::Adopt(AddInHSO(feature_->GetReplacingSurface().get()));
    UpdateSideArrow();
    using C = QARPrtModifyAlignCom;
    // These removals are callbacks rather than transitions: they work in either state and leave
    // the current one unchanged.
    AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceRemoveNotification::ClassName(), &C::RemoveChosenFacesToRemove,
                             nullptr);
    AddAnalyseNotificationCB(nullptr, QARZVNUISelectorRemoveNotification::ClassName(), &C::RemoveAllFacesToRemove,
                             nullptr);
  } catch (QARError* error) {
    ManageError(error);
    // Without a feature there is nothing to define, so the initial state gets a transition
    // straight to cancel. When the feature exists, the error is reported and the command keeps
    // what was built so far.
    if (!feature_) AddTransition(GetInitialPanelState("InitialState"), GetCancelState());
  }
}

void QARPrtModifyAlignCom::MakeStatesAndTransitions() {
  using C = QARPrtModifyAlignCom;
  QARDialogState* initial = GetInitialPanelState("InitialState");
  QARDialogState* remove = AddPanelState("RemoveState");
  // The cast gives the braced list a single element type, which the loop needs because the first
  // agent is of a derived class.
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(surfaceAgent_), sideAgent_, removeAgent_, okAgent_, cancelAgent_, closeAgent_})
    initial->AddDialogAgent(agent);
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(faceAgent_), sideAgent_, targetAgent_, okAgent_, cancelAgent_, closeAgent_})
    remove->AddDialogAgent(agent);
  initial->SetLeaveAction(Action(&C::LeaveInitialState));
  remove->SetLeaveAction(Action(&C::LeaveRemoveState));
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // The conditions read the flags left by earlier picks. In a new command both are 0: the first
  // surface leads to the remove state and sets surfaceAcquired_, after which each face picked
  // stays there. If the user goes to the faces first, the first face leads back here, and the
  // surface picked next stays in the initial state.
  AddTransition(initial, remove, AndCondition(valued(surfaceAgent_), Condition(&C::IsFaceNotAcquiredCondition)),
                Action(&C::SelectReplacingSurface));
  AddTransition(initial, initial, AndCondition(valued(surfaceAgent_), Condition(&C::IsFaceAcquiredCondition)),
                Action(&C::SelectReplacingSurface));
  AddTransition(initial, remove, valued(removeAgent_), Action(&C::RearmRemoveAgent));
  AddTransition(initial, initial, valued(sideAgent_), Action(&C::ReverseSplittingSide));
  AddTransition(remove, initial, AndCondition(valued(faceAgent_), Condition(&C::IsSurfaceNotAcquiredCondition)),
                Action(&C::SelectFaceToRemove));
  AddTransition(remove, remove, AndCondition(valued(faceAgent_), Condition(&C::IsSurfaceAcquiredCondition)),
                Action(&C::SelectFaceToRemove));
  AddTransition(remove, initial, valued(targetAgent_), Action(&C::RearmTargetAgent));
  AddTransition(remove, remove, valued(sideAgent_), Action(&C::ReverseSplittingSide));
  for (QARDialogState* state : {initial, remove}) {
    // A null target ends the command. OK ends it as it is, while cancel and close first take its
    // changes back.
    AddTransition(state, nullptr, valued(okAgent_));
    AddTransition(state, nullptr, OrCondition(valued(cancelAgent_), valued(closeAgent_)), Action(&C::ExecuteUndo));
  }
}

bool QARPrtModifyAlignCom::IsFaceAcquiredCondition(void*) { return faceAcquired_ == 1; }
bool QARPrtModifyAlignCom::IsFaceNotAcquiredCondition(void*) { return faceAcquired_ == 0; }
bool QARPrtModifyAlignCom::IsSurfaceAcquiredCondition(void*) { return surfaceAcquired_ == 1; }
bool QARPrtModifyAlignCom::IsSurfaceNotAcquiredCondition(void*) { return surfaceAcquired_ == 0; }

bool QARPrtModifyAlignCom::RearmRemoveAgent(void*) {
  // The agent would otherwise keep its value, and its transition would fire again as soon as the
  // initial state came back.
  removeAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyAlignCom::RearmTargetAgent(void*) {
  targetAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyAlignCom::LeaveInitialState(void*) {
  // The faces field is marked on the way out because the remove state is the only other panel
  // state; LeaveRemoveState does the reverse with the surface field.
  if (panel_) panel_->UpdateSelectors(2);
  UpdateWidgetOKButton();
  return true;
}

bool QARPrtModifyAlignCom::LeaveRemoveState(void*) {
  if (panel_) panel_->UpdateSelectors(1);
  UpdateWidgetOKButton();
  return true;
}

bool QARPrtModifyAlignCom::ExecuteUndo(void*) {
  ExecuteUndoAtEnd();
  return true;
}

// Faces whose cells are gone leave the feature, each marked where it was, and the user is told
// once. Only B-rep references can stop resolving: any other entry stays.
void QARPrtModifyAlignCom::RemoveUnresolvedFaces() {
  if (!feature_) return;
  QARListValQARISpecObject_var unresolved;
  const QARListValQARISpecObject_var faces = FacesToRemove();
  for (int i = faces.Size(); i >= 1; --i)
    if (!IsResolved(faces[i])) unresolved.Append(faces[i]);
  for (int i = 1; i <= unresolved.Size(); ++i) {
    AddUnresolvedInISO(unresolved[i]);
    AddIndicator(unresolved[i].get(), QARUnicodeString("Remove Face"));
  }
  WithdrawFaces(unresolved);
  if (unresolved.Size() > 0) ManageError(new QARPrtSplitInputError(0x20001, "PrtSplitInp1", "QARPrtErrorMsg"));
}

void QARPrtModifyAlignCom::AddWidgetEventHandlers() {
  using C = QARPrtModifyAlignCom;
  using W = QARPrtReplaceFacePanelVidWidget;
  static const WidgetEventRow<C> kEvents[] = {{&W::QARPrtReplaceSurfaceEltEditorClick, &C::ClickReplaceSurfaceEditor},
                                              {&W::QARPrtFaceToRemoveEltEditorClick, &C::ClickFaceToRemoveEditor},
                                              {&W::QARPrtRemoveFacesToRemoveClick, &C::ClickRemoveFacesToRemove}};
  SubscribeEventTable(widget_, this, kEvents);
}

void QARPrtModifyAlignCom::ClickReplaceSurfaceEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // Only the remove state holds the agent for this notification, so a click while the surface is
  // already being asked for changes no state.
  SendNotification(this, new QARPrtObjectNotification);
}

void QARPrtModifyAlignCom::ClickFaceToRemoveEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtReference1Notification);
}

void QARPrtModifyAlignCom::ClickRemoveFacesToRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  // The handler ignores its arguments and reads the chosen faces from the widget, so nulls are
  // enough.
  RemoveChosenFacesToRemove(nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Activation and cancel
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyAlignCom::Activate(QARCommand* cmd, QARNotification* notification) {
  return ActivateShowingIndicators(*this, widget_, cmd, notification);
}

QARStatusChangeRC QARPrtModifyAlignCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return DesactivateHidingIndicators(*this, widget_, cmd, notification);
}

bool QARPrtModifyAlignCom::OkAction(void* data) {
  // Either input missing is enough to refuse: a surface with 0 faces fails just as faces without a
  // surface do. Without a feature the base class decides.
  if (feature_ && (!feature_->GetReplacingSurface() || feature_->GetFacesToRemoveCount() == 0)) {
    ManageError(new QARPrtInputError(0x20000, "PrtAlignNoInput", "QARPrtErrorMsg"));
    return false;
  }
  return QARPrtModifyCmd::OkAction(data);
}

QARStatusChangeRC QARPrtModifyAlignCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  HighlightFacesToRemove(0);
  HighlightReplacingSurface(0);
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  // Only a state cancel notification of type 1 undoes the changes; with another notification, or
  // none, the cast or the test fails and just the display is cleared. The colours came off above,
  // while the feature still listed the coloured inputs.
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  EmptyISO();
  RemoveIndicators();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}
