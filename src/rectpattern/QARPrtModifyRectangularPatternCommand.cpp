// The rectangular pattern definition command: its agents, arrows and panels, the state graph,
// activation, deactivation, Cancel and destruction, and the widget's events.
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"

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
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVid.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

// Runs the edit dialog of a rectangular pattern as a graph of three states. The constructors make
// the agents, then the panels, and then tie the agents to the notifications the panels send.
// BuildGraph spreads those agents over the states and links each to an action, while the widget's
// events are turned into the same notifications by the handlers at the end. InterState is where a
// direction is picked: a click on a reference field leads there and the pick leads back to
// FirstState. Agents, arrows and panels live until the destructor, and Activate rearms agents for
// another round.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyRectangularPatternCommand, QARPrtModifyPatternCommand, TypeOfClass_Implementation,
                        "QARNull")

QARPrtModifyRectangularPatternCommand::QARPrtModifyRectangularPatternCommand(int createFlag, int context)
    : QARPrtModifyPatternCommand(createFlag, context) {
  InitModifyRectangularCommand(createFlag, context);
}

QARPrtModifyRectangularPatternCommand::QARPrtModifyRectangularPatternCommand(QARCommandMode mode, int createFlag,
                                                                             int context)
    : QARPrtModifyPatternCommand(mode, createFlag, context) {
  InitModifyRectangularCommand(createFlag, context);
}

// Both constructors end here, so they differ only in the base constructor they call. The order
// matters: agents, then panels, then the subscriptions that need both.
void QARPrtModifyRectangularPatternCommand::InitModifyRectangularCommand(int createFlag, int context) {
  panel_ = nullptr;
  using Made = MadeAgent;
  // The panel agents, in the order their notifications are accepted.
  const Made headAgents[] = {{&accItem_, "_AccItem", QARPrtItemNotification::ClassName()},
                             {&accCurr_, "_AccCurr", QARPrtCurrentSolidNotification::ClassName()},
                             {&accRef1_, "_AccRef1", QARPrtReference1Notification::ClassName()},
                             {&accRef2_, "_AccRef2", QARPrtReference2Notification::ClassName()},
                             {&accUpdate_, "_AccUpdate", QARPrtPattUpdateNotification::ClassName()}};
  // Kept in a variable because the same rows serve twice, once to make the agents and once to
  // subscribe them.
  const auto valueAgents = ValueAgentRows("_Length2");
  const Made tailAgents[] = {{&parmSS_, "_ParmSS", QARPrtStagerStepNotification::ClassName()},
                             {&symmDist1_, "_AccSymmDistDir1", QARPrtSymmetricDist1Notification::ClassName()},
                             {&symmDist2_, "_AccSymmDistDir2", QARPrtSymmetricDist2Notification::ClassName()}};
  // Each row holds the address of a member, not its value. The table can therefore be written
  // while the agents do not exist yet, and the subscription below finds the agents made here.
  MakeDialogAgents(headAgents);
  MakeDialogAgents(valueAgents);
  MakeDialogAgents(tailAgents);
  CreateSelectionAgents();
  CreateRepeatingAndDimensionAgents();
  // Has to run before fromWidget is computed and before AcceptPanelNotifications is called, as
  // both read the panel members.
  InitializePanelCreation();
  keepSiteStates_ = false;
  // CreateSelectionAgents makes the arrows with a null father, so they are attached to the command
  // here.
  arrow1_->SetFather(this);
  arrow2_->SetFather(this);
  // The symmetrical distances, the last two, hear their panels only where the host offers them.
  const size_t wired = prt_pattern_symmetrical_distribution ? std::size(tailAgents) : std::size(tailAgents) - 2;
  const bool fromWidget = vidPanel_ != nullptr;
  AcceptPanelNotifications(headAgents, panel_, fromWidget, &accCurr_);
  AcceptPanelNotifications(valueAgents, panel_, fromWidget, &accCurr_);
  // first(wired) cuts the table from its end, which is why the optional rows stand last.
  AcceptPanelNotifications(std::span(tailAgents).first(wired), panel_, fromWidget, &accCurr_);
  ConfigurePickAgents();
  ConfigureCommand(createFlag, context, "RectangularPatternHeader", "QARFormvaneRectPattern");
}

