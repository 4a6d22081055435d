// The trim definition command: its construction and agents, its state graph with the panels'
// notifications, activation, Apply, Cancel and destruction, and the widget's field events.
#include "trim/QARPrtModifyTrimCom.h"

#include "framework/agents/RearmAgents.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureGeometry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/featbuild.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnindicators.h"
#include "trim/QARPrtCreateTrimPanel.h"
#include "trim/QARPrtTrimPanelVid.h"
#include "trim/QARPrtTrimPanelVidWidget.h"
#include "trim/TrimFaceLists.h"
#include "trim/TrimPanelStyle.h"

// Turns clicks in the panel's fields into states of one dialog graph. BuildGraph works out which
// kind of trim it has, makes the classic panel or the widget, subscribes the field agents to its
// notifications and then builds the states. A field click values a panel agent, which leads to
// that field's state; a pick there values a selection agent, and the transition's condition or
// action changes the feature and goes back to the intermediate state. Both panels share the same
// agents and feature_, which Cancel sets to null. Apply sets validated_, which Cancel reads.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyTrimCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kFaceBehavior = 0x800800;
constexpr QARAgentBehavior kOperandBehavior = 0x800820;

// The agent belongs to the command; one made here must also be named in the destructor's
// DestroyEachLater call.
QARDialogAgent* NewDialogAgent(const char* name) { return new QARDialogAgent(name, 0, QARCommandModeUndefined); }

}  // namespace

QARPrtModifyTrimCom::QARPrtModifyTrimCom(int createMode, int context, int trimKind)
    : QARPrtModifyCmd("ModifyTrim", createMode, QARCommandModeUndefined, nullptr, nullptr, QARString()),
      context_(context),
      createMode_(createMode),
      trimKind_(trimKind) {
  // The agents are set up from context_ alone. The feature arrives through SetFeature, so whatever
  // depends on its operands waits for BuildGraph.
  CreateAgents();
  if (prt_uniontrim == 1 && prt_uniontrim_tempvisu == 0) {
    savedModelEventMode_ = 1;
    savedRepInheritanceMode_ = 0;
  }
  SetRepeatMode(0);
  part_ = GetPart();
  SetBehavior(kEmbeddedCommandBehavior);
  validated_ = 0;
}

void QARPrtModifyTrimCom::CreateAgents() {
  using C = QARPrtModifyTrimCom;
  removeFaceAgent_ = new QARPathElementAgent("RemoveFace");
  keepFaceAgent_ = new QARPathElementAgent("KeepFace");
  removePanelAgent_ = NewDialogAgent("_RemovePanelAgent");
  keepPanelAgent_ = NewDialogAgent("_KeepPanelAgent");
  trimObjStateTransAgent_ = NewDialogAgent("_TrimObjStateTransAgent");
  cuttingObjStateTransAgent_ = NewDialogAgent("_CuttingObjStateTransAgent");
  swapOperandVolAgent_ = NewDialogAgent("SwapOperandVol");
  startAgent_ = NewDialogAgent("StartAgent");
  trimmingVolume_ = new QARFeatureImportAgent("_TrimmingVolume");
  trimObject_ = new QARFeatureImportAgent("_TrimObject");
  for (QARPathElementAgent* agent : {removeFaceAgent_, keepFaceAgent_}) {
    // AddPickedFace searches the picked path for this same interface, so the two must change
    // together.
    agent->SetOrderedElementType(QARIRSur::ClassName());
    agent->SetBehavior(kFaceBehavior);
  }
  // In any context but 0 and 4 the two import agents get no element type, prompt or behavior.
  // Context 0 sets up the trim object alone, since TakeCuttingVolume accepts nothing but a volume.
  if (context_ == 0) {
    trimObject_->SetElementType(QARIMechanicalTool::ClassName());
    trimObject_->SetPrompt("Sel Feature for Edition Reorder location");
    trimObject_->SetBehavior(kOperandBehavior);
    trimObject_->SetFilter(Filter(&C::TrimObjectFilter));
  } else if (context_ == 4) {
    for (QARFeatureImportAgent* agent : {trimObject_, trimmingVolume_}) {
      agent->SetElementType(QARIMfTriDimResult::ClassName());
      agent->SetPrompt("Sel Feature for Edition Reorder location");
      agent->SetBehavior(kOperandBehavior);
    }
  }
}

