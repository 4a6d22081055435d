// The thickness definition command: its agents and panel, the record levels and the newer mode,
// the state graph with its crossroads, the field actions, activation, cancel and destruction.
#include "thickness/QARPrtModifyThickCom.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "thickening/OffsetCommandAgents.h"
#include "thickening/PickedProducer.h"
#include "thickness/QARPrtCreateThickPanel.h"
#include "thickness/QARPrtThicknessPanelVid.h"
#include "thickness/QARPrtThicknessPanelVidWidget.h"
#include "thickness/ThicknessRecordName.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyThickCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIApplyQvoParmToMultipleQARPrtModifyThickCom, QARIApplyQvoParmToMultiple, TypeOfClass_Tie,
                        "QARNull")

namespace {

// Lowest modification level that gives the newer mode. The comparison in IsNewerMode is inclusive:
// 110 qualifies, 109 stays in the older mode.
constexpr int kNewerLevel = 110;

}  // namespace

// Starts without a feature: BuildGraph creates one if feature_ is still empty. The context must be
// set before Construct, which reads GetContextType() when it builds the dialog.
QARPrtModifyThickCom::QARPrtModifyThickCom(QARString* argument) : QARPrtModifyCmd("ModifyThick", 1) {
  if (argument && *argument == "Volume") SetCommandContext(VolumeContext);
  Construct();
}

// Works on an existing feature, whose own kind decides the context. The feature is handed over
// after Construct because panel_ only exists from then on.
QARPrtModifyThickCom::QARPrtModifyThickCom(QARISpecObject_var& feature) : QARPrtModifyCmd("ModifyThick", 0) {
  if (FeatureIsVolume(feature.get())) SetCommandContext(VolumeContext);
  Construct();
  feature_ = QARBaseUnknown_var(feature.get());
  if (panel_) panel_->SetFeature(feature);
  RegisterHeader(IsInPartContext() ? "ThicknessHeader" : "ThicknessVolumeHeader", GetContextType(), QARString());
}

// Shared by both constructors. The order matters: the granted levels must be known before the row
// agent and the panel are made, since both depend on level2_.
void QARPrtModifyThickCom::Construct() {
  defaultFaceAgent_ = NewFaceAgent("Face");
  otherFaceAgent_ = NewFaceAgent("MultiThickFace");
  dimensionAgent_ = NewDimensionAgent();
  defaultFieldAgent_ = NewPanelAgent("_RsurPanelAgent", QARPrtReference1Notification::ClassName());
  otherFieldAgent_ = NewPanelAgent("_MultiThickPanelAgent", QARPrtReference2Notification::ClassName());
  // A field stays valued while the user works in the other one: a click in it is taken again.
  defaultFieldAgent_->SetRepeatMode(1);
  otherFieldAgent_->SetRepeatMode(1);
  resetAgent_ = NewPanelAgent("_ResetPanelAgent", QARPrtTrimNotification::ClassName());
  propagationAgent_ = NewPanelAgent("_UpdPropagAgent", QARPrtUpdatePropagationNotification::ClassName());
  // Both clear agents listen to the same notification class. The state tells them apart:
  // SecondState holds only this one, ThirdState only clearOtherAgent_.
  clearDefaultAgent_ = NewPanelAgent("ClearSelectThickElts", QARZVNUISelectorRemoveNotification::ClassName());
  clearOtherAgent_ = NewPanelAgent("ClearSelectMultiThickElts", QARZVNUISelectorRemoveNotification::ClassName());
  // Outside record mode the levels keep their initial values. In record mode level 3 is requested,
  // then what was really granted is read back.
  if (QARPrtRecordServices::IsInRecordMode()) {
    QARPrtRecordServices::SetRecordLevel(kThicknessRecordName, 3);
    level2_ = QARPrtRecordServices::IsLevelGranted(kThicknessRecordName, 2);
    level3_ = QARPrtRecordServices::IsLevelGranted(kThicknessRecordName, 3);
    // Level 3 includes level 2: a session granted 3 but not 2 still gets the row agent and the
    // panel built with 0 as its last argument.
    level2_ = level2_ || level3_;
  }
  if (level2_) {
    rowSelectAgent_ = NewRowSelectAgent();
  }
  // Construct builds just one of the two dialogs, so the rest of the command tests panel_,
  // vidPanel_ or widget_ before using them.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtThicknessPanelVid>(this, GetContextType());
  } else {
    panel_ = new QARPrtCreateThickPanel("ThickPanel", GetContextType(), level2_ ? 0 : 1);
    panel_->SetFather(this);
    panel_->SetFatherCommand(this);
  }
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
}