// The two direction agents share the name "Direction" and differ only in the filter
// ConfigurePickAgents gives them. Both are active in InterState, so a single pick there may be a
// line or a plane.
void QARPrtModifyRectangularPatternCommand::CreateSelectionAgents() {
  lineDirectionAgent_ = new QARFeatureImportAgent("Direction");
  planeDirectionAgent_ = new QARFeatureImportAgent("Direction");
  anchorAgent_ = new QARFeatureImportAgent("Anchor Pt");
  arrow1_ = new QARPrtPatternAxis(1, 1, nullptr);
  arrow2_ = new QARPrtPatternAxis(2, 1, nullptr);
}

// Unlike the agents of the constructor's tables, these are subscribed right after they are made.
// This runs before InitializePanelCreation, so the subscription cannot depend on a panel.
void QARPrtModifyRectangularPatternCommand::CreateRepeatingAndDimensionAgents() {
  using Made = MadeAgent;
  const Made repeatingAgents[] = {
      {&axisRev1_, "_AxisRev1", QARPrtAxisRevNotification::ClassName()},
      {&axisRev2_, "_AxisRev2", QARPrtAxisRev2Notification::ClassName()},
      {&unequalStep1_, "_UnequalStep1", QARPrtUnequalStepInFirstDirNotification::ClassName()},
      {&unequalStep2_, "_UnequalStep2", QARPrtUnequalStepInSecondDirNotification::ClassName()},
      {&equalSpacing_, "_EqualSpacing", QARPrtEqualSpacingNotification::ClassName()}};
  MakeDialogAgents(repeatingAgents);
  AcceptRepeatedly(repeatingAgents);
  dimensionAgent_ = new QARPathElementAgent("Dimension");
}

// Called once the agents exist and before BuildGraph puts them into states. The dimension agent is
// set up here too, although another method makes it.
void QARPrtModifyRectangularPatternCommand::ConfigurePickAgents() {
  ConfigureLineDirectionAgent(lineDirectionAgent_);
  ConfigurePlaneDirectionAgent(planeDirectionAgent_, {"QARPlane", "QARIMfPlane"});
  ConfigureAnchorAgent(anchorAgent_, "QARI2DPoint");
  ConfigureDimensionAgent(dimensionAgent_);
}

// Both panel members are handed over, and the constructor then looks at vidPanel_ to tell which
// kind of panel the notifications come from.
void QARPrtModifyRectangularPatternCommand::InitializePanelCreation() {
  CreateKindPanels(this, vidPanel_, panel_, " Rectangular Pattern");
}

// Covers what the constructor made: an agent added there needs its place in one of these lists.
// itemAgent_ and the two site agents, which the graph also uses, are not among them.
QARPrtModifyRectangularPatternCommand::~QARPrtModifyRectangularPatternCommand() {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::~QARPrtModifyRectangularPatternCommand");
  Destroy(accItem_, accCurr_, accRef1_, accRef2_, accUpdate_);
  DestroyValueAgents();
  Destroy(parmSS_, axisRev1_, axisRev2_);
  Destroy(panel_);
  Destroy(lineDirectionAgent_, planeDirectionAgent_, anchorAgent_, unequalStep1_, unequalStep2_, equalSpacing_,
          symmDist1_, symmDist2_, dimensionAgent_);
  ReleaseArrows(arrow1_, arrow2_, false);
  ReleasePaths(highlightedDirection1_, highlightedDirection2_);
  keepSiteStates_ = false;
  DestroyVidPanel(vidPanel_);
  // The widget is not destroyed separately. The pointer is cleared once the panel is gone, so that
  // nothing can reach the widget through it.
  widget_ = nullptr;
}

const char* QARPrtModifyRectangularPatternCommand::GetResourceFilename(int level) const {
  return ResourceFilenameOf("QARPrtModifyRectangularPatternCommand", level);
}

QARDlgDialog* QARPrtModifyRectangularPatternCommand::GiveMyPanel() { return panel_; }
QARVidFraDialog* QARPrtModifyRectangularPatternCommand::GiveMyVidPanel() { return vidPanel_; }