QARPrtModifyTrimCom::~QARPrtModifyTrimCom() {
  // The same two settings guard SetPartRepInheritance(1) at the end of BuildGraph, so the
  // inheritance is put back under the condition in which it was changed. Cancel also makes the
  // SuspendPartModelEvents(0) call, which can therefore run twice.
  if (prt_uniontrim == 1 && prt_uniontrim_tempvisu == 0) {
    if (context_ == 4 || createMode_ == 0) SuspendPartModelEvents(0);
    SetPartRepInheritance(0);
  }
  RemoveUnionTrimPreview();
  EmptyISO();
  RemoveIndicators();
  // Holds the panel and the ten agents of CreateAgents. panel_ is null here when the command
  // worked with the widget.
  DestroyEachLater(panel_, removeFaceAgent_, keepFaceAgent_, removePanelAgent_, keepPanelAgent_,
                   trimObjStateTransAgent_, cuttingObjStateTransAgent_, swapOperandVolAgent_, startAgent_,
                   trimmingVolume_, trimObject_);
  faceToReplaceInRemoveList_ = nullptr;
  faceToReplaceInKeepList_ = nullptr;
  RemoveAllLabels();
  removeLumpEdit_ = false;
  CloseWidgetDialogLater(vidDialog_);
  // The widget pointer is only forgotten: closing goes through the dialog, on the line before.
  vidWidget_ = nullptr;
  trimKind_ = 0;
  removeFacesShown_.RemoveAll();
  keepFacesShown_.RemoveAll();
  feature_ = nullptr;
}