// The indicators and the ISO go first, while the command is still whole. The widget pointers are
// only cleared here, not deleted.
QARPrtModifyThickCom::~QARPrtModifyThickCom() {
  EmptyISO();
  RemoveIndicators();
  ReleasePanels(panel_, vidPanel_);
  widget_ = nullptr;
  parmCallbacks_.RemoveAll();
  olderWidget_ = nullptr;
  newerWidget_ = nullptr;
  ReleaseAgents(defaultFaceAgent_, otherFaceAgent_, dimensionAgent_, defaultFieldAgent_, otherFieldAgent_, resetAgent_,
                propagationAgent_, clearDefaultAgent_, clearOtherAgent_, rowSelectAgent_);
  shownDimensions_.clear();
  defaultFaceToReplace_ = nullptr;
  otherFaceToReplace_ = nullptr;
}

// Index 0 names this command's own resource file. Higher indexes move down by one to the base
// class, so index 1 here is index 0 there.
const char* QARPrtModifyThickCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyThickCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyThickCom::GiveMyPanel() { return panel_; }

// Both conditions are needed: level 110 without level3_ is still the older mode. The answer is
// only meaningful once BuildGraph has read thicknessLevel_ from the feature.
bool QARPrtModifyThickCom::IsNewerMode() const { return thicknessLevel_ >= kNewerLevel && level3_; }