// Searches only five agents and compares their names as text. An agent outside the list, such as
// parmSS_, is not found and the result is null, so callers have to check it.
QARDialogAgent* QARPrtModifyRectangularPatternCommand::Agent(const char* name) const {
  for (QARDialogAgent* agent : {accItem_, accCurr_, accRef1_, accRef2_, accUpdate_})
    if (agent && agent->GetName() == QARString(name)) return agent;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRectangularPatternCommand::BuildGraph() {
  // The states are made first, then filled with agents, then linked. An agent has to be in a
  // state's list as well as in its transitions, so a change to one of these helpers usually calls
  // for the matching change in the other.
  BuildKindGraph(this, [this] {
    using Self = QARPrtModifyRectangularPatternCommand;
    QARDialogState* first = GetInitialPanelState("FirstState");
    QARDialogState* inter = AddPanelState("InterState");
    QARDialogState* second = AddPanelState("SecondState");
    // Both settings are read once and passed on, so agents and transitions are built from the same
    // values.
    const bool symmetric = prt_pattern_symmetrical_distribution != 0;
    const bool multi = prt_pattern_multi_activate != 0;
    AddAgentsToStates(first, inter, second, symmetric, multi);
    AddItemUpdateAndSpacingTransitions(first, inter, second);
    AddDimensionAndValueTransitions(first, inter, second, multi);
    AddStateChangeAndSecondStateTransitions(first, inter, second, symmetric);
    first->SetEnterAction(Action(&Self::ActInFirstState));
    first->SetLeaveAction(Action(&Self::ActOutFirstState));
    second->SetEnterAction(Action(&Self::ActInSecondState));
    second->SetLeaveAction(Action(&Self::ActOutSecondState));
    inter->SetEnterAction(Action(&Self::ActInInterState));
    inter->SetLeaveAction(Action(&Self::ActOutInterState));
    // InterState gets its multi-selection transitions in AddDimensionAndValueTransitions, so only
    // the other two states are served here.
    AddMultiSelectionTransitions(first, multi);
    AddMultiSelectionTransitions(second, multi);
    ShowPanelsForGraph();
    // Called directly and not through a transition, so there is no data to pass.
    ActCreateDimensions(nullptr);
  });
}

void QARPrtModifyRectangularPatternCommand::AddAgentsToStates(QARDialogState* first, QARDialogState* inter,
                                                              QARDialogState* second, bool symmetric, bool multi) {
  // This list spells out the value agents that the other two states get from AddValueAgents. A new
  // value agent has to be added in both places.
  AddAgents(first, {accItem_,      dimensionAgent_, accRef1_,           accRef2_,
                    accUpdate_,    number1_,        number2_,           step1_,
                    step2_,        length1_,        length2_,           invert1_,
                    invert2_,      numberU_,        numberV_,           rotateXY_,
                    parmSS_,       axisRev1_,       axisRev2_,          unequalStep1_,
                    unequalStep2_, equalSpacing_,   activateSiteAgent_, desactivateSiteAgent_,
                    accCurr_});
  // The distance agents join FirstState and SecondState only. InterState has neither these agents
  // nor transitions for them.
  if (symmetric) AddAgents(first, {symmDist1_, symmDist2_});
  AddMultiSelectionAgents(first, multi);
  // accRef1_ and accRef2_ are left out: they lead into this state, and here the direction agents
  // wait for the pick instead.
  AddAgents(inter, {dimensionAgent_, lineDirectionAgent_, planeDirectionAgent_, anchorAgent_, accItem_, accUpdate_,
                    invert1_, invert2_});
  AddValueAgents(inter);
  AddAgents(inter, {unequalStep1_, equalSpacing_, unequalStep2_});
  AddMultiSelectionAgents(inter, multi);
  // itemAgent_ stands here in place of accItem_: the latter is what leads from InterState into
  // this state.
  AddAgents(second, {accUpdate_, dimensionAgent_, accRef1_, accRef2_, itemAgent_, accCurr_, invert1_, invert2_,
                     activateSiteAgent_, desactivateSiteAgent_});
  AddValueAgents(second);
  AddAgents(second, {unequalStep1_, unequalStep2_, equalSpacing_});
  AddMultiSelectionAgents(second, multi);
  if (symmetric) AddAgents(second, {symmDist1_, symmDist2_});
}

// Used for InterState and SecondState. FirstState lists the same twelve agents itself, mixed with
// others.
void QARPrtModifyRectangularPatternCommand::AddValueAgents(QARDialogState* state) {
  AddAgents(state, {number1_, number2_, step1_, step2_, length1_, length2_, numberU_, numberV_, rotateXY_, parmSS_,
                    axisRev1_, axisRev2_});
}

void QARPrtModifyRectangularPatternCommand::AddItemUpdateAndSpacingTransitions(QARDialogState* first,
                                                                               QARDialogState* inter,
                                                                               QARDialogState* second) {
  using Self = QARPrtModifyRectangularPatternCommand;
  AddOpeningTransitions<Self>(first, inter, second);
  // A row gives the start state, the end state, the agent and the action. Start and end are equal
  // here, so changing the spacing never leaves the current state.
  AddTransitionRows<Self>({{first, first, unequalStep1_, &Self::ActUnequalStep1},
                           {first, first, unequalStep2_, &Self::ActUnequalStep2},
                           {first, first, equalSpacing_, &Self::ActRemoveSpacingList},
                           {second, second, unequalStep1_, &Self::ActUnequalStep1},
                           {second, second, unequalStep2_, &Self::ActUnequalStep2},
                           {second, second, equalSpacing_, &Self::ActRemoveSpacingList},
                           {inter, inter, unequalStep1_, &Self::ActUnequalStep1},
                           {inter, inter, unequalStep2_, &Self::ActUnequalStep2},
                           {inter, inter, equalSpacing_, &Self::ActRemoveSpacingList}});
}

void QARPrtModifyRectangularPatternCommand::AddDimensionAndValueTransitions(QARDialogState* first,
                                                                            QARDialogState* inter,
                                                                            QARDialogState* second, bool multi) {
  using Self = QARPrtModifyRectangularPatternCommand;
  // These rows keep their state too. A dimension can thus be edited, or a direction inverted, even
  // while InterState waits for a direction, without giving up that wait.
  AddTransitionRows<Self>({{first, first, dimensionAgent_, &Self::ActDim},
                           {second, second, dimensionAgent_, &Self::ActDim},
                           {inter, inter, dimensionAgent_, &Self::ActDim},
                           {first, first, invert1_, &Self::ActInvert1},
                           {first, first, invert2_, &Self::ActInvert2},
                           {second, second, invert1_, &Self::ActInvert1},
                           {second, second, invert2_, &Self::ActInvert2},
                           {inter, inter, invert1_, &Self::ActInvert1},
                           {inter, inter, invert2_, &Self::ActInvert2}});
  // InterState gets its value transitions from the shared helper, as SecondState does in the next
  // method. The rows for FirstState are written out below.
  AddValueTransitions<Self>(inter);
  AddTransitionRows<Self>({{inter, inter, parmSS_, &Self::ActStagerStep},
                           {first, first, axisRev1_, &Self::ActAxisRev1},
                           {first, first, axisRev2_, &Self::ActAxisRev2},
                           {inter, inter, axisRev1_, &Self::ActAxisRev1},
                           {inter, inter, axisRev2_, &Self::ActAxisRev2},
                           {second, second, axisRev1_, &Self::ActAxisRev1},
                           {second, second, axisRev2_, &Self::ActAxisRev2},
                           {first, first, numberU_, &Self::ActNumberU},
                           {first, first, numberV_, &Self::ActNumberV},
                           {first, first, rotateXY_, &Self::ActRotateXY},
                           {first, first, parmSS_, &Self::ActStagerStep}});
  AddMultiSelectionTransitions(inter, multi);
}

void QARPrtModifyRectangularPatternCommand::AddStateChangeAndSecondStateTransitions(QARDialogState* first,
                                                                                    QARDialogState* inter,
                                                                                    QARDialogState* second,
                                                                                    bool symmetric) {
  using Self = QARPrtModifyRectangularPatternCommand;
  // The action's data is an untyped pointer, so the direction number itself travels in it. When
  // symmDist2_ fires, the action receives 2 cast to a pointer, which must be cast back and never
  // dereferenced.
  void* const one = reinterpret_cast<void*>(1);
  void* const two = reinterpret_cast<void*>(2);
  AddSiteTransitions(first);
  AddSiteTransitions(second);
  // The reference agents open InterState without an action of their own. Clicking a reference in
  // SecondState goes to InterState; picking a line there runs ActDir and ends in FirstState, not
  // back in SecondState. Only accItem_ leads from InterState to SecondState.
  AddTransitionRows<Self>({{first, inter, accRef1_, nullptr},
                           {first, inter, accRef2_, nullptr},
                           {second, inter, accRef1_, nullptr},
                           {second, inter, accRef2_, nullptr},
                           {inter, second, accItem_, nullptr},
                           {inter, first, lineDirectionAgent_, &Self::ActDir},
                           {inter, first, planeDirectionAgent_, &Self::ActPlane}});
  AddValueTransitions<Self>(second);
  // Without the symmetric setting the last four rows stay in the table with a null agent, so
  // AddTransitionRows has to cope with one.
  AddTransitionRows<Self>({{second, second, parmSS_, &Self::ActStagerStep},
                           {first, first, symmetric ? symmDist1_ : nullptr, &Self::ActSymmetricalDistribution, one},
                           {second, second, symmetric ? symmDist1_ : nullptr, &Self::ActSymmetricalDistribution, one},
                           {first, first, symmetric ? symmDist2_ : nullptr, &Self::ActSymmetricalDistribution, two},
                           {second, second, symmetric ? symmDist2_ : nullptr, &Self::ActSymmetricalDistribution, two}});
}

void QARPrtModifyRectangularPatternCommand::ShowPanelsForGraph() {
  // Comes before the names are shown, so that the references read below are those left after the
  // removal.
  RemoveLostDirections();
  ShowKindPanels(this, panel_, vidPanel_, widget_, [this] {
    // The conversion is empty when pattern_ offers no rectangular interface, and then no direction
    // name is shown.
    if (const QARIRectPatt_var rect{pattern_}) {
      ShowDirectionName(1, rect->GetFirstDirectionReference());
      ShowDirectionName(2, rect->GetSecondDirectionReference());
    }
  });
}

// This action and the next three do nothing and return true. They give BuildGraph an action to
// attach to the states.
bool QARPrtModifyRectangularPatternCommand::ActInFirstState(void*) { return true; }
bool QARPrtModifyRectangularPatternCommand::ActOutFirstState(void*) { return true; }
bool QARPrtModifyRectangularPatternCommand::ActInSecondState(void*) { return true; }
bool QARPrtModifyRectangularPatternCommand::ActInInterState(void*) { return true; }
bool QARPrtModifyRectangularPatternCommand::ActOutInterState(void*) {
  // The two agents brought the dialog into InterState and still hold that click. Resetting them on
  // the way out lets the next click on a reference field count as a new one.
  accRef1_->InitializeAcquisition();
  accRef2_->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyRectangularPatternCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  // The shared activation receives the part specific to this command as a function. It resets the
  // listed agents, so that input left from an earlier activation does not fire a transition, and
  // refills the dialog panel if there is one.
  return ActivateWithDirections(cmd, notification, widget_, [this] {
    RearmAgents({parmSS_, itemAgent_, lineDirectionAgent_, planeDirectionAgent_, unequalStep1_, unequalStep2_,
                 equalSpacing_, anchorAgent_, activateSiteAgent_, desactivateSiteAgent_});
    if (panel_) panel_->Initialize();
  });
}

QARStatusChangeRC QARPrtModifyRectangularPatternCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::Desactivate");
  return DesactivateWithDirections(cmd, notification, widget_);
}

