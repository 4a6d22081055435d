// The circular pattern definition command: its agents, arrows and panels, the state graph,
// activation, deactivation, Cancel and destruction, and the widget's events.
#include "circpattern/QARPrtModifyCircularPatternCommand.h"

#include "circpattern/panels/QARPrtCreateCircularPatternPanel.h"
#include "circpattern/vid/QARPrtCircPatternPanelVid.h"
#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/PatternNotifyingHandler.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/kst.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/sypevents.h"
#include "qar/widgets.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyCircularPatternCommand, QARPrtModifyPatternCommand, TypeOfClass_Implementation,
                        "QARNull")

QARPrtModifyCircularPatternCommand::QARPrtModifyCircularPatternCommand(int createFlag, int context)
    : QARPrtModifyPatternCommand(createFlag, context) {
  InitModifyCircularCommand(createFlag, context);
}

QARPrtModifyCircularPatternCommand::QARPrtModifyCircularPatternCommand(QARCommandMode mode, int createFlag, int context)
    : QARPrtModifyPatternCommand(mode, createFlag, context) {
  InitModifyCircularCommand(createFlag, context);
}

void QARPrtModifyCircularPatternCommand::InitModifyCircularCommand(int createFlag, int context) {
  // The panel agents, in the order their notifications are accepted. "_Length2 " ends with a
  // blank: it is the name the host's help and traces know it by.
  const MadeAgent headAgents[] = {{&accItem_, "_AccItem", QARPrtItemNotification::ClassName()},
                                  {&accRef_, "_AccRef", QARPrtReference1Notification::ClassName()},
                                  {&accCurr_, "_AccCurr", QARPrtCurrentSolidNotification::ClassName()},
                                  {&accUpdate_, "_AccUpdate", QARPrtPattUpdateNotification::ClassName()}};
  const auto valueAgents = ValueAgentRows("_Length2 ");
  MakeDialogAgents(headAgents);
  MakeDialogAgents(valueAgents);
  parmSS_ = nullptr;
  directionAgent_ = new QARFeatureImportAgent("Direction");
  supportAgent_ = new QARFeatureImportAgent("Direction");
  anchorAgent_ = new QARFeatureImportAgent("Anchor Pt");
  arrow1_ = new QARPrtPatternAxis(1, 0, nullptr);
  arrow2_ = new QARPrtPatternAxis(2, 1, nullptr);
  const MadeAgent repeatingAgents[] = {
      {&axisRev2_, "_AxisRev2", QARPrtAxisRev2Notification::ClassName()},
      {&unequalStep_, "_UnequalStep", QARPrtUnequalStepNotification::ClassName()},
      {&axialRefParam_, "_AxialRefParam", QARPrtAxialRefParamNotification::ClassName()}};
  MakeDialogAgents(repeatingAgents);
  dimensionAgent_ = new QARPathElementAgent("Dimension");
  InitializePanelCreation();
  arrow1_->SetFather(this);
  arrow2_->SetFather(this);
  keepSiteStates_ = false;
  const bool fromWidget = vidPanel_ && IsVidDisplayRequired();
  AcceptPanelNotifications(headAgents, panel_, fromWidget, &accCurr_);
  AcceptPanelNotifications(valueAgents, panel_, fromWidget, &accCurr_);
  AcceptRepeatedly(repeatingAgents);
  ConfigurePickAgents();
  ConfigureCommand(createFlag, context, "CircularPatternHeader", "QARFormvaneCircPattern");
}

void QARPrtModifyCircularPatternCommand::ConfigurePickAgents() {
  ConfigureLineDirectionAgent(directionAgent_);
  ConfigurePlaneDirectionAgent(supportAgent_, {"QARPlane", "QARIRSur", "QARIMfPlane"});
  ConfigureAnchorAgent(anchorAgent_, "QARPoint");
  ConfigureDimensionAgent(dimensionAgent_);
}

void QARPrtModifyCircularPatternCommand::InitializePanelCreation() {
  CreateKindPanels(this, vidPanel_, panel_, "Crown Pattern");
}