// Keeps the command and the classic panel on the same feature. An empty handle detaches them, as
// at the end of Cancel, and then the parameter callbacks of the other dialog are dropped too.
void QARPrtModifyThickCom::SetThicknessFeature(const QARBaseUnknown_var& feature) {
  feature_ = feature;
  if (panel_) panel_->SetFeature(QARISpecObject_var(feature.get()));
  if (vidPanel_ && !feature) ManageParmCallbacks(false);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThickCom::BuildGraph() {
  try {
    if (GetMode() != 0) {
      ManageInWorkObjectWarning(this, GetContextType());
      // A feature that is already set is kept, so no second one is created.
      if (!feature_) {
        QARBaseUnknown_var created;
        CreateThicknessFeature(created);
        SetThicknessFeature(created);
      }
    } else if (QARIPrtThick_var prt{feature_.get()}) {
      prt->StartDefinition();
    }
    QARISpecObject_var feature = GiveMyFeature();
    // Cancel restores these properties under the same volume and mode test; change both together.
    if (IsInVolumeContext() && GetMode() == 0) RecordGraphicProperties(feature);
    auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature.get()));
    // Without a configuration the level is 0, which selects the older mode. This must come before
    // MakeStatesAndTransitions, which shapes the graph from IsNewerMode.
    thicknessLevel_ =
        configuration ? static_cast<short>(configuration->GetModificationLevel(ModifThicknessID)) : short{0};
    QARPrtModifyCmd::BuildGraph();
    MakeStatesAndTransitions();
    CheckFaceLists();
    // 1 stands for the default faces and 2 for the faces with their own thickness. The value must
    // match the field agent put in the initial state, because Activate accepts the agent it
    // designates.
    activeField_ = IsNewerMode() ? 2 : 1;
    if (panel_) panel_->ShowPanel();
    if (vidPanel_) StartWidgetPanel();
    UpdateOKSensitivity();
    ColorThicknessFaces(1);
    if (IsInVolumeContext()) {
      if (panel_) panel_->SetSupportSelectorContent(SupportOf());
      if (const QARISpecObject_var support = SupportOf(); support && widget_)
        widget_->SetSupportSelectorContent(support);
      if (widget_) widget_->InitializeAssembleResultChkBtn(GetMode() != 0 ? 1 : 0);
      const QARIThick_var thick(feature_.get());
      // With a non-zero mode the option is enabled and checked. Otherwise it shows the value
      // stored in the feature and is greyed, so it can be read but not changed.
      if (panel_ && GetMode() != 0) {
        panel_->SetAssembleResultSensitivity(QARDlgEnable);
        panel_->SetAssembleResultState(1);
      } else if (panel_) {
        panel_->SetAssembleResultState(thick && thick->GetAssembleResult() != 0 ? 1 : 0);
        panel_->SetAssembleResultSensitivity(QARDlgDisable);
      }
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  // If creation failed, the initial state leads straight to the cancel state, as there is nothing
  // to define.
  if (!feature_) AddTransition(GetInitialPanelState(""), GetCancelState());
}

// A field is switched by its panel notification: the field agent valued last.
void QARPrtModifyThickCom::MakeStatesAndTransitions() {
  using C = QARPrtModifyThickCom;
  const bool newer = IsNewerMode();
  QARDialogState* initial = GetInitialPanelState("");
  initial->AddDialogAgent(newer ? otherFieldAgent_ : defaultFieldAgent_);
  QARDialogState* intermediate =
      AddStateWithAgents(this, "IntermediateState",
                         {defaultFieldAgent_, otherFieldAgent_, resetAgent_, propagationAgent_, dimensionAgent_});
  QARDialogState* second = AddStateWithAgents(
      this, "SecondState", {defaultFaceAgent_, otherFieldAgent_, resetAgent_, dimensionAgent_, clearDefaultAgent_});
  QARDialogState* third = AddStateWithAgents(this, "ThirdState",
                                             {otherFaceAgent_, defaultFieldAgent_, resetAgent_, propagationAgent_,
                                              dimensionAgent_, clearOtherAgent_, rowSelectAgent_});
  intermediate->SetEnterAction(Action(&C::EnterIntermediateState));
  // Being valued is enough for agents that are reset after use. The field agents stay valued, so
  // both could qualify at once; clicked also asks that the agent be the last one modified, which
  // leaves only the field used last.
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  auto clicked = [this](QARDialogAgent* agent) {
    return AndCondition(IsOutputSetCondition(agent), IsLastModifiedAgentCondition(agent));
  };
  AddTransition(initial, intermediate, nullptr, Action(&C::TakePreselectionAction));
  if (newer)
    AddTransition(second, second, valued(defaultFaceAgent_), Action(&C::AddDefaultFaceAction));
  else
    AddTransition(intermediate, second, clicked(defaultFieldAgent_));
  // A pick returns to the intermediate state, whose enter action replays the active field. In the
  // older mode with activeField_ at 1, picking a face goes second, intermediate, then second
  // again, ready for the next face.
  AddTransition(second, intermediate, valued(defaultFaceAgent_), Action(&C::AddDefaultFaceAction));
  AddTransition(second, second, valued(clearDefaultAgent_), Action(&C::ClearDefaultFacesAction));
  if (newer) {
    AddTransition(intermediate, third, clicked(otherFieldAgent_), Action(&C::ArmOtherFacesAction));
    AddTransition(third, third, valued(otherFaceAgent_), Action(&C::AddOtherThicknessFaceAction));
  } else {
    AddTransition(intermediate, third, clicked(otherFieldAgent_));
  }
  AddTransition(third, intermediate, valued(otherFaceAgent_), Action(&C::AddOtherThicknessFaceAction));
  AddTransition(third, third, valued(clearOtherAgent_), Action(&C::ClearOtherThicknessFacesAction));
  // The row agent is only created with level2_, hence the test.
  if (rowSelectAgent_) AddTransition(third, third, valued(rowSelectAgent_), Action(&C::SelectOtherThicknessRowsAction));
  AddTransition(second, intermediate, clicked(defaultFieldAgent_), Action(&C::ArmDefaultFacesAction));
  AddTransition(third, intermediate, clicked(otherFieldAgent_), Action(&C::ArmOtherFacesAction));
  AddTransition(second, third, clicked(otherFieldAgent_), Action(&C::ArmOtherFacesAction));
  for (QARDialogState* state : {intermediate, second, third})
    AddTransition(state, state, valued(dimensionAgent_), Action(&C::SelectDimensionAction));
  for (QARDialogState* state : {intermediate, second, third})
    AddTransition(state, state, valued(resetAgent_), Action(&C::ResetPanelAction));
  AddTransition(third, second, clicked(defaultFieldAgent_), Action(&C::ArmDefaultFacesAction));
  if (newer) {
    // SecondState is left out because it does not hold the propagation agent.
    for (QARDialogState* state : {intermediate, third})
      AddTransition(state, state, valued(propagationAgent_), Action(&C::UpdatePropagationAction));
    // In the newer mode the second state moves on to the third without a condition, which makes
    // field 2 the active one again.
    AddTransition(second, third, nullptr, Action(&C::ArmOtherFacesAction));
  }
}

// The panel keeps its field active after a pick: the command goes back to that field.
bool QARPrtModifyThickCom::EnterIntermediateState(void*) {
  // Accepting the agent with its own current notification makes it the last modified one, so the
  // clicked transition of that field can fire.
  QARDialogAgent* field = activeField_ == 2 ? otherFieldAgent_ : defaultFieldAgent_;
  field->Accept(field->GetCurrentNotification());
  return true;
}

// Clears the earlier values so that they cannot fire a transition again, then records the field
// that EnterIntermediateState will replay.
bool QARPrtModifyThickCom::ArmDefaultFacesAction(void*) {
  for (QARDialogAgent* agent : {defaultFieldAgent_, propagationAgent_, static_cast<QARDialogAgent*>(defaultFaceAgent_)})
    agent->InitializeAcquisition();
  activeField_ = 1;
  if (olderWidget_) olderWidget_->ManageSelectorFocus(0, 0);
  return true;
}

bool QARPrtModifyThickCom::ArmOtherFacesAction(void*) {
  otherFieldAgent_->InitializeAcquisition();
  otherFaceAgent_->InitializeAcquisition();
  activeField_ = 2;
  return true;
}

bool QARPrtModifyThickCom::ResetPanelAction(void*) {
  // The agent must be emptied, or its transition, which loops on the same state, would still find
  // it valued.
  resetAgent_->InitializeAcquisition();
  if (panel_ && panel_->GetResetIgnoredFacesState()) RemoveIndicators();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Activation and cancel
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyThickCom::Activate(QARCommand* cmd, QARNotification* notification) {
  if (feature_)
    for (QARDialogAgent* agent :
         {otherFieldAgent_, resetAgent_, static_cast<QARDialogAgent*>(defaultFaceAgent_),
          static_cast<QARDialogAgent*>(otherFaceAgent_), static_cast<QARDialogAgent*>(dimensionAgent_)})
      agent->InitializeAcquisition();
  // The panel's field notification starts the command in its field, once the agents are armed.
  if (!started_ && feature_) (activeField_ == 2 ? otherFieldAgent_ : defaultFieldAgent_)->Accept();
  // Set on the first activation, with or without a feature, so that coming back to the command
  // does not replay the starting field.
  started_ = true;
  return QARPrtModifyCmd::Activate(cmd, notification);
}

// Undoes the display effects before the base class cancels, and detaches the feature last. A
// further call then finds feature_ empty and goes straight to the base class.
QARStatusChangeRC QARPrtModifyThickCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (!feature_) return QARPrtModifyCmd::Cancel(cmd, notification);
  ColorThicknessFaces(0);
  ForgetShownDimension();
  // An error the feature was left with is forgotten; a feature without one keeps its update.
  if (QARIUpdateError_var update{feature_.get()}; update && update->IsInError()) update->ResetUpdateError();
  EmptyISO();
  RemoveIndicators();
  // The cast gives null for any other notification. That case asks for no undo but still restores
  // the graphic properties, as does type 1; only type 2 leaves them as they are.
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  QARISpecObject_var feature = GiveMyFeature();
  if (IsInVolumeContext() && GetMode() == 0 && (!cancel || cancel->GetType() != 2)) RestoreGraphicProperties(feature);
  // The result is held so that the base class runs while the feature is still set.
  const QARStatusChangeRC result = QARPrtModifyCmd::Cancel(cmd, notification);
  SetThicknessFeature(QARBaseUnknown_var());
  return result;
}