// Index 0 names this class's own resource file and higher indexes are passed on one lower, so
// index 1 here is the base class's index 0.
const char* QARPrtModifyTrimCom::GetResourceFilename(int index) const {
  if (index < 1) return "QARPrtModifyTrimCom";
  return QARMMUIPanelStateCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyTrimCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyTrimCom::GiveMyVidPanel() { return vidDialog_; }

// ---------------------------------------------------------------------------------------------
// Operands
// ---------------------------------------------------------------------------------------------
QARISpecObject_var QARPrtModifyTrimCom::GetCuttingVolume() const {
  // A null feature_, or one that is no boolean operation, gives a null handle and so a null
  // operand; callers have to test the result.
  const QARIBooleanOperation_var operation(feature_.get());
  return operation ? operation->GetFirstOperand() : QARISpecObject_var();
}

QARISpecObject_var QARPrtModifyTrimCom::GetTrimObject() const {
  const QARIBooleanOperation_var operation(feature_.get());
  return operation ? operation->GetSecondOperand() : QARISpecObject_var();
}

bool QARPrtModifyTrimCom::IsVolumeFeature() const { return FeatureIsVolume(feature_.get()); }

// An edited remove lump still has context 0 while BuildStates runs, so the answer relies on
// removeLumpEdit_, which BuildGraph sets beforehand.
bool QARPrtModifyTrimCom::IsUnionTrimOperation() const { return prt_uniontrim == 1 && !IsRemoveLumpMode(); }

QARListValQARISpecObject_var QARPrtModifyTrimCom::SideFaces(bool remove) const {
  return TrimFaceLists::SideFaces(feature_, remove);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyTrimCom::BuildGraph() {
  try {
    const QARIBooleanOperation_var operation(feature_.get());
    if (operation) {
      const QARISpecObject_var trimObject = operation->GetSecondOperand();
      if (!trimObject && createMode_ != 1 && context_ == 0) removeLumpEdit_ = true;
      // A kind of 0 is settled from the operands: an edited feature with a second operand gives 1,
      // one without gives 2. In a creation the caller's kind stays. This has to come before the
      // panel style, which tests for kind 2.
      if (createMode_ != 1 && trimKind_ == 0) trimKind_ = trimObject ? 1 : 2;
    }
    panelStyle_ = TrimPanelStyle(trimKind_ == 2);
    PrepareFeature(createMode_);
    if (IsVidDisplayRequired()) {
      BuildVidPanel();
    } else {
      // A window that cannot be made leaves the command without a panel.
      panel_ = new QARPrtCreateTrimPanel(IsVolumeFeature() ? "TrimPanelVolume" : "TrimPanel", createMode_, panelStyle_);
      if (panel_) {
        panel_->SetFather(this);
        panel_->SetFatherCommand(this);
      }
    }
    // Cancel's RestoreGraphicProperties is the counterpart, under the same test of edit mode and
    // feature.
    if (createMode_ == 0 && feature_) RecordGraphicProperties(feature_);
    // Must follow the making of the panel or widget: the agents subscribe to whichever pointer is
    // set, and with neither set they subscribe to nothing.
    AcceptFieldNotifications();
    if (panel_) panel_->SetFeature(feature_);
    // Only an edit subscribes the swap agent. The notification class depends on the panel in use,
    // and the sender is left null, unlike for the field agents.
    if (createMode_ == 0) {
      swapOperandVolAgent_->SetRepeatMode(1);
      swapOperandVolAgent_->AcceptOnNotify(nullptr, panel_ ? QARPrtSwapOperandNotificationForCom::ClassName()
                                                           : QARPrtSwapOperandNotification::ClassName());
    }
    QARPrtModifyCmd::BuildGraph();
    BuildStates();
    // From here an edited remove lump has context 2, which the header and the panel's Initialize
    // need. CheckPickedOperand refuses every operand pick in contexts other than 0 and 4, so this
    // also closes the operands to change.
    if (operation && !operation->GetSecondOperand() && createMode_ != 1 && context_ == 0) context_ = 2;
    if (createMode_ == 0) {
      if (context_ == 2)
        RegisterHeader("BoolRemoveLump", 0, QARString());
      else if (context_ == 0)
        RegisterHeader("BoolTrim", 0, QARString());
      else
        RegisterHeader("TrimVolumeHeader", context_, QARString());
    }
    if (panel_) panel_->Initialize(context_);
    if (createMode_ == 0) {
      // A mixed operation is reported and upgraded in the same pass, before the preview is built
      // from the feature.
      if (SUCCEEDED(IsBooleanOperationMixed(feature_))) {
        ManageError(new QARPrtBooleanInputError(0x200019, "PrtBooleanInp19", "QARPrtErrorMsg"));
        UpgradeMixedBooleanOperation(feature_);
      }
      if (IsUnionTrimOperation()) BuildUnionTrimPreview();
    }
    if (prt_uniontrim == 1 && prt_uniontrim_tempvisu == 0) SetPartRepInheritance(1);
  } catch (QARError* error) {
    ManageError(error);
    // After a failure an edit gets an unconditional step from the initial state to the cancel
    // state. A creation only reports the error.
    if (createMode_ == 0) AddTransition(GetInitialPanelState("InitialState"), GetCancelState());
  }
}

// The panel sends the field requests; with the widget the command sends them to itself.
void QARPrtModifyTrimCom::AcceptFieldNotifications() {
  // SelectElementField makes the same choice between creation and edit classes when the widget
  // sends. If the two differed, a click in an operand field would value no agent.
  const bool create = createMode_ == 1;
  const struct {
    QARDialogAgent* agent;
    const char* notification;
  } accepted[] = {
      {removePanelAgent_, QARPrtReference1Notification::ClassName()},
      {keepPanelAgent_, QARPrtReference2Notification::ClassName()},
      {trimObjStateTransAgent_,
       create ? QARPrtSelectElementNotification::ClassName() : QARPrtSelectElementEditNotification::ClassName()},
      {cuttingObjStateTransAgent_, create ? QARPrtSelectSecondElementNotification::ClassName()
                                          : QARPrtSelectSecondElementEditNotification::ClassName()},
  };
  for (const auto& [agent, notification] : accepted) {
    if (panel_) agent->AcceptOnNotify(panel_, notification);
    // The sender is the command itself because SendToSelf sends with this as sender.
    if (vidDialog_) agent->AcceptOnNotify(this, notification);
  }
}

// The second state picks faces to remove, the third faces to keep, and the last two an operand
// each. The intermediate state holds only the field agents, so a pick in the view counts for
// nothing until a field is chosen.
void QARPrtModifyTrimCom::BuildStates() {
  using C = QARPrtModifyTrimCom;
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  QARDialogState* initial = GetInitialPanelState("InitialState");
  QARDialogState* intermediate = AddPanelState("IntermediateState");
  QARDialogState* second = AddPanelState("SecondState");
  QARDialogState* third = AddPanelState("ThirdState");
  QARDialogState* trimObjectState = AddPanelState("TrimObject");
  QARDialogState* cuttingState = AddPanelState("CuttingVolume");
  // The initial state is left at once: a value given before it is entered makes the engine try
  // its unconditional step to the intermediate state on entry.
  initial->AddDialogAgent(startAgent_);
  startAgent_->Accept();
  for (QARDialogAgent* agent :
       {removePanelAgent_, keepPanelAgent_, trimObjStateTransAgent_, cuttingObjStateTransAgent_})
    intermediate->AddDialogAgent(agent);
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(removeFaceAgent_), keepPanelAgent_, trimObjStateTransAgent_})
    second->AddDialogAgent(agent);
  // In other contexts the face states do not hold this agent, although their transitions to the
  // cutting state are added below all the same.
  if (context_ == 4) second->AddDialogAgent(cuttingObjStateTransAgent_);
  second->SetEnterAction(Action(&C::ActInSecondState));
  second->SetLeaveAction(Action(&C::ActOutSecondState));
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(keepFaceAgent_), removePanelAgent_, trimObjStateTransAgent_})
    third->AddDialogAgent(agent);
  if (context_ == 4) third->AddDialogAgent(cuttingObjStateTransAgent_);
  third->SetEnterAction(Action(&C::ActInThirdState));
  third->SetLeaveAction(Action(&C::ActOutThirdState));
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(trimObject_), removePanelAgent_, keepPanelAgent_,
                                cuttingObjStateTransAgent_, trimObjStateTransAgent_})
    trimObjectState->AddDialogAgent(agent);
  trimObjectState->SetEnterAction(Action(&C::ActInTrimObject));
  trimObjectState->SetLeaveAction(Action(&C::ActOutTrimObject));
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(trimmingVolume_), removePanelAgent_, keepPanelAgent_,
                                trimObjStateTransAgent_, cuttingObjStateTransAgent_})
    cuttingState->AddDialogAgent(agent);
  // A swap is taken only while the cutting volume's field is the active one.
  if (context_ == 4) cuttingState->AddDialogAgent(swapOperandVolAgent_);
  cuttingState->SetEnterAction(Action(&C::ActInCuttingVolume));
  cuttingState->SetLeaveAction(Action(&C::ActOutCuttingVolume));

  const bool unionTrim = IsUnionTrimOperation();
  // With the union trim on, entering a face field from the intermediate state leaves the highlight
  // as it is.
  auto toFaces = [&]() -> QARDialogAction* { return unionTrim ? nullptr : Action(&C::ClearHighlight); };
  // ResetFieldAgents is a condition in form only: it always returns true and is used for its
  // effect, ReinitializeAgents. It stands after the test of the agent's value, which it may clear.
  auto reset = [&](QARDialogAgent* agent) { return AndCondition(valued(agent), Condition(&C::ResetFieldAgents)); };
  // The take method changes the feature from within the condition, so a false result keeps the
  // user in the operand's state. CheckPickedOperand comes first and rearms the agent when it
  // refuses, ready for another pick.
  auto picked = [&](QARDialogAgent* agent, bool (C::*take)(void*)) {
    return AndCondition(valued(agent), AndCondition(Condition(&C::CheckPickedOperand), Condition(take)));
  };
  AddTransition(initial, intermediate);
  AddTransition(intermediate, second, valued(removePanelAgent_), toFaces());
  // AddPickedFace reads its data as a flag: null means a face to remove, the 1 passed from the
  // third state a face to keep.
  AddTransition(second, intermediate, valued(removeFaceAgent_), Action(&C::AddPickedFace, nullptr, nullptr, nullptr));
  AddTransition(intermediate, third, valued(keepPanelAgent_), toFaces());
  AddTransition(third, intermediate, valued(keepFaceAgent_),
                Action(&C::AddPickedFace, nullptr, nullptr, reinterpret_cast<void*>(1)));
  // No transition joins the two face states directly. A click on the other side's field goes
  // through the intermediate state, whose own transitions lead on from there.
  AddTransition(second, intermediate, valued(keepPanelAgent_), Action(&C::ReinitializeSideAgents));
  AddTransition(third, intermediate, valued(removePanelAgent_),
                Action(&C::ReinitializeSideAgents, nullptr, nullptr, reinterpret_cast<void*>(1)));
  AddTransition(intermediate, trimObjectState, reset(trimObjStateTransAgent_), Action(&C::HighlightTrimObject));
  AddTransition(trimObjectState, intermediate, picked(trimObject_, &C::TakeTrimObject));
  AddTransition(second, trimObjectState, reset(trimObjStateTransAgent_), Action(&C::HighlightTrimObject));
  AddTransition(third, trimObjectState, reset(trimObjStateTransAgent_), Action(&C::HighlightTrimObject));
  AddTransition(trimObjectState, second, reset(removePanelAgent_), Action(&C::ClearHighlight));
  AddTransition(trimObjectState, third, reset(keepPanelAgent_), Action(&C::ClearHighlight));
  AddTransition(intermediate, cuttingState, reset(cuttingObjStateTransAgent_), Action(&C::HighlightCuttingVolume));
  AddTransition(cuttingState, intermediate, picked(trimmingVolume_, &C::TakeCuttingVolume));
  // The swap stays in the same state. SwapOperands rearms the swap agent before anything else, so
  // a swap that fails can be asked for again.
  AddTransition(cuttingState, cuttingState,
                AndCondition(valued(swapOperandVolAgent_),
                             AndCondition(Condition(&C::CanSwapOperands), Condition(&C::ResetFieldAgents))),
                Action(&C::SwapOperands));
  AddTransition(second, cuttingState, reset(cuttingObjStateTransAgent_), Action(&C::HighlightCuttingVolume));
  AddTransition(third, cuttingState, reset(cuttingObjStateTransAgent_), Action(&C::HighlightCuttingVolume));
  AddTransition(cuttingState, second, reset(removePanelAgent_), Action(&C::ClearHighlight));
  AddTransition(cuttingState, third, reset(keepPanelAgent_), Action(&C::ClearHighlight));
  AddTransition(cuttingState, trimObjectState, reset(trimObjStateTransAgent_), Action(&C::HighlightTrimObject));
  AddTransition(trimObjectState, cuttingState, reset(cuttingObjStateTransAgent_), Action(&C::HighlightCuttingVolume));
  // A second click on the field already active resets the agents and highlights the operand again.
  AddTransition(cuttingState, cuttingState, reset(cuttingObjStateTransAgent_), Action(&C::HighlightCuttingVolume));
  AddTransition(trimObjectState, trimObjectState, reset(trimObjStateTransAgent_), Action(&C::HighlightTrimObject));
}

