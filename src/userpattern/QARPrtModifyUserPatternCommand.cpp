// The user pattern definition command: its agents and panels, the state graph, activation,
// deactivation, Cancel, OK and destruction, and the widget's events.
#include "userpattern/QARPrtModifyUserPatternCommand.h"

#include "framework/agents/RearmAgents.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/PatternNotifyingHandler.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/guimenus.h"
#include "qar/kst.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/sypevents.h"
#include "qar/zvnindicators.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"
#include "userpattern/vid/QARPrtUserPatternPanelVid.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

// Runs the dialog that defines a user pattern. Construction makes the agents and one of two
// panels, and BuildGraph arranges the agents in four states, one for each kind of pick: position,
// item, step and anchor. A click in the panel or the widget becomes a notification to the command;
// the agent that accepts it triggers a transition, which changes the state, runs an action or does
// both. The highlighted anchor and the position waiting to be replaced are kept between events, so
// each way of ending the command has to clean up after them.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyUserPatternCommand, QARPrtModifyPatternCommand, TypeOfClass_Implementation,
                        "QARNull")

namespace {

constexpr QARAgentBehavior kMultiPickBehavior = 0x840810;

}  // namespace

QARPrtModifyUserPatternCommand::QARPrtModifyUserPatternCommand(int createFlag, int context)
    : QARPrtModifyPatternCommand(createFlag, context) {
  InitModifyUserCommand(createFlag, context);
}

// Differs from the constructor above only in the mode passed to the base; setup common to both
// belongs in InitModifyUserCommand.
QARPrtModifyUserPatternCommand::QARPrtModifyUserPatternCommand(QARCommandMode mode, int createFlag, int context)
    : QARPrtModifyPatternCommand(mode, createFlag, context) {
  InitModifyUserCommand(createFlag, context);
}

// The order of the steps matters. The agents are made first, then the panel, and only then are the
// agents bound to their notifications, because AcceptPanelNotifications needs the panel_ or
// vidPanel_ that InitializePanelCreation sets. ConfigurePickAgents in turn needs the three import
// agents to exist.
void QARPrtModifyUserPatternCommand::InitModifyUserCommand(int createFlag, int context) {
  // The panel agents, in the order their notifications are accepted; the widget generation sends
  // no step notification.
  const MadeAgent panelAgents[] = {{&accItem_, "_AccItem", QARPrtItemNotification::ClassName()},
                                   {&accCurr_, "_AccCurr", QARPrtCurrentSolidNotification::ClassName()},
                                   {&accAnch_, "_AccAnch", QARPrtAnchorNotification::ClassName()},
                                   {&accPos_, "_AccPos", QARPrtPosNotification::ClassName()},
                                   {&accStep_, "_AccStep", QARPrtStepNotification::ClassName()},
                                   {&number_, "_Number", QARPrtNumber1Notification::ClassName()}};
  // The rows hold the addresses of the members, so this call is what fills accItem_, accCurr_ and
  // the others; the same rows are read again below to bind the notifications.
  MakeDialogAgents(panelAgents);
  anchorAgent_ = new QARFeatureImportAgent("Anchor");
  positionAgent_ = new QARFeatureImportAgent("Position");
  stepAgent_ = new QARFeatureImportAgent("Step");
  accClearAnch_ = new QARDialogAgent("_AccClearAnch", QARAgentBhvNone, QARCommandModeUndefined);
  highlightedAnchor_ = nullptr;
  firstItemPending_ = true;
  InitializePanelCreation(createFlag);
  AcceptPanelNotifications(panelAgents, panel_, vidPanel_ && IsVidDisplayRequired(), &accCurr_, &accStep_);
  // This agent stays out of the panelAgents table because its notification is accepted with a null
  // sender instead of a panel. It drives the self-transition of FourthState, where removing an
  // anchor leaves the state unchanged.
  accClearAnch_->SetRepeatMode(1);
  accClearAnch_->AcceptOnNotify(nullptr, QARZVNUISelectorRemoveNotification::ClassName());
  ConfigurePickAgents();
  if (panel_) panel_->SetFatherCommand(this);
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  // Only a createFlag of 0 registers a header here, and context then picks which: 0 gives
  // "UserPatternHeader", while 1 or any other nonzero value gives "QARFormvaneUserPattern".
  if (createFlag == 0) {
    if (context == 0)
      RegisterHeader("UserPatternHeader", 0, QARString());
    else
      RegisterHeader("QARFormvaneUserPattern", 1, QARString());
  }
}