QARStatusChangeRC QARPrtModifyRectangularPatternCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::Cancel");
  // However the edit ends (another command interrupting it too), its highlights go with it.
  return CancelWithDirections(this, cmd, notification, [this] { UnhighlightDirectionsAndDimension(); });
}

// ---------------------------------------------------------------------------------------------
// The widget's events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRectangularPatternCommand::AddEventHandlers() {
  // Without a widget there are no events to hear, and the notifications can then only come from
  // the dialog panel.
  if (!widget_) return;
  using W = QARPrtRectPatternPanelVidWidget;
  using C = QARPrtModifyRectangularPatternCommand;
  // The table is static because it holds only function addresses and nothing of one command. All
  // instances share it, and the command that listens is given in the call below.
  static const WidgetEventRow<C> kRows[] = {
      {&W::QARObjToPatternClickEditorEvent, &C::OnObjToPattEditorClick},
      {&W::QARPrtMultiSelectorRemoveButtonClick, &C::ClickButtonToRemove},
      {&W::QARPrtMultiSelectorReplaceButtonClick, &C::ClickButtonToReplace},
      {&W::QARDirReference1EditorClickEvent, &C::OnDirReference1EditorClick},
      {&W::QARDirReference2EditorClickEvent, &C::OnDirReference2EditorClick},
      {&W::QARInvertDir1ClickEvent, &C::OnInvertDir1ButtonClick},
      {&W::QARInvertDir2ClickEvent, &C::OnInvertDir2ButtonClick},
      {&W::QARSimplfAndStaggerClickEvent, &C::OnSimplifAndStaggerBttnClick},
      {&W::QARStaggerStepChangeEvent, &C::OnStaggetStepButtonClick},
      {&W::QARPrtEqualSpacingEvent, &C::OnEqualSpacingClickEvent},
      {&W::QARPrtUnequalStepInFirstDirEvent, &C::OnUnequalStepInFirstDirClickEvent},
      {&W::QARPrtUnequalStepInSecondDirEvent, &C::OnUnequalStepInSecondDirClickEvent},
      {&W::QARPrtNumber1Event, &C::OnNumber1ChangeEvent},
      {&W::QARPrtNumber2Event, &C::OnNumber2ChangeEvent},
      {&W::QARPrtStep1Event, &C::OnStep1ChangeEvent},
      {&W::QARPrtStep2Event, &C::OnStep2ChangeEvent},
      {&W::QARPrtLength1Event, &C::OnLength1ChangeEvent},
      {&W::QARPrtLength2Event, &C::OnLength2ChangeEvent},
      {&W::QARPrtNumberUEvent, &C::OnNumberUChangeEvent},
      {&W::QARPrtNumberVEvent, &C::OnNumberVChangeEvent},
      {&W::QARPrtAngleXYEvent, &C::OnAngleXYChangeEvent},
      {&W::QARPrtSymmetricDist1Event, &C::OnSymmetricalDist1ChangeEvent},
      {&W::QARPrtSymmetricDist2Event, &C::OnSymmetricalDist2ChangeEvent}};
  SubscribeEventTable(widget_, this, kRows);
}