// ---------------------------------------------------------------------------------------------
// Activation, Apply, Cancel
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyTrimCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // The start agent is left out, so the value BuildStates gave it is not touched; the swap agent
  // is left out too.
  RearmAgents({removePanelAgent_, keepPanelAgent_, static_cast<QARDialogAgent*>(removeFaceAgent_),
               static_cast<QARDialogAgent*>(keepFaceAgent_), static_cast<QARDialogAgent*>(trimObject_),
               cuttingObjStateTransAgent_, static_cast<QARDialogAgent*>(trimmingVolume_), trimObjStateTransAgent_});
  if (feature_)
    if (const QARIPrtManagement_var management{part_.get()}) management->SetDefinedFeature(feature_.get());
  return QARPrtModifyCmd::Activate(cmd, notification);
}

bool QARPrtModifyTrimCom::ApplyAction(void* data) {
  // Validation comes before the panel command's own Apply, so the trim is marked as defined and
  // the face colours are gone by then. The call names QARPrtPanelCmd, not the direct base
  // QARPrtModifyCmd.
  ValidateTrim();
  return QARPrtPanelCmd::ApplyAction(data);
}

// A Cancel after Apply gives back what the command changed in the view as well: the transparency
// and the colours of the listed faces go whatever was validated.
QARStatusChangeRC QARPrtModifyTrimCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  const auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  // A notification of another class, or none, leaves the cast null and the properties are
  // restored. Only a state cancel of type 2 keeps them as they are.
  if (createMode_ == 0 && feature_ && (!cancel || cancel->GetType() != 2)) RestoreGraphicProperties(feature_);
  ShowSeamFaces(0);
  RefreshFaceLists(0, 0, 0);
  if (prt_uniontrim == 1 && transparencyOn_) SetResultTransparency(0);
  // AfterOperandChange sets this flag to 0 for each new operand; leaving without Apply sets it to
  // 1 again here.
  if (validated_ == 0)
    if (const QARITrim_var trim{feature_.get()}) trim->SetDefinitionDone(1);
  // Takes off the operator manager that AfterOperandChange may have put on the feature.
  if (const QARIPrtManageFeatBuild_var build{feature_.get()}) build->SetOperatorManager(nullptr);
  RemoveAllLabels();
  ClearHighlight(nullptr);
  const QARStatusChangeRC result = QARPrtModifyCmd::Cancel(cmd, notification);
  // Cleared only after the base Cancel, during which GiveMyFeature still returns the feature.
  // Activate and the destructor test or accept a null one.
  feature_ = nullptr;
  if (prt_uniontrim == 1) {
    RemoveUnionTrimPreview();
    if ((context_ == 4 || createMode_ == 0) && prt_uniontrim_tempvisu == 0) SuspendPartModelEvents(0);
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// The widget's events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyTrimCom::SendToSelf(QARNotification* notification) { SendNotification(this, notification); }

// The first field shows the cutting volume of a volume trim, the object to trim otherwise.
void QARPrtModifyTrimCom::OnFirstFieldEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // For a volume trim this passes false: the second-element notification goes out, values
  // cuttingObjStateTransAgent_ and leads to the cutting volume's state. For a body trim it passes
  // true and leads to the trim object's state.
  SelectElementField(!IsVolumeFeature());
}