void QARPrtModifyUserPatternCommand::ConfigurePickAgents() {
  positionAgent_->SetPrompt(QARUnicodeString("Sel Position"));
  positionAgent_->SetElementType("QARIMfZeroDimResult");
  // The shape-design points, which the host does not count among its zero-dimension results.
  positionAgent_->AddElementType("QARIZVNPoint");
  positionAgent_->AddElementType("QARISketch");
  positionAgent_->AddElementType("QARI2DProfile");
  // With prt_pattern_3d on, axis systems and geometrical sets can be picked as positions too, and
  // the agent gets _FilterPositionElements as its filter. prt_userpatt_axisrepeat counts only
  // inside this branch, so it has no effect on its own. The multi-pick behavior is also limited to
  // it; otherwise the position agent behaves like the step and anchor agents.
  if (prt_pattern_3d) {
    positionAgent_->AddElementType("QARIMf3DAxisSystem");
    if (prt_userpatt_axisrepeat) positionAgent_->AddElementType("QARIZVNPointsRepetition");
    positionAgent_->AddElementType("QARIMmiGeometricalSet");
    positionAgent_->SetFilter(Filter(&QARPrtModifyUserPatternCommand::_FilterPositionElements));
    positionAgent_->SetBehavior(kMultiPickBehavior);
  } else {
    positionAgent_->SetBehavior(kSelectionAgentBehavior);
  }
  stepAgent_->SetPrompt(QARUnicodeString("Sel Step"));
  stepAgent_->SetElementType("QARPlane");
  stepAgent_->AddElementType("QARPoint");
  stepAgent_->SetBehavior(kSelectionAgentBehavior);
  anchorAgent_->SetPrompt(QARUnicodeString("Sel Anchor"));
  anchorAgent_->SetElementType("QARPoint");
  anchorAgent_->AddElementType("QARIMf3DAxisSystem");
  anchorAgent_->AddElementType("QARIMfZeroDimResult");
  anchorAgent_->SetBehavior(kSelectionAgentBehavior);
}

// One call makes one panel, either vidPanel_ or panel_, never both. Code that uses them has to
// test the pointer first, as Activate does.
void QARPrtModifyUserPatternCommand::InitializePanelCreation(int createFlag) {
  if (IsVidDisplayRequired()) {
    vidPanel_ = new QARPrtUserPatternPanelVid(this, GetContext(), createFlag);
    SetVidStatus(1);
    vidPanel_->SetFatherCommand(this);
    return;
  }
  panel_ = new QARPrtCreateUserPatternPanel(" User Pattern", GetContext(), createFlag);
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
}

QARPrtModifyUserPatternCommand::~QARPrtModifyUserPatternCommand() {
  TracePatternLine("QARPrtModifyUserPatternCommand::~QARPrtModifyUserPatternCommand");
  // An agent newly created in InitModifyUserCommand has to be added to this list as well. Agents
  // that this class uses without creating them, such as itemAgent_ and activateSiteAgent_, are
  // left out of it.
  Destroy(anchorAgent_, accItem_, accCurr_, accAnch_, accClearAnch_, number_, panel_, positionAgent_, stepAgent_,
          accPos_, accStep_);
  ReleasePaths(highlightedAnchor_);
  DestroyVidPanel(vidPanel_);
  widget_ = nullptr;
  positionToReplace_ = nullptr;
  RemoveAllLabels();
}

const char* QARPrtModifyUserPatternCommand::GetResourceFilename(int level) const {
  return ResourceFilenameOf("QARPrtModifyUserPatternCommand", level);
}

QARDlgDialog* QARPrtModifyUserPatternCommand::GiveMyPanel() { return panel_; }
QARVidFraDialog* QARPrtModifyUserPatternCommand::GiveMyVidPanel() { return vidPanel_; }

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyUserPatternCommand::BuildGraph() {
  // Each state holds the pick agent of its own field and the notification agents that lead to
  // other fields, but not the notification for its own field: "FirstState", which takes positions,
  // has no accPos_. A row in AddTransitions needs its agent in the state it leaves from, so the
  // two lists must change together.
  BuildKindGraph(this, [this] {
    QARDialogState* first = GetInitialPanelState("FirstState");
    QARDialogState* second = AddPanelState("SecondState");
    QARDialogState* third = AddPanelState("ThirdState");
    QARDialogState* fourth = AddPanelState("FourthState");
    AddAgents(first, {accItem_, accCurr_, accAnch_, positionAgent_, accStep_, activateSiteAgent_, desactivateSiteAgent_,
                      number_});
    AddAgents(second, {itemAgent_, accCurr_, accAnch_, accPos_});
    AddAgents(third, {accItem_, accPos_, stepAgent_, accAnch_});
    AddAgents(fourth, {anchorAgent_, accItem_, accPos_, accClearAnch_});
    // AddTransitions tests the same switch, so that these agents and their transitions come and go
    // together.
    if (prt_pattern_multi_activate)
      for (QARDialogState* state : {first, second, third, fourth})
        AddAgents(state, {multiSelectionAgent_, multiDeactivateAgent_, multiActivateAgent_});
    AddTransitions(first, second, third, fourth);
  });
}