QARPrtModifyCircularPatternCommand::~QARPrtModifyCircularPatternCommand() {
  TracePatternLine("QARPrtModifyCircularPatternCommand::~QARPrtModifyCircularPatternCommand");
  Destroy(accItem_, accCurr_, accRef_, accUpdate_);
  DestroyValueAgents();
  Destroy(panel_);
  DestroyVidPanel(vidPanel_);
  widget_ = nullptr;
  Destroy(directionAgent_, axisRev2_, supportAgent_, anchorAgent_, unequalStep_, axialRefParam_, parmSS_,
          dimensionAgent_);
  ReleaseArrows(arrow1_, arrow2_, false);
  ReleasePaths(highlightedDirection_);
  keepSiteStates_ = false;
}

const char* QARPrtModifyCircularPatternCommand::GetResourceFilename(int level) const {
  return ResourceFilenameOf("QARPrtModifyCircularPatternCommand", level);
}

QARDlgDialog* QARPrtModifyCircularPatternCommand::GiveMyPanel() { return panel_; }
QARVidFraDialog* QARPrtModifyCircularPatternCommand::GiveMyVidPanel() { return vidPanel_; }

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCircularPatternCommand::BuildGraph() {
  BuildKindGraph(this, [this] {
    using Self = QARPrtModifyCircularPatternCommand;
    QARDialogState* first = GetInitialPanelState("FirstState");
    QARDialogState* inter = AddPanelState("InterState");
    QARDialogState* second = AddPanelState("SecondState");
    const bool multi = prt_pattern_multi_activate != 0;
    if (prt_stagger_circpattern != 0) {
      parmSS_ = new QARDialogAgent("_ParmSS", QARAgentBhvNone, QARCommandModeUndefined);
      if (panel_) parmSS_->AcceptOnNotify(panel_, QARPrtStagerStepNotification::ClassName());
      if (vidPanel_) parmSS_->AcceptOnNotify(nullptr, QARPrtStagerStepNotification::ClassName());
    }
    AddAgentsToStates(first, inter, second, multi);
    AddTransitions(first, inter, second, multi);
    inter->SetLeaveAction(Action(&Self::ActOutInterState));
    second->SetLeaveAction(Action(&Self::ActOutSecondState));
    ShowPanelsForGraph();
    ActCreateDimensions(nullptr);
  });
}

void QARPrtModifyCircularPatternCommand::AddAgentsToStates(QARDialogState* first, QARDialogState* inter,
                                                           QARDialogState* second, bool multi) {
  AddAgents(
      first,
      {dimensionAgent_, accRef_,   accUpdate_, accItem_,     accCurr_,       number1_,           number2_,
       step1_,          step2_,    length1_,   length2_,     invert1_,       invert2_,           numberU_,
       numberV_,        rotateXY_, axisRev2_,  unequalStep_, axialRefParam_, activateSiteAgent_, desactivateSiteAgent_,
       parmSS_});
  AddMultiSelectionAgents(first, multi);
  AddAgents(inter, {dimensionAgent_, supportAgent_, directionAgent_, anchorAgent_, accItem_, accUpdate_, number2_});
  AddMultiSelectionAgents(inter, multi);
  AddAgents(inter, {number1_, step1_, step2_, length1_, length2_, invert1_, invert2_, numberU_, numberV_, rotateXY_,
                    unequalStep_, parmSS_});
  AddAgents(second, {accUpdate_, dimensionAgent_, itemAgent_, accCurr_, accRef_, number1_, number2_, step1_, step2_,
                     length1_, length2_, invert1_, invert2_, numberU_, numberV_, rotateXY_, activateSiteAgent_,
                     desactivateSiteAgent_, unequalStep_});
  AddMultiSelectionAgents(second, multi);
}

void QARPrtModifyCircularPatternCommand::AddTransitions(QARDialogState* first, QARDialogState* inter,
                                                        QARDialogState* second, bool multi) {
  using Self = QARPrtModifyCircularPatternCommand;
  AddOpeningTransitions<Self>(first, inter, second);
  AddTransitionRows<Self>({{first, first, invert1_, &Self::ActInvert1},
                           {first, first, invert2_, &Self::ActInvert2},
                           {first, first, axisRev2_, &Self::ActAxisRev2},
                           {first, first, numberU_, &Self::ActNumberU},
                           {first, first, numberV_, &Self::ActNumberV},
                           {first, first, rotateXY_, &Self::ActRotateXY},
                           {first, first, unequalStep_, &Self::ActUnequalStep},
                           {first, first, axialRefParam_, &Self::ActRemoveAngularSpacingList},
                           {first, inter, accRef_, nullptr},
                           {second, inter, accRef_, nullptr},
                           {inter, second, accItem_, nullptr}});
  AddInterStateTransitions(first, inter, multi);
  AddSecondStateTransitions(first, inter, second, multi);
}