void QARPrtModifyTrimCom::OnSecondFieldEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SelectElementField(IsVolumeFeature());
}

// The flag names the trim object (true) or the cutting volume (false), not the position of the
// field on screen.
void QARPrtModifyTrimCom::SelectElementField(bool first) {
  const bool create = createMode_ == 1;
  if (first)
    SendToSelf(create ? static_cast<QARNotification*>(new QARPrtSelectElementNotification)
                      : new QARPrtSelectElementEditNotification);
  else
    SendToSelf(create ? static_cast<QARNotification*>(new QARPrtSelectSecondElementNotification)
                      : new QARPrtSelectSecondElementEditNotification);
}

void QARPrtModifyTrimCom::OnThirdFieldEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // A plain click on the field drops a pending replacement, so ReplaceMarkedFace finds no marked
  // face and the next pick is simply added.
  faceToReplaceInRemoveList_ = nullptr;
  SendToSelf(new QARPrtReference1Notification);
}

void QARPrtModifyTrimCom::OnFourthFieldEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  faceToReplaceInKeepList_ = nullptr;
  SendToSelf(new QARPrtReference2Notification);
}

// 1 stands for the remove list and 2 for the keep list; other values change nothing.
void QARPrtModifyTrimCom::ClearFaceToReplace(int which) {
  if (which == 1) faceToReplaceInRemoveList_ = nullptr;
  if (which == 2) faceToReplaceInKeepList_ = nullptr;
}