// A row reads source, target, agent, action; a null action only changes the state. For example, an
// anchor notification in "FirstState" reaches accAnch_, runs ActAquAnc and enters "FourthState";
// picking an anchor there runs ActAnchor and returns to "FirstState". Item picks loop on
// "SecondState" instead, so several items can be picked in a row.
void QARPrtModifyUserPatternCommand::AddTransitions(QARDialogState* first, QARDialogState* second,
                                                    QARDialogState* third, QARDialogState* fourth) {
  using Self = QARPrtModifyUserPatternCommand;
  // "_Number" has one self-transition on "FirstState": a second one would run the same action.
  AddTransitionRows<Self>({{second, second, itemAgent_, &Self::ActItem},
                           {second, first, accPos_, &Self::ActAquAnc},
                           {first, second, accItem_, nullptr},
                           {third, second, accItem_, nullptr},
                           {third, first, accPos_, nullptr},
                           {first, third, accStep_, nullptr},
                           {first, fourth, accAnch_, &Self::ActAquAnc},
                           {fourth, first, anchorAgent_, &Self::ActAnchor},
                           {first, first, number_, &Self::ActNumber},
                           {first, first, positionAgent_, &Self::ActLocationElt},
                           {third, first, stepAgent_, &Self::ActStepElt},
                           {first, first, activateSiteAgent_, &Self::ActivateSite},
                           {first, first, desactivateSiteAgent_, &Self::DesactivateSite},
                           {first, first, accCurr_, &Self::ActCurrentSolid},
                           {second, second, accCurr_, &Self::ActCurrentSolid},
                           {second, fourth, accAnch_, &Self::ActAquAnc},
                           {third, fourth, accAnch_, &Self::ActAquAnc},
                           {fourth, second, accItem_, &Self::ActAquAnc},
                           {fourth, first, accPos_, &Self::ActAquAnc},
                           {fourth, fourth, accClearAnch_, &Self::ActInFourthState}});
  if (!prt_pattern_multi_activate) return;
  // These are self-transitions, so a multiple selection leaves the current field active; with all
  // three agents present the loops add 3 x 4 = 12 of them. The cast gives the three pairs one
  // common type, which the braced list needs in order to be deduced.
  for (auto [agent, action] :
       {std::pair{static_cast<QARDialogAgent*>(multiSelectionAgent_), &Self::ActMultipleActivation},
        std::pair{multiDeactivateAgent_, &Self::ActSelectCtxDeactivate},
        std::pair{multiActivateAgent_, &Self::ActSelectCtxActivate}})
    for (QARDialogState* state : {first, second, third, fourth})
      if (agent) AddTransition(state, state, IsOutputSetCondition(agent), Action(action));
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyUserPatternCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  // An error raised here goes to ManageError and does not stop the activation: the preview step
  // and the base Activate still run.
  try {
    RearmAgents(
        {number_, itemAgent_, anchorAgent_, positionAgent_, stepAgent_, activateSiteAgent_, desactivateSiteAgent_});
    if (panel_) panel_->Initialize();
    if (vidPanel_ && widget_) widget_->InitializeFocusOfWidget();
    PushButtonOK(nullptr);
  } catch (QARError* error) {
    ManageError(error);
  }
  // When stacked, the preview is made visible only if the pattern already has at least one
  // position.
  if (IsStackedOnSketchBasedCommand()) {
    const QARIUserPatt_var user(pattern_);
    if (preview_ && user && user->GetPositions().Size() != 0) preview_->SetVisibility(1);
  }
  return QARPrtModifyPatternCommand::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyUserPatternCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  ManageManipulatorDisplayIfStackCmd(false);
  return QARPrtModifyPatternCommand::Desactivate(cmd, notification);
}

