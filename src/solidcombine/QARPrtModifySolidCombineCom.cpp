// The solid combine definition command: its construction, its agents and state graph, the enter
// and leave actions of its states, and its life cycle (initialisation, activation, OK, Apply,
// Cancel).
#include "solidcombine/QARPrtModifySolidCombineCom.h"

#include "framework/agents/RearmAgents.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/sketchbased/EditionBuildOperators.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "library/VelmorUIFramework.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "solidcombine/QARPrtCombinePanelVid.h"
#include "solidcombine/QARPrtCombinePanelVidWidget.h"
#include "solidcombine/QARPrtSolidCombinePanel.h"

// The command edits a solid combine through a classic panel or a widget dialog. The panel's
// requests reach small notification agents, and each request leads the state graph to the state
// that waits for that input: a profile, a direction, a sketch plane or an edition. From there a
// pick is written to the feature and the graph goes back to the neutral state. BuildGraph makes
// the states, then their agents, then the transitions, and last initializes the command. Leave
// actions arm the agents again, and show states changed at the start are stored so that Cancel can
// restore them.
QAR_IMPLEMENT_CLASS(QARPrtModifySolidCombineCom, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation,
                    "QARNull", kVelmorUIFramework)

namespace {

constexpr QARDlgStyle kPanelStyle = 0x4040000;

// Pairs an agent's name with the panel notification it waits for.
struct PanelAgentSpec {
  const char* name;
  const char* notification;
};
// In the order of the command's enumeration.
constexpr PanelAgentSpec kPanelAgentSpecs[] = {{"_FirstAxisSel", "QARPrtAxisSelNotification"},
                                               {"_FirstAxisNormal", "QARPrtAxisNormalNotification"},
                                               {"_FirstAxisNoNormal", "QARPrtAxisNoNormalNotification"},
                                               {"_FirstProfSel", "QARPrtProfileNotification"},
                                               {"_FirstProfEdit", "QARPrtEditProfileNotification"},
                                               {"_SecondAxisSel", "QARPrtAxisSel2Notification"},
                                               {"_SecondAxisNormal", "QARPrtAxisNormal2Notification"},
                                               {"_SecondAxisNoNormal", "QARPrtAxisNoNormal2Notification"},
                                               {"_SecondProfSel", "QARPrtProfile2Notification"},
                                               {"_SecondProfEdit", "QARPrtEditProfile2Notification"},
                                               {"SketchCreateSecond", "QARPrtProfileCreation2Notification"}};

// Both profile agents come from here, so the two components accept the same kinds of element and
// refuse the same output planes.
QARFeatureImportAgent* MakeProfileAgent(QARPrtModifySolidCombineCom& command, const char* name) {
  auto* agent = new QARFeatureImportAgent(name, "QARISketch", kPickAgentBehavior);
  for (const char* type : {"QARIMfBiDimResult", "QARIRSur", "QARSurface"}) agent->AddElementType(type);
  agent->SetFilter(command.Filter(&QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane));
  // Planar results of one dimension are accepted just when the sketch-based setting allows them;
  // the setting is read once, when the agent is made.
  if (IsSketchBasedPlanarProfileAllowed()) agent->AddElementType("QARIPrtMonoDimPlanarResult");
  agent->SetRepeatMode(1);
  return agent;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtModifySolidCombineCom::QARPrtModifySolidCombineCom(int embedded, const QARISpecObject_var& feature)
    : QARPrtModifySketchBasedFeatureCmd("ModifySolidCombine", embedded, QARCommandModeUndefined, nullptr, nullptr,
                                        "SolidCombineHeader"),
      // An edited feature exists in the macro already: only its changes are journaled.
      creationJournaled_(embedded ? 0 : 1),
      embedded_(embedded) {
  // Only one of the two panels is made, so the code below tests panel_, vidPanel_ and widget_
  // before each use.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtCombinePanelVid>(this);
  } else {
    panel_ = new QARPrtSolidCombinePanel("SolidCombinePanel", kPanelStyle);
    panel_->SetFatherCommand(this);
    panel_->SetFather(this);
  }
  // Called after the panel is made, because it also hands the feature to the classic panel.
  SetSolidCombine(feature);
  firstProfileAgent_ = MakeProfileAgent(*this, "FirstProfileFeatureAgent");
  // One direction agent serves both components; the state it is used in decides which direction is
  // written.
  directionAgent_ = new QARFeatureImportAgent("FirstDirectionFeatureAgent", "QARIMfPlane", kPickAgentBehavior);
  for (const char* type : {"QARPlane", "QARIMfLine", "QARLine"}) directionAgent_->AddElementType(type);
  secondProfileAgent_ = MakeProfileAgent(*this, "SecondProfileFeatureAgent");
  // The loop index is the enumeration value too, so Panel(FirstProfSel) finds its agent only while
  // the table and the enumeration keep the same order.
  for (int i = 0; i < kPanelAgents; ++i) {
    panelAgents_[i] = new QARDialogAgent(kPanelAgentSpecs[i].name, QARAgentBhvNone, QARCommandModeUndefined);
    panelAgents_[i]->SetRepeatMode(1);
    panelAgents_[i]->AcceptOnNotify(nullptr, kPanelAgentSpecs[i].notification);
  }
  firstSketchEdition_ = new QAREditAgent("FirstSketchEdition");
  secondSketchEdition_ = new QAREditAgent("SecondSketchEdition");
  SetBehavior(kEmbeddedCommandBehavior);
  for (QARDialogAgent* agent : {firstProfileAgent_, secondProfileAgent_, directionAgent_}) AddCSOClient(agent);
}

// Every object the command made goes by the host's delayed destruction, the classic panel too,
// as the agents it sends its notifications to may still be in the host's hands.
QARPrtModifySolidCombineCom::~QARPrtModifySolidCombineCom() {
  // The callbacks go first, so that none reaches the command while its agents and panels are being
  // taken down.
  ManageCallbacks(0);
  DestroyEachLater(firstProfileAgent_, secondProfileAgent_, directionAgent_, dummy_, dummy2_, firstSketchEdition_,
                   secondSketchEdition_, panel_);
  for (QARDialogAgent*& agent : panelAgents_) DestroyLater(agent);
  for (Component* component : {&first_, &second_})
    if (component->highlight) component->highlight->Release();
  CloseWidgetDialogLater(vidPanel_);
  // The widget goes with its dialog, so the pointer is only cleared.
  widget_ = nullptr;
  RemoveIndicators();
}

void QARPrtModifySolidCombineCom::SetSolidCombine(const QARISpecObject_var& feature) {
  // Done while feature_ still holds the old feature, since the callbacks were set for that one.
  if (!feature) ManageCallbacks(0);
  feature_ = feature;
  if (panel_) panel_->SetFeature(feature_);
}

QARDlgDialog* QARPrtModifySolidCombineCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifySolidCombineCom::GiveMyVidPanel() { return vidPanel_; }

const char* QARPrtModifySolidCombineCom::GetResourceFilename(int index) const {
  static constexpr const char* own[] = {"QARPrtModifySolidCombineCom", "QARPrtModifySketchBasedFeatureCmd",
                                        "QARPrtModifyCmd"};
  // Three names are the command's own, and a negative index counts as 0. Index 3 asks the panel
  // state command for its index 0, and index 4 for its index 1; the two bases between are already
  // named in the list.
  if (index < 3) return own[index < 0 ? 0 : index];
  return QARMMUIPanelStateCmd::GetResourceFilename(index - 3);
}

bool QARPrtModifySolidCombineCom::PREVIEWAllowed() {
  // Reads only the flags kept for the components, and OkAction relies on it: one invalid direction
  // or missing profile is enough to refuse.
  return !first_.directionInvalid && !second_.directionInvalid && !first_.profileMissing && !second_.profileMissing;
}

bool QARPrtModifySolidCombineCom::PreUpdateShapeCondition() {
  // Unlike PREVIEWAllowed, this counts the profiles in the feature itself instead of trusting the
  // missing flags.
  return !first_.directionInvalid && ProfileCount(1) > 0 && !second_.directionInvalid && ProfileCount(2) > 0;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifySolidCombineCom::BuildGraph() {
  // Without a feature the graph is one state that cancels at once. The panel is still built, and
  // InitializeCommand stops before it reads the feature.
  if (!feature_) {
    states_[NulState] = BuildCancelledAtOnceGraph("SolidCombineNulState");
    InitializeCommand();
    return;
  }
  if (!embedded_) ManageSketchShowStatus(0, 0);
  // The initial state is the first input still lacking. No first profile starts in FirstProfState,
  // a first without a second starts in SecondProfState, and with both present the command starts
  // in NulState.
  if (ProfileCount(1) == 0) {
    first_.profileMissing = 1;
    states_[FirstProfState] = GetInitialPanelState("FirstProfState");
    states_[SecondProfState] = AddPanelState("SecondProfState");
    states_[NulState] = AddPanelState("SolidCombineNulState");
  } else if (ProfileCount(2) > 0) {
    states_[NulState] = GetInitialPanelState("SolidCombineNulState");
    states_[FirstProfState] = AddPanelState("FirstProfState");
    states_[SecondProfState] = AddPanelState("SecondProfState");
  } else {
    second_.profileMissing = 1;
    states_[SecondProfState] = GetInitialPanelState("SecondProfState");
    states_[NulState] = AddPanelState("SolidCombineNulState");
    states_[FirstProfState] = AddPanelState("FirstProfState");
  }
  static constexpr std::pair<StateIndex, const char*> others[] = {{FirstDirState, "FirstDirState"},
                                                                  {SecondDirState, "SecondDirState"},
                                                                  {FirstPlaneState, "FirstPlaneState"},
                                                                  {SecondPlaneState, "SecondPlaneState"},
                                                                  {FirstEditSketchState, "FirstEditSketchState"},
                                                                  {SecondEditSketchState, "SecondEditSketchState"},
                                                                  {FirstEditProfState, "FirstEditProfState"},
                                                                  {SecondEditProfState, "SecondEditProfState"}};
  for (const auto& [state, name] : others) states_[state] = AddPanelState(name);
  dummy_ = new QARDialogAgent("Dummy", QARAgentBhvNone, QARCommandModeUndefined);
  dummy2_ = new QARDialogAgent("Dummy2", QARAgentBhvNone, QARCommandModeUndefined);
  dummy_->Accept(nullptr, 0);
  dummy2_->Accept(nullptr, 0);
  // All states must exist by now, as the two calls use their pointers without a test, and the
  // transitions rest on agents that BuildStates puts into the states.
  BuildStates();
  BuildTransitions();
  InitializeCommand();
  // The base keeps the current feature to give back at OK and wires the Context button.
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
}

void QARPrtModifySolidCombineCom::BuildStates() {
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  // The sketch request of the first component comes from the base class's agent and that of the
  // second from this command's own panel agents, so the two are handled separately throughout.
  QARDialogAgent* const create = GetSketchCreationAgent();
  QARDialogAgent* const create2 = Panel(SketchCreateSecond);
  add(NulState, {Panel(FirstAxisSel), Panel(FirstAxisNormal), Panel(FirstAxisNoNormal), Panel(FirstProfSel),
                 Panel(FirstProfEdit), Panel(SecondAxisSel), Panel(SecondAxisNormal), Panel(SecondAxisNoNormal),
                 Panel(SecondProfSel), Panel(SecondProfEdit), create, create2});
  // The state leaves out FirstProfSel, the request it is already serving, and SecondProfState
  // leaves out SecondProfSel likewise.
  add(FirstProfState, {firstProfileAgent_, Panel(FirstAxisSel), Panel(SecondAxisSel), Panel(FirstAxisNoNormal),
                       Panel(SecondAxisNoNormal), Panel(FirstProfEdit), Panel(SecondProfEdit), Panel(SecondProfSel),
                       dummy_, create, create2});
  add(SecondProfState, {secondProfileAgent_, Panel(FirstAxisSel), Panel(SecondAxisSel), Panel(SecondAxisNoNormal),
                        Panel(FirstAxisNoNormal), Panel(FirstProfEdit), Panel(SecondProfEdit), Panel(FirstProfSel),
                        dummy2_, create, create2});
  // The first normal is a request here, unlike in the profile states, because choosing it ends the
  // wait for a direction.
  add(FirstDirState,
      {directionAgent_, Panel(FirstAxisNormal), Panel(FirstProfSel), Panel(FirstProfEdit), Panel(SecondProfEdit),
       Panel(SecondProfSel), Panel(SecondAxisNormal), Panel(SecondAxisNoNormal), create, create2});
  add(SecondDirState,
      {directionAgent_, Panel(SecondAxisNormal), Panel(SecondProfSel), Panel(SecondProfEdit), Panel(FirstProfEdit),
       Panel(FirstProfSel), Panel(FirstAxisNormal), Panel(FirstAxisNoNormal), create, create2});
  for (StateIndex plane : {FirstPlaneState, SecondPlaneState}) {
    // SketchCreateSecond must stay the last value of the enumeration: the loop adds the agents
    // before it, and the line after next then adds the creation request of the other component
    // only.
    for (int i = 0; i < SketchCreateSecond; ++i) states_[plane]->AddDialogAgent(panelAgents_[i]);
    states_[plane]->AddDialogAgent(GetPlaneAgent());
    states_[plane]->AddDialogAgent(plane == FirstPlaneState ? create2 : create);
  }
  // A sketch edition state holds nothing but its edition agent, so no panel request can interrupt
  // it.
  add(FirstEditSketchState, {firstSketchEdition_});
  add(SecondEditSketchState, {secondSketchEdition_});
  // A profile edition ends when its request comes again.
  add(FirstEditProfState, {Panel(FirstProfEdit)});
  add(SecondEditProfState, {Panel(SecondProfEdit)});

  using Method = bool (QARPrtModifySolidCombineCom::*)(void*);
  // One row for each state with the actions run on entry and on exit. A new state needs its row
  // here as well as its agents above.
  struct EnterLeave {
    StateIndex state;
    Method enter, leave;
  };
  using C = QARPrtModifySolidCombineCom;
  static constexpr EnterLeave actions[] = {{NulState, &C::ActInNul, &C::ActOutNul},
                                           {FirstProfState, &C::ActInFirstProf, &C::ActOutFirstProf},
                                           {SecondProfState, &C::ActInSecondProf, &C::ActOutSecondProf},
                                           {FirstDirState, &C::ActInFirstDir, &C::ActOutFirstDir},
                                           {SecondDirState, &C::ActInSecondDir, &C::ActOutSecondDir},
                                           {FirstPlaneState, &C::AlwaysTrue, &C::ActOutPlane},
                                           {SecondPlaneState, &C::AlwaysTrue, &C::ActOutPlane},
                                           {FirstEditSketchState, &C::ActInEditSketch, &C::ActOutFirstEditSketch},
                                           {SecondEditSketchState, &C::ActInEditSketch, &C::ActOutSecondEditSketch},
                                           {FirstEditProfState, &C::ActInEditProfile, &C::ActOutFirstEditProf},
                                           {SecondEditProfState, &C::ActInEditProfile, &C::ActOutSecondEditProf}};
  for (const EnterLeave& a : actions) {
    states_[a.state]->SetEnterAction(Action(a.enter));
    states_[a.state]->SetLeaveAction(Action(a.leave));
  }
}

void QARPrtModifySolidCombineCom::BuildTransitions() {
  using C = QARPrtModifySolidCombineCom;
  auto notified = [this](PanelAgent agent) { return IsOutputSetCondition(Panel(agent)); };
  auto to = [this](StateIndex from, StateIndex target, QARDialogCondition* condition,
                   QARDialogAction* action = nullptr) {
    AddTransition(states_[from], states_[target], condition, action);
  };
  // These condition objects are made once and shared by the transitions of all the states that use
  // them.
  QARDialogCondition* const create = IsOutputSetCondition(GetSketchCreationAgent());
  QARDialogCondition* const create2 = notified(SketchCreateSecond);
  // Static because the graph keeps their addresses and reads them after this method has returned.
  // The values are the component numbers, 1 and 2.
  static int firstData = 1;
  static int secondData = 2;
  QARDialogCondition* const firstPick = Condition(&C::CondProfileSelection, &firstData);
  QARDialogCondition* const secondPick = Condition(&C::CondProfileSelection, &secondData);

  // The requests that lead from a state to the one that waits for that input; each state leaves
  // out the request of its own input.
  struct Request {
    StateIndex target;
    PanelAgent agent;
  };
  const Request requests[] = {{FirstDirState, FirstAxisSel},        {FirstDirState, FirstAxisNoNormal},
                              {FirstProfState, FirstProfSel},       {SecondDirState, SecondAxisSel},
                              {SecondDirState, SecondAxisNoNormal}, {SecondProfState, SecondProfSel},
                              {FirstEditProfState, FirstProfEdit},  {SecondEditProfState, SecondProfEdit}};
  auto requestsFrom = [&](StateIndex from) {
    // From NulState all eight rows apply. From FirstDirState the two rows that target it are
    // skipped, which leaves six. The two sketch requests below are added in either case.
    for (const Request& request : requests)
      if (request.target != from) to(from, request.target, notified(request.agent));
    to(from, FirstPlaneState, create);
    to(from, SecondPlaneState, create2);
  };

  // The first profile picked goes on to the second while that one is missing.
  to(FirstProfState, SecondProfState,
     AndCondition(IsOutputSetCondition(firstProfileAgent_),
                  AndCondition(NotCondition(Condition(&C::CondSecondProfileDefined)), firstPick)),
     Action(&C::ActFirstProfile));
  // This condition also holds while the second profile is missing, so it is added after the
  // narrower transition to SecondProfState; in the other order the user would not be led on to the
  // second profile.
  to(FirstProfState, NulState, AndCondition(IsOutputSetCondition(firstProfileAgent_), firstPick),
     Action(&C::ActFirstProfile));
  // The mirror case: a second profile picked first leads back to the first one while that is
  // missing.
  to(SecondProfState, FirstProfState,
     AndCondition(IsOutputSetCondition(secondProfileAgent_),
                  AndCondition(NotCondition(Condition(&C::CondFirstProfileDefined)), secondPick)),
     Action(&C::ActSecondProfile));
  to(SecondProfState, NulState, AndCondition(IsOutputSetCondition(secondProfileAgent_), secondPick),
     Action(&C::ActSecondProfile));
  // Both direction states test the same agent, and only the action tells which component takes the
  // pick.
  to(FirstDirState, NulState, IsOutputSetCondition(directionAgent_), Action(&C::ActFirstDirection));
  // No action is needed here, as the panel has written the normal to the feature already.
  to(FirstDirState, NulState, notified(FirstAxisNormal));
  to(SecondDirState, NulState, IsOutputSetCondition(directionAgent_), Action(&C::ActSecondDirection));
  to(SecondDirState, NulState, notified(SecondAxisNormal));
  // Elsewhere a normal choice is taken where it is made (the panel wrote it already), but for the
  // plane states, which it ends.
  for (StateIndex from : {FirstPlaneState, SecondPlaneState}) {
    to(from, NulState, notified(FirstAxisNormal));
    to(from, NulState, notified(SecondAxisNormal));
  }
  // The sketch and profile edition states are absent from this list, so the only way out of them
  // is the end of the edition.
  for (StateIndex from :
       {NulState, FirstProfState, SecondProfState, FirstDirState, SecondDirState, FirstPlaneState, SecondPlaneState})
    requestsFrom(from);
  // The last argument gives ActCreateSketch the component number, 1 here and 2 below, so one
  // action serves both plane states.
  to(FirstPlaneState, FirstEditSketchState, IsOutputSetCondition(GetPlaneAgent()),
     Action(&C::ActCreateSketch, nullptr, nullptr, &firstData));
  to(SecondPlaneState, SecondEditSketchState, IsOutputSetCondition(GetPlaneAgent()),
     Action(&C::ActCreateSketch, nullptr, nullptr, &secondData));
  to(FirstEditSketchState, NulState, IsOutputSetCondition(firstSketchEdition_));
  to(SecondEditSketchState, NulState, IsOutputSetCondition(secondSketchEdition_));
  to(FirstEditProfState, NulState, notified(FirstProfEdit));
  to(SecondEditProfState, NulState, notified(SecondProfEdit));
}

// ---------------------------------------------------------------------------------------------
// Enter and leave actions
// ---------------------------------------------------------------------------------------------
void QARPrtModifySolidCombineCom::FocusSelector(int number) {
  // The numbers are 1 and 2 for the profiles, 3 and 4 for the directions, the same for the classic
  // panel and the widget.
  if (panel_) panel_->ManageSelectorFocus(1, number);
  if (widget_) widget_->ManageSelectorFocus(number, true);
}

bool QARPrtModifySolidCombineCom::LeaveField(int number, std::initializer_list<QARDialogAgent*> rearmed) {
  // An agent that keeps its output would satisfy the output condition of the next state at once,
  // and the graph would move on without the user; hence the agents are armed again on the way out.
  RearmAgents(rearmed);
  if (widget_) widget_->ManageSelectorFocus(number, false);
  return true;
}

bool QARPrtModifySolidCombineCom::ActInFirstProf(void*) {
  FocusSelector(1);
  return true;
}

bool QARPrtModifySolidCombineCom::ActOutFirstProf(void*) {
  // The agents of this state that carry a panel or sketch request; one added to the state in
  // BuildStates belongs in this list too. The other leave actions follow the same rule.
  return LeaveField(1, {Panel(FirstAxisSel), Panel(SecondAxisSel), Panel(FirstAxisNoNormal), Panel(SecondAxisNoNormal),
                        Panel(FirstProfEdit), Panel(SecondProfEdit), Panel(SecondProfSel), GetSketchCreationAgent(),
                        Panel(SketchCreateSecond)});
}

bool QARPrtModifySolidCombineCom::ActInSecondProf(void*) {
  FocusSelector(2);
  return true;
}

bool QARPrtModifySolidCombineCom::ActOutSecondProf(void*) {
  return LeaveField(2, {Panel(FirstProfSel), Panel(FirstAxisSel), Panel(SecondAxisSel), Panel(SecondAxisNoNormal),
                        Panel(FirstAxisNoNormal), Panel(FirstProfEdit), Panel(SecondProfEdit), GetSketchCreationAgent(),
                        Panel(SketchCreateSecond)});
}

bool QARPrtModifySolidCombineCom::ActInFirstDir(void*) {
  // Set for either direction state and cleared in both leave actions, so it says that some
  // direction is awaited, not which one.
  directionStateActive_ = 1;
  FocusSelector(3);
  return true;
}

bool QARPrtModifySolidCombineCom::ActOutFirstDir(void*) {
  // Cleared on every way out, be it a pick, the normal or another request.
  directionStateActive_ = 0;
  return LeaveField(3, {Panel(FirstAxisNormal), Panel(FirstProfSel), Panel(FirstProfEdit), Panel(SecondProfEdit),
                        Panel(SecondProfSel), Panel(SecondAxisNormal), Panel(SecondAxisNoNormal),
                        GetSketchCreationAgent(), Panel(SketchCreateSecond)});
}

bool QARPrtModifySolidCombineCom::ActInSecondDir(void*) {
  directionStateActive_ = 1;
  FocusSelector(4);
  return true;
}

bool QARPrtModifySolidCombineCom::ActOutSecondDir(void*) {
  directionStateActive_ = 0;
  return LeaveField(4, {Panel(SecondAxisNormal), Panel(SecondProfSel), Panel(SecondProfEdit), Panel(FirstProfEdit),
                        Panel(FirstProfSel), Panel(FirstAxisNormal), Panel(FirstAxisNoNormal), GetSketchCreationAgent(),
                        Panel(SketchCreateSecond), Panel(SecondAxisNoNormal), Panel(SecondAxisSel)});
}

bool QARPrtModifySolidCombineCom::ActOutPlane(void*) {
  // The plane states hold nearly all the panel agents, so the loop takes the whole array and
  // passes over the second sketch request.
  for (QARDialogAgent* agent : panelAgents_)
    if (agent != Panel(SketchCreateSecond)) agent->InitializeAcquisition();
  return true;
}

bool QARPrtModifySolidCombineCom::ActInNul(void*) {
  // Only the classic panel is told here; in the widget the leave action of the input state has
  // already taken the focus away.
  if (panel_) panel_->ManageSelectorFocus(0, -99);
  return true;
}

bool QARPrtModifySolidCombineCom::ActOutNul(void*) {
  for (QARDialogAgent* agent : panelAgents_) agent->InitializeAcquisition();
  // The first component's sketch agent is not in panelAgents_, so the loop above does not reach
  // it.
  RearmAgents({GetSketchCreationAgent()});
  return true;
}

bool QARPrtModifySolidCombineCom::ActInEditProfile(void*) {
  // The preview is hidden while a profile is being edited.
  HidePreviewVisu();
  return true;
}

bool QARPrtModifySolidCombineCom::ActInEditSketch(void*) {
  // The command's agents stay inactive during the sketch edition; Activate makes them active again
  // when the command comes back.
  DesactivateAgents();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
void QARPrtModifySolidCombineCom::InitializeCommand() {
  // The panel is shown before the test for a feature, so this part also runs for the graph that
  // cancels at once.
  if (panel_) panel_->Build();
  if (vidPanel_) {
    widget_ = ShowForFeature<QARPrtCombinePanelVidWidget>(vidPanel_, feature_);
    AddEventHandlers();
  }
  if (!feature_) return;
  // From here on the feature's callbacks are in place; SetSolidCombine with null, or the
  // destructor, takes them away.
  ManageCallbacks(1);
  static constexpr const char* unresolved[] = {"PrtSolCombInp3", "PrtSolCombInp4"};
  for (int k = 1; k <= 2; ++k) {
    int count = 0;
    RefreshDirection(k, count);
    // A count other than 0 means a direction could not be resolved. Component 1 gives error
    // 0x20003 with PrtSolCombInp3 and component 2 gives 0x20004 with PrtSolCombInp4. The command
    // goes on after the message, so the user can pick another direction.
    if (count != 0) ManageError(new QARPrtSolidCombineInputError(0x20002 + k, unresolved[k - 1], "QARPrtErrorMsg"));
  }
  // The order matters: the directions are checked first, then the shape is updated, and the
  // buttons come last because they depend on the outcome of both.
  CheckDirections();
  UpdateShape(1, 1);
  UpdateButtonsSensitivity();
  for (int k = 1; k <= 2; ++k) {
    QARIPrtProfile_var profile(ProfileObject(k));
    int count = 0;
    // Called for its effect on the profile; the count is not read. It comes before the panel is
    // given the profiles.
    ResolveProfile(profile, count);
  }
  if (panel_) {
    panel_->SetFirstProfile(ProfileObject(1));
    panel_->SetSecondProfile(ProfileObject(2));
  }
  // The inputs are shown while the command runs. The pointers receive the states they had before,
  // which Cancel gives back.
  SetPlanarResultsShowState(1, 1, &first_.planarShown, &second_.planarShown);
  SetProfileElementsShowState(1, 1, &first_.elementShown, &second_.elementShown);
  // The flags are true and false here, false and true in Cancel, so the two calls form a pair
  // around the edition.
  HandEditionBuildOperators(feature_, true, false);
  // The creation command's feature is journaled as made, so that the entries of its inputs that
  // follow have a feature to speak of.
  JournalCreation();
  // The shape has just been updated, so this flag spares the activation that follows a second
  // update.
  firstActivation_ = 1;
  if (prt_ui_modification) SetDirectionsGraphicProperties(1);
}

void QARPrtModifySolidCombineCom::JournalCreation() {
  // An edited feature starts with the flag set and gets no creation entry. While the feature is
  // not journaled the flags stay as they are, so a later call can still write the entry; once
  // written, it is not repeated.
  if (creationJournaled_ || !IsFeatureJournaled()) return;
  if (QARIPrtSolidCombineAuto_var journal = Journal()) journal->LogCreation();
  creationJournaled_ = 1;
  creationJustJournaled_ = 1;
}

QARStatusChangeRC QARPrtModifySolidCombineCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // With no feature or no part there is nothing to refresh, and only the base activation runs.
  if (!feature_ || !GetPart()) return QARPrtModifyCmd::Activate(cmd, notification);
  // An error of the refresh is discarded, so that the agents still become active and the base
  // activation still runs.
  if (QARError* error = QARXHContext::Catch([&] {
        if (!firstActivation_ && dynamic_cast<QARStateActivateNotification*>(notification)) {
          const QARUnicodeString name = GetZVNCmdName();
          const int type = static_cast<QARStateActivateNotification*>(notification)->GetType();
          // The shape is updated again for type 0, or when the command name is one of the three.
          // Type 2 with PRTSketch updates, while type 2 with another name changes nothing.
          if (type == 0 || name == "ZVNGoToProfileDef" || name == "PRTSketch" || name == "ZVNSketchStacked") {
            UpdateShape(1, 1);
            UpdateButtonsSensitivity();
          }
        }
        // Cleared by the first activation whatever its notification, so only the later ones can
        // refresh.
        firstActivation_ = 0;
      }))
    error->Flush();
  if (widget_) widget_->SetSelectorIndicatorVisibility(1);
  ActivateAgents();
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifySolidCombineCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  DesactivateAgents();
  const QARUnicodeString name = GetZVNCmdName();
  // Remembers that a sketch command is what took over, as the name is read at this moment.
  if (name == "ZVNSketchStacked" || name == "PRTSketch") sketchCommandStacked_ = 1;
  // The indicators are hidden while another command has the hand, and Activate shows them again.
  if (widget_) widget_->SetSelectorIndicatorVisibility(0);
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

// An OK that reaches the command while a component is incomplete confirms nothing: the panels
// keep OK insensitive then.
bool QARPrtModifySolidCombineCom::OkAction(void* data) {
  if (!PREVIEWAllowed()) return false;
  // OK hides the inputs that the start of the command showed. The stored states are cleared as
  // well, so a Cancel coming after this would not show them again.
  SetPlanarResultsShowState(0, 0, nullptr, nullptr);
  first_.planarShown = second_.planarShown = 0;
  // The stored states are cleared only if the call succeeded; otherwise they are kept for Cancel
  // to restore.
  if (SetProfileElementsShowState(0, 0, nullptr, nullptr)) first_.elementShown = second_.elementShown = 0;
  return QARPrtPanelCmd::OkAction(data);
}

bool QARPrtModifySolidCombineCom::ApplyAction(void* data) {
  // A build that failed shows the update's error here, from Apply as from Preview (which then has
  // nothing more to show): unseen, it would leave the feature silently in error.
  if (!QARPrtPanelCmd::ApplyAction(data)) ShowUpdateError();
  // The build may have changed the directions, so both are read again. One count serves both
  // calls, as it is not used.
  int count = 0;
  RefreshDirection(1, count);
  RefreshDirection(2, count);
  // True even when the build failed: the error has been shown and the user can go on.
  return true;
}

bool QARPrtModifySolidCombineCom::UpdateOKAction(void* data) {
  // The result is kept until the end, so the refresh and the removal of the highlights take place
  // after a failed update too.
  const bool result = QARPrtPanelCmd::UpdateOKAction(data);
  int count = 0;
  RefreshDirection(1, count);
  RefreshDirection(2, count);
  // The OK is taken and the command ends: the picked directions are highlighted no longer.
  RemoveHighlight(first_.highlight);
  RemoveHighlight(second_.highlight);
  return result;
}

// Without a feature nothing of it is read: the show states it was given are only given back to
// a feature that is still there.
QARStatusChangeRC QARPrtModifySolidCombineCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (!feature_) return QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  // Gives back the states stored at the start. This must precede the last step, which drops the
  // feature they belong to.
  SetPlanarResultsShowState(first_.planarShown, second_.planarShown, nullptr, nullptr);
  SetProfileElementsShowState(first_.elementShown, second_.elementShown, nullptr, nullptr);
  EmptyISO();
  RemoveHighlight(first_.highlight);
  RemoveHighlight(second_.highlight);
  // A cancel without a sender leaves the agents as they are.
  if (cmd) DesactivateAgents();
  if (prt_ui_modification) SetDirectionsGraphicProperties(0);
  const QARStatusChangeRC result = QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  // Comes after the base cancel but before the feature is dropped, as it still needs feature_.
  HandEditionBuildOperators(feature_, false, true);
  // Dropping the feature also removes its callbacks and empties the classic panel. A second Cancel
  // then takes the short way at the top.
  SetSolidCombine(QARISpecObject_var());
  return result;
}