// The enter and leave actions move the widget's focus with the state.
void QARPrtModifyTrimCom::FocusField(int field, unsigned char on) {
  // Does nothing with the classic panel. Field 3 lists the faces to remove and field 4 those to
  // keep; 1 and 2 are the operands, whose order depends on the feature.
  if (vidWidget_) vidWidget_->ManageFieldFocus(field, on);
}
bool QARPrtModifyTrimCom::ActInSecondState(void*) {
  FocusField(3, 1);
  return true;
}
bool QARPrtModifyTrimCom::ActOutSecondState(void*) {
  FocusField(3, 0);
  return true;
}
bool QARPrtModifyTrimCom::ActInThirdState(void*) {
  FocusField(4, 1);
  return true;
}
bool QARPrtModifyTrimCom::ActOutThirdState(void*) {
  FocusField(4, 0);
  return true;
}
bool QARPrtModifyTrimCom::ActInTrimObject(void*) {
  // Gives field 1 for a body trim and field 2 for a volume trim; CuttingVolumeField gives the
  // other one, in step with the click handlers.
  FocusField(TrimObjectField(), 1);
  return true;
}
bool QARPrtModifyTrimCom::ActOutTrimObject(void*) {
  FocusField(TrimObjectField(), 0);
  return true;
}
bool QARPrtModifyTrimCom::ActInCuttingVolume(void*) {
  FocusField(CuttingVolumeField(), 1);
  return true;
}
bool QARPrtModifyTrimCom::ActOutCuttingVolume(void*) {
  FocusField(CuttingVolumeField(), 0);
  return true;
}

// A command run in another command's state does not end itself: the command the user started
// (the creation or the edit command) is ended, with its changes undone, once no transition of it
// runs any more.
void QARPrtModifyTrimCom::EndWithUndo() {
  // Climbs as long as the father is a state command. Run by a creation command whose own father is
  // not one, the loop stops at that creation command; with no such father it stays on this
  // command.
  QARCommand* top = this;
  while (top->GetFather() && dynamic_cast<QARStateCommand*>(top->GetFather())) top = top->GetFather();
  // The undo is asked for before the end. ConfirmTrimObjectPlace calls this from inside a
  // transition's condition, so the command has to outlive the call.
  if (auto* command = dynamic_cast<QARStateCommand*>(top)) command->ExecuteUndoAtEnd();
  top->RequestDelayedDestruction();
}