// The command's own display is cleared before the base Cancel runs. OkAction does it the other way
// round, since there the base decides whether the edit ends at all.
QARStatusChangeRC QARPrtModifyUserPatternCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  TracePatternLine("QARPrtModifyUserPatternCommand::Cancel");
  RemoveSites();
  if (ShowsInputs()) SetVisibilityOfInputs(0);
  RemoveAllLabels();
  // However the edit ends, the anchor it highlighted goes with it.
  Unhighlight(highlightedAnchor_);
  return QARPrtModifyPatternCommand::Cancel(cmd, notification);
}

bool QARPrtModifyUserPatternCommand::OkAction(void* data) {
  ActOK(data);
  const bool ended = QARPrtModifyPatternCommand::OkAction(data);
  // When the base answers false the edit goes on, so the labels and the highlighted anchor must
  // stay.
  if (ended) {
    RemoveAllLabels();
    Unhighlight(highlightedAnchor_);
  }
  return ended;
}

// ---------------------------------------------------------------------------------------------
// The widget's events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyUserPatternCommand::AddEventHandlers() {
  if (!widget_) return;
  using W = QARPrtUserPatternPanelVidWidget;
  using C = QARPrtModifyUserPatternCommand;
  // The rows name events and methods but no object, so one static table serves every instance; the
  // command itself is passed to SubscribeEventTable.
  static const WidgetEventRow<C> kRows[] = {
      {&W::QARObjToPatternClickEditorEvent, &C::OnObjToPattEditorClick},
      {&W::QARPrtMultiSelectorRemoveButtonClick, &C::ClickButtonToRemovePattElt},
      {&W::QARPrtMultiSelectorReplaceButtonClick, &C::ClickButtonToReplacePattElt},
      {&W::QARPrtPositionEditorClickEvent, &C::OnPositionEditorClick},
      {&W::QARPrtAnchorEditorClickEvent, &C::OnAnchorEditorClick},
      {&W::QARPrtNumber1NotifEvent, &C::OnNumberSpinnerNotifEvent},
      {&W::QARPrtMultiSelPositionRemoveButtonClick, &C::ClickButtonToRemovePositionElt},
      {&W::QARPrtMultiSelPositionReplaceButtonClick, &C::ClickButtonToReplacePositionElt}};
  SubscribeEventTable(widget_, this, kRows);
}

// Clicking the editor drops a replacement still waiting, so that the next pick is not taken for
// it. The notification then reaches accPos_, which leads back to "FirstState" from the other three
// states.
void QARPrtModifyUserPatternCommand::OnPositionEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  positionToReplace_ = nullptr;
  SendToSelf(new QARPrtPosNotification);
}

// The notifications named here are the ones accAnch_ and number_ accept: the first opens
// "FourthState", the second runs ActNumber in "FirstState".
QAR_PATTERN_NOTIFYING_HANDLER(QARPrtModifyUserPatternCommand, OnAnchorEditorClick, QARPrtAnchorNotification)
QAR_PATTERN_NOTIFYING_HANDLER(QARPrtModifyUserPatternCommand, OnNumberSpinnerNotifEvent, QARPrtNumber1Notification)

void QARPrtModifyUserPatternCommand::ClickButtonToRemovePattElt(QARBaseUnknown* sender, QARSYPEventArgs*) {
  RemoveItemChosenInWidget(sender, widget_);
}

void QARPrtModifyUserPatternCommand::ClickButtonToRemovePositionElt(QARBaseUnknown* sender, QARSYPEventArgs*) {
  if (!sender || !widget_) return;
  QARISpecObject_var object;
  widget_->GetFeatureToRemove(object);
  if (!object) return;
  // The highlight is taken off before the position leaves the pattern. RemovePosElems works on a
  // list, hence the list of one.
  UnhighlightObject(object);
  QARListValQARISpecObject_var removed;
  removed.Append(object);
  RemovePosElems(removed);
}

void QARPrtModifyUserPatternCommand::ClickButtonToReplacePattElt(QARBaseUnknown* sender, QARSYPEventArgs*) {
  ReplaceItemChosenInWidget(sender, widget_);
}

// Nothing is replaced yet: the chosen position is only remembered. If the widget gives no object,
// the null stored here cancels an earlier choice.
void QARPrtModifyUserPatternCommand::ClickButtonToReplacePositionElt(QARBaseUnknown* sender, QARSYPEventArgs*) {
  if (!sender || !widget_) return;
  QARISpecObject_var object;
  widget_->GetFeatureToReplace(object);
  positionToReplace_ = object;
}

// A replacement that was asked for but not carried out ends with the sub-panel.
void QARPrtModifyUserPatternCommand::ClosePosSubPanel() { positionToReplace_ = nullptr; }