void QARPrtModifyCircularPatternCommand::AddInterStateTransitions(QARDialogState* first, QARDialogState* inter,
                                                                  bool multi) {
  using Self = QARPrtModifyCircularPatternCommand;
  AddTransition(inter, first, AndCondition(Condition(&Self::ActSelectPtAgent), IsOutputSetCondition(anchorAgent_)),
                Action(&Self::ActPt));
  AddTransition(inter, first,
                AndCondition(NotCondition(Condition(&Self::ActSelectPtAgent)), IsOutputSetCondition(anchorAgent_)),
                Action(&Self::ActErrorSelectionPt));
  AddTransitionRows<Self>(
      {{inter, first, directionAgent_, &Self::ActDir}, {inter, first, supportAgent_, &Self::ActSupport}});
  // A count typed while the axis is being picked ends the pick when there is an axis already.
  AddTransition(inter, first, AndCondition(Condition(&Self::DirSelected), IsOutputSetCondition(number2_)), nullptr);
  AddValueTransitions<Self>(inter);
  AddTransitionRows<Self>({{inter, inter, invert1_, &Self::ActInvert1},
                           {inter, inter, invert2_, &Self::ActInvert2},
                           {inter, inter, unequalStep_, &Self::ActUnequalStep}});
  AddSiteTransitions(inter);
  AddMultiSelectionTransitions(inter, multi);
}

void QARPrtModifyCircularPatternCommand::AddSecondStateTransitions(QARDialogState* first, QARDialogState* inter,
                                                                   QARDialogState* second, bool multi) {
  using Self = QARPrtModifyCircularPatternCommand;
  AddTransitionRows<Self>({{first, first, parmSS_, &Self::ActStagerStep},
                           {inter, inter, parmSS_, &Self::ActStagerStep},
                           {first, first, dimensionAgent_, &Self::ActDim},
                           {second, second, dimensionAgent_, &Self::ActDim},
                           {inter, inter, dimensionAgent_, &Self::ActDim}});
  AddSiteTransitions(first);
  AddMultiSelectionTransitions(first, multi);
  AddMultiSelectionTransitions(second, multi);
  AddValueTransitions<Self>(second);
  AddTransitionRows<Self>({{second, second, invert1_, &Self::ActInvert1},
                           {second, second, invert2_, &Self::ActInvert2},
                           {second, second, unequalStep_, &Self::ActUnequalStep}});
  AddSiteTransitions(second);
}

bool QARPrtModifyCircularPatternCommand::ActSelectPtAgent(void*) {
  const QARICircPatt_var circ(pattern_);
  if (circ && circ->GetAxialReference() && anchorAgent_) return true;
  if (anchorAgent_)
    if (QARPathElement* path = anchorAgent_->GetValue())
      if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  return false;
}

bool QARPrtModifyCircularPatternCommand::DirSelected(void*) {
  const QARICircPatt_var circ(pattern_);
  return circ && circ->GetAxialReference();
}

void QARPrtModifyCircularPatternCommand::ShowPanelsForGraph() {
  ShowKindPanels(this, panel_, vidPanel_, widget_, [this] {
    if (const QARICircPatt_var circ{pattern_}; circ && widget_) {
      if (circ->GetAxialReference()) widget_->SetAxialText(circ->GetAxialReference());
      // The widget is made after the pattern was read: its alignment button learns it now.
      if (!circ->GetRadialAlignment()) widget_->ModifyRotate();
    }
  });
}

bool QARPrtModifyCircularPatternCommand::ActOutInterState(void*) {
  accRef_->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyCircularPatternCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  return ActivateWithDirections(
      cmd, notification, widget_,
      [this] {
        RearmAgents(
            {itemAgent_, directionAgent_, supportAgent_, anchorAgent_, activateSiteAgent_, desactivateSiteAgent_});
        if (panel_) {
          panel_->Initialize();
          panel_->SetFatherCommand(this);
        }
      },
      [this] { UpdateManipulator(); });
}