#define QAR_RECT_NOTIFYING_HANDLER(Handler, Notification) \
  QAR_PATTERN_NOTIFYING_HANDLER(QARPrtModifyRectangularPatternCommand, Handler, Notification)
// Each line ties a widget handler to a notification class. The class must be the one its agent was
// made with: OnStaggetStepButtonClick names QARPrtStagerStepNotification, just as the row of
// parmSS_ does. If the two differ, the click no longer reaches the agent.
QAR_RECT_NOTIFYING_HANDLER(OnDirReference1EditorClick, QARPrtReference1Notification)
QAR_RECT_NOTIFYING_HANDLER(OnDirReference2EditorClick, QARPrtReference2Notification)
QAR_RECT_NOTIFYING_HANDLER(OnInvertDir1ButtonClick, QARPrtInvert1Notification)
QAR_RECT_NOTIFYING_HANDLER(OnInvertDir2ButtonClick, QARPrtInvert2Notification)
QAR_RECT_NOTIFYING_HANDLER(OnStaggetStepButtonClick, QARPrtStagerStepNotification)
QAR_RECT_NOTIFYING_HANDLER(OnEqualSpacingClickEvent, QARPrtEqualSpacingNotification)
QAR_RECT_NOTIFYING_HANDLER(OnUnequalStepInFirstDirClickEvent, QARPrtUnequalStepInFirstDirNotification)
QAR_RECT_NOTIFYING_HANDLER(OnUnequalStepInSecondDirClickEvent, QARPrtUnequalStepInSecondDirNotification)
QAR_RECT_NOTIFYING_HANDLER(OnSymmetricalDist1ChangeEvent, QARPrtSymmetricDist1Notification)
QAR_RECT_NOTIFYING_HANDLER(OnSymmetricalDist2ChangeEvent, QARPrtSymmetricDist2Notification)
#undef QAR_RECT_NOTIFYING_HANDLER

void QARPrtModifyRectangularPatternCommand::ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs*) {
  // Both the sender and the widget are passed on: the event itself carries no item here, since its
  // arguments are ignored.
  RemoveItemChosenInWidget(sender, widget_);
}

void QARPrtModifyRectangularPatternCommand::ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs*) {
  // Works like the removal above, with the choice again taken from the sender and the widget.
  ReplaceItemChosenInWidget(sender, widget_);
}