QARStatusChangeRC QARPrtModifyCircularPatternCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::Desactivate");
  return DesactivateWithDirections(cmd, notification, widget_);
}

QARStatusChangeRC QARPrtModifyCircularPatternCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::Cancel");
  // However the edit ends, its highlights go with it.
  return CancelWithDirections(this, cmd, notification, [this] {
    Unhighlight(highlightedDirection_);
    Unhighlight(highlightedDimension_);
  });
}

// ---------------------------------------------------------------------------------------------
// The widget's events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCircularPatternCommand::AddEventHandlers() {
  if (!widget_) return;
  using W = QARPrtCircPatternPanelVidWidget;
  using C = QARPrtModifyCircularPatternCommand;
  static const WidgetEventRow<C> kRows[] = {{&W::QARObjToPatternClickEditorEvent, &C::OnObjToPattEditorClick},
                                            {&W::QARPrtMultiSelectorRemoveButtonClick, &C::ClickButtonToRemove},
                                            {&W::QARPrtMultiSelectorReplaceButtonClick, &C::ClickButtonToReplace},
                                            {&W::QARDirReferenceEditorClickEvent, &C::OnDirReferenceEditorClick},
                                            {&W::QARPrtInvert1ClickEvent, &C::OnInvert1ButtonClick},
                                            {&W::QARPrtInvert2ClickEvent, &C::OnInvert2ButtonClick},
                                            {&W::QARSimplfAndStaggerClickEvent, &C::OnSimplifAndStaggerBttnClick},
                                            {&W::QARStaggerStepChangeEvent, &C::OnStaggerStepChangeEvent},
                                            {&W::QARPrtAxialRefParamEvent, &C::OnAxialReferenceChangeEvent},
                                            {&W::QARPrtUnequalStepEvent, &C::OnUnequalStepChangeEvent},
                                            {&W::QARPrtNumber1ChangeEvent, &C::OnNumber1ChangeEvent},
                                            {&W::QARPrtNumber2ChangeEvent, &C::OnNumber2ChangeEvent},
                                            {&W::QARPrtStep1ChangeEvent, &C::OnStep1ChangeEvent},
                                            {&W::QARPrtStep2ChangeEvent, &C::OnStep2ChangeEvent},
                                            {&W::QARPrtLength1ChangeEvent, &C::OnLength1ChangeEvent},
                                            {&W::QARPrtLength2ChangeEvent, &C::OnLength2ChangeEvent},
                                            {&W::QARPrtNumberUChangeEvent, &C::OnNumberUChangeEvent},
                                            {&W::QARPrtNumberVChangeEvent, &C::OnNumberVChangeEvent},
                                            {&W::QARPrtAngleXYChangeEvent, &C::OnAngleXYChangeEvent}};
  SubscribeEventTable(widget_, this, kRows);
}

#define QAR_CIRC_NOTIFYING_HANDLER(Handler, Notification) \
  QAR_PATTERN_NOTIFYING_HANDLER(QARPrtModifyCircularPatternCommand, Handler, Notification)
QAR_CIRC_NOTIFYING_HANDLER(OnDirReferenceEditorClick, QARPrtReference1Notification)
QAR_CIRC_NOTIFYING_HANDLER(OnInvert1ButtonClick, QARPrtInvert1Notification)
QAR_CIRC_NOTIFYING_HANDLER(OnInvert2ButtonClick, QARPrtInvert2Notification)
QAR_CIRC_NOTIFYING_HANDLER(OnStaggerStepChangeEvent, QARPrtStagerStepNotification)
QAR_CIRC_NOTIFYING_HANDLER(OnAxialReferenceChangeEvent, QARPrtAxialRefParamNotification)
QAR_CIRC_NOTIFYING_HANDLER(OnUnequalStepChangeEvent, QARPrtUnequalStepNotification)
#undef QAR_CIRC_NOTIFYING_HANDLER

void QARPrtModifyCircularPatternCommand::ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs*) {
  RemoveItemChosenInWidget(sender, widget_);
}

void QARPrtModifyCircularPatternCommand::ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs*) {
  ReplaceItemChosenInWidget(sender, widget_);
}
