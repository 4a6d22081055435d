// The shaft and groove definition command: its construction, its two state graphs (with the up-to
// limits or with angles only) and the rule that chooses the state it opens in, and its life cycle
// (initialisation, activation, OK, Apply, Cancel).
#include "revol/QARPrtModifyRevolCom.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/sketchbased/EditionBuildOperators.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "library/VelmorUIFramework.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "revol/QARIPrtRevolAuto.h"
#include "revol/QARPrtRevolAngleAgent.h"
#include "revol/QARPrtRevolAxis.h"
#include "revol/QARPrtRevolHandle.h"
#include "revol/QARPrtRevolPanel.h"
#include "revol/QARPrtRevolPanelVid.h"
#include "revol/QARPrtRevolPanelVidWidget.h"
#include "revol/QARPrtRevolSideInvertor.h"
#include "revol/QARPrtStyleRevolManager.h"

// Runs the dialog that defines a shaft or a groove, either a new one, embedded in a creation
// command, or an existing one. The constructor makes the agents, BuildGraph joins them into states
// and transitions, and Initialize then prepares the panel and the handles. The flags axisMissing_
// and profileEmpty_ and the limits' own flags tell which input is still open, and PREVIEWAllowed
// combines them to gate the buttons. upToGraph_ is set in BuildGraph and decides whether the limit
// states exist. SetRevol must give the feature before BuildGraph; Cancel takes it away again.
QAR_IMPLEMENT_CLASS(QARPrtModifyRevolCom, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// MakeAgents names agent i from entry i and compares the same i with Plane and PlaneSpec, so this
// order must stay that of the SelectionAgent enumerators.
constexpr const char* kSelectionAgentNames[] = {"Plane",      "PlaneSpec", "Axis", "AxisSpec", "Prof",
                                                "ProfPlanar", "Surf",      "RSur", "Skin"};
struct NotificationAgentSpec {
  const char* name;
  const char* notification;  // null: the agent waits for no notification
};
// Indexed by NotificationAgent. The first four entries are the ones made without the up-to switch,
// so a further plain agent has to come before "EndDim" and raise kPlainNotificationAgents with it.
constexpr NotificationAgentSpec kNotificationAgentSpecs[] = {
    {"_ProfSel", "QARPrtProfileNotification"},    {"_SketchEdit", nullptr},
    {"_AxisSel", "QARPrtAxisSelNotification"},    {"_ProfEdit", "QARPrtEditProfileNotification"},
    {"EndDim", "QARPrtEndDimNotification"},       {"EndLast", "QARPrtEndLastNotification"},
    {"EndNext", "QARPrtEndNextNotification"},     {"EndPlane", "QARPrtEndPlaneNotification"},
    {"EndSurf", "QARPrtEndSurfNotification"},     {"EndSel", "QARPrtEndSelNotification"},
    {"StartDim", "QARPrtStartDimNotification"},   {"StartLast", "QARPrtStartLastNotification"},
    {"StartNext", "QARPrtStartNextNotification"}, {"StartPlane", "QARPrtStartPlaneNotification"},
    {"StartSurf", "QARPrtStartSurfNotification"}, {"StartSel", "QARPrtStartSelNotification"}};
// The notification agents made whatever the switch: the others are the limits'.
constexpr int kPlainNotificationAgents = 4;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtModifyRevolCom::QARPrtModifyRevolCom(int createFlag, int revolType, QARISpecObject_var feature)
    : QARPrtModifySketchBasedFeatureCmd("ModifyRevol", createFlag, QARCommandModeUndefined, nullptr, nullptr,
                                        revolType == kShaft ? "ShaftHeader" : "GrooveHeader"),
      revolType_(revolType),
      embedded_(createFlag) {
  // The order counts: SetRevol passes the feature on to the panel and handles that MakeAgents has
  // built, and ConfigureAgents works on the arrays it has filled. A creation gives no feature
  // here; it calls SetRevol later.
  MakeAgents();
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  if (feature) SetRevol(feature);
  ConfigureAgents();
}

void QARPrtModifyRevolCom::MakeAgents() {
  // The vid panel is tried first because its presence rules out the classic one: panel_ is made
  // only when vidPanel_ is null, so later code tests both pointers before use.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtRevolPanelVid>(this);
  }
  // Without prt_revol_upto the two plane agents are not made; the loops that run over the whole
  // array therefore test each entry.
  for (int i = 0; i < kSelectionAgents; ++i)
    if (prt_revol_upto || (i != Plane && i != PlaneSpec))
      selectionAgents_[i] = new QARFeatureImportAgent(kSelectionAgentNames[i]);
  if (!vidPanel_) panel_ = new QARPrtRevolPanel("RevolPanel", revolType_);
  sideInvertor_ = new QARPrtRevolSideInvertor(this);
  axisArrow_ = new QARPrtRevolAxis(this);
  // Number 1 is the end limit and 2 the start limit, the same numbering ActInEnd and ActInStart
  // use with GetLimitType.
  endLimitHandle_ = new QARPrtRevolHandle(1, "EndLimitAgent", this);
  startLimitHandle_ = new QARPrtRevolHandle(2, "StartLimitAgent", this);
  angleAgent_ = new QARPrtRevolAngleAgent;
  angleAgent_->SetFather(this);
  const int notificationAgents = prt_revol_upto ? kNotificationAgents : kPlainNotificationAgents;
  for (int i = 0; i < notificationAgents; ++i)
    notificationAgents_[i] =
        new QARDialogAgent(kNotificationAgentSpecs[i].name, QARAgentBhvNone, QARCommandModeUndefined);
  // The style manager exists only with the switch on; without it SetStyle does nothing.
  if (prt_revol_upto) {
    styleManager_ = new QARPrtStyleRevolManager;
    styleManager_->ResetStyles();
  }
  // This agent answers the selector's remove notification. Only the axis state holds it, where its
  // value triggers ActClearAxis.
  clearAxisAgent_ = new QARDialogAgent("_ClearAxis", QARAgentBhvNone, QARCommandModeUndefined);
  clearAxisAgent_->SetRepeatMode(1);
  clearAxisAgent_->AcceptOnNotify(nullptr, "QARZVNUISelectorRemoveNotification");
  if (panel_) panel_->SetFatherCommand(this);
}

void QARPrtModifyRevolCom::ConfigureAgents() {
  struct Configuration {
    SelectionAgent agent;
    const char* type;
    QARFilterMethod filter;
  };
  const auto outputPlane = static_cast<QARFilterMethod>(&QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane);
  // What this filter lets through is decided by IsDirectionNotFeaturized, whatever the variable's
  // name suggests; only the "Axis" agent uses it.
  const auto acceptAll = static_cast<QARFilterMethod>(&QARPrtModifyCmd::IsDirectionNotFeaturized);
  const Configuration configurations[] = {
      {Prof, "QARISketch", nullptr},       {ProfPlanar, "QARIPrtMonoDimPlanarResult", nullptr},
      {RSur, "QARIRSur", outputPlane},     {Skin, "QARIMfBiDimResult", outputPlane},
      {Surf, "QARSurface", outputPlane},   {Axis, "QARLine", acceptAll},
      {AxisSpec, "QARIMfLine", nullptr},   {Plane, "QARPlane", nullptr},
      {PlaneSpec, "QARIMfPlane", nullptr},
  };
  for (const Configuration& c : configurations) {
    QARFeatureImportAgent* agent = selectionAgents_[c.agent];
    if (!agent) continue;
    agent->AddElementType(c.type);
    agent->SetBehavior(kSelectionAgentBehavior);
    agent->SetRepeatMode(1);
    // A null filter in the table leaves the element type as the only restriction set here.
    if (c.filter) agent->SetFilter(Filter(c.filter));
  }
  // What the prompt line asks for while each agent waits ("Surf" asks nothing of its own).
  const std::pair<SelectionAgent, const char*> prompts[] = {
      {Prof, "Select a Sketch"}, {ProfPlanar, "Select a Profile"}, {RSur, "Select a Surface"},
      {Skin, "Select a Skin"},   {Axis, "Select an Axis"},         {AxisSpec, "Select an Axis"},
      {Plane, "Select a Plane"}, {PlaneSpec, "Select a Plane"},
  };
  for (const auto& [agent, prompt] : prompts)
    if (selectionAgents_[agent]) selectionAgents_[agent]->SetPrompt(prompt);
  // The loop covers the full table even when only the four plain agents were made; the null test
  // passes over the limit agents.
  for (int i = 0; i < kNotificationAgents; ++i) {
    if (!notificationAgents_[i]) continue;
    notificationAgents_[i]->SetRepeatMode(1);
    // "_SketchEdit" has no notification in the table, so it is not set to accept one here.
    if (kNotificationAgentSpecs[i].notification)
      notificationAgents_[i]->AcceptOnNotify(nullptr, kNotificationAgentSpecs[i].notification);
  }
}

QARPrtModifyRevolCom::~QARPrtModifyRevolCom() {
  // The model callbacks are handled first, while the agents and handles still exist. Command
  // objects then go through a delayed destruction request instead of delete.
  ManageModelCB(0);
  for (QARFeatureImportAgent*& agent : selectionAgents_)
    if (agent) {
      agent->RequestDelayedDestruction();
      agent = nullptr;
    }
  for (QARDialogAgent*& agent : notificationAgents_)
    if (agent) {
      agent->RequestDelayedDestruction();
      agent = nullptr;
    }
  for (QARCommand* object : std::initializer_list<QARCommand*>{panel_, sideInvertor_, axisArrow_, endLimitHandle_,
                                                               startLimitHandle_, angleAgent_, clearAxisAgent_})
    if (object) object->RequestDelayedDestruction();
  // Highlights are path elements, not commands: they are given back with Release.
  for (QARPathElement* highlight : {endLimitHighlight_, startLimitHighlight_, axisHighlight_})
    if (highlight) highlight->Release();
  if (vidPanel_) {
    vidPanel_->SetVisibleFlag(0);
    vidPanel_->RequestDelayedDestruction();
  }
  // The widget came from ShowForFeature on vidPanel_; only the pointer is cleared here, no
  // destruction is asked for it.
  widget_ = nullptr;
}

void QARPrtModifyRevolCom::SetRevol(QARISpecObject_var feature) {
  // This must stay before the assignment: ManageModelCB(0) runs while feature_ still holds the
  // previous revolution.
  if (!feature) ManageModelCB(0);
  feature_ = feature;
  if (panel_) panel_->SetRevol(feature_);
  // The panel takes the feature itself, the handles its QARIRevol interface. A null feature, or
  // one without that interface, gives them a null revolution, which is how Cancel detaches them.
  const QARIRevol_var revolution(feature_);
  if (sideInvertor_) sideInvertor_->SetRevol(revolution);
  if (axisArrow_) axisArrow_->SetRevol(revolution);
  for (QARPrtRevolHandle* handle : {endLimitHandle_, startLimitHandle_})
    if (handle) handle->SetRevol(revolution);
  if (angleAgent_) angleAgent_->SetRevol(revolution);
}

void QARPrtModifyRevolCom::SetStyle(unsigned int profileMask, unsigned int item2Mask, unsigned int firstLimitMask,
                                    unsigned int secondLimitMask) {
  if (styleManager_) SetStyles(*styleManager_, {profileMask, item2Mask, firstLimitMask, secondLimitMask});
}

QARDlgDialog* QARPrtModifyRevolCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyRevolCom::GiveMyVidPanel() { return vidPanel_; }

const char* QARPrtModifyRevolCom::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyRevolCom", index, IndexBelowFirst::kHostChain);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::BuildGraph() {
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  // Without a feature the graph is one state that cancels at once; no other state is built and
  // Initialize is not run.
  if (!feature_) {
    states_[NulState] = BuildCancelledAtOnceGraph("NulState");
    return;
  }
  // embedded_ is the create flag, so this runs only when an existing revolution is edited.
  if (!embedded_) ManageSketchShowStatus(0, 0);
  QARIPrtRevol_var modeled(feature_);
  // The long graph needs the switch, the QARIPrtRevol interface and an answer of exactly 1. With
  // the switch on and another answer, the limit agents have been made but EndState and StartState
  // are not, which is why upToGraph_ and the agents' pointers are tested separately.
  upToGraph_ = prt_revol_upto && modeled && modeled->IsUpToCapable(2) == 1 ? 1 : 0;
  // Runs before any other state is added, because it creates the initial state; the calls below
  // use the states_ entries it fills.
  ChooseInitialState();
  // The upgrade of the revolution gives it new sub-objects: the callbacks follow them again. The
  // agent only keeps the notification from going further up.
  auto* upgradeAgent = new QARDialogAgent("UpdateAttributeAgt", QARAgentBhvNone, QARCommandModeUndefined);
  upgradeAgent->SetRepeatMode(1);
  upgradeAgent->AcceptOnNotify(nullptr, "QARPrtModifyUpgradeRevolNotification");
  upgradeCallbacks_.Add(0, feature_.get(), "QARPrtModifyUpgradeRevolNotification", [this] { ManageModelCB(1); });
  states_[EditSketchState] = AddPanelState("EditSketchState");
  states_[EditProfState] = AddDialogState("EditProfState");
  states_[PlaneState] = AddPanelState("PlaneState");
  BuildStates(upgradeAgent);
  upgradeAgent->RequestDelayedDestruction();
  BuildSharedTransitions();
  BuildStateTransitions();
  // Comes last because it relies on the flags set by ChooseInitialState: they decide whether the
  // shape is updated and the buttons are enabled at opening.
  Initialize();
}

// The first rule that holds opens the command: a profile and an axis let it wait in its nul state,
// a profile without axis asks for the axis, a new revolution whose first limit stops at an element
// asks for that element (long graph), and otherwise the profile is asked for.
void QARPrtModifyRevolCom::ChooseInitialState() {
  QARIRevol_var revolution(feature_);
  QARIPrtRevol_var modeled(feature_);
  QARIPrtProfile_var profile(revolution ? revolution->GetProfile() : QARISpecObject_var());
  const bool hasProfile = profile && profile->GetElementCount() > 0;
  const int firstKind = revolution ? revolution->GetLimitType(1) : 0;
  StateIndex initial = ProfState;
  // For example, a profile of 3 elements without a valid axis fails this test and takes the next
  // branch: axisMissing_ becomes 1, the command opens in AxisState, and PREVIEWAllowed answers
  // false while the flag stays set.
  if (hasProfile && modeled && modeled->HasValidAxis()) {
    initial = NulState;
  } else if (hasProfile) {
    axisMissing_ = 1;
    initial = AxisState;
  } else if (upToGraph_ && (firstKind == PrtLimitUpToPlane || firstKind == PrtLimitUpToSurface) && GetMode() == 1) {
    FlagsOf(1).required = 1;
    initial = EndState;
  } else {
    profileEmpty_ = 1;
  }
  constexpr const char* names[] = {"NulState", "ProfState", "AxisState", "EndState", "StartState"};
  states_[initial] = GetInitialPanelState(names[initial]);
  // The loop relies on the enumerators running in the order of names[]. The state already chosen
  // is skipped: when a short graph opens in AxisState, only NulState and ProfState are added here.
  // In a long graph EndState and StartState join them.
  const int last = upToGraph_ ? StartState : AxisState;
  for (int state = NulState; state <= last; ++state)
    if (!states_[state]) states_[state] = AddPanelState(names[state]);
}

void QARPrtModifyRevolCom::BuildStates(QARDialogAgent* upgrade) {
  QARDialogAgent* const sketchCreate = GetSketchCreationAgent();
  auto n = [this](NotificationAgent agent) -> QARDialogAgent* { return notificationAgents_[agent]; };
  auto s = [this](SelectionAgent agent) -> QARDialogAgent* { return selectionAgents_[agent]; };
  // Null agents are skipped, so agents the switch left out can be listed freely. The state itself
  // is not tested: EndState and StartState may be filled only when upToGraph_ is set.
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents)
      if (agent) states_[state]->AddDialogAgent(agent);
  };
  // The agents only the long graph adds.
  auto upTo = [this, &add](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    if (upToGraph_) add(state, agents);
  };
  QARDialogAgent* const side = sideInvertor_;
  QARDialogAgent* const axis = axisArrow_;
  QARDialogAgent* const start = startLimitHandle_;
  QARDialogAgent* const end = endLimitHandle_;
  QARDialogAgent* const angle = angleAgent_;

  // Agents join a state in the order written; the calls are split so that the long graph's agents
  // come between the common ones.
  add(NulState, {side, axis, start, end});
  upTo(NulState, {n(EndPlane), upgrade, n(EndSurf), n(EndSel), n(StartPlane), n(StartSurf), n(StartSel)});
  add(NulState, {angle, n(ProfSel), n(SketchEdit), n(AxisSel), n(ProfEdit), sketchCreate});

  add(ProfState, {s(Prof), s(ProfPlanar), n(AxisSel)});
  upTo(ProfState, {upgrade, n(EndPlane), n(EndSurf), n(EndSel), n(StartPlane), n(StartSurf), n(StartSel)});
  add(ProfState, {n(ProfEdit), sketchCreate, s(Skin), s(RSur), s(Surf)});

  add(AxisState, {side, axis, start, end, angle, s(Axis), s(AxisSpec)});
  upTo(AxisState,
       {upgrade, n(EndPlane), n(EndSurf), n(EndSel), n(StartPlane), n(StartSurf), n(StartSel), s(Plane), s(PlaneSpec)});
  add(AxisState, {n(ProfSel), n(SketchEdit), n(ProfEdit), sketchCreate, clearAxisAgent_});

  if (upToGraph_) {
    // EndState does not hold EndSel, the request that leads into it from the other states, but
    // adds EndDim, EndLast and EndNext. StartState does the same with the start limit's agents.
    add(EndState, {side, axis, s(Skin), s(RSur), s(Surf), s(Plane), s(PlaneSpec), end, start, angle});
    add(EndState, {n(AxisSel), upgrade, n(EndDim), n(EndLast), n(EndNext), n(EndPlane), n(EndSurf), n(StartPlane),
                   n(StartSurf), n(StartSel), n(ProfSel), n(SketchEdit), n(ProfEdit), sketchCreate});
    add(StartState, {side, axis, s(Skin), s(RSur), s(Surf), s(Plane), s(PlaneSpec), end, start, angle});
    add(StartState, {upgrade, n(AxisSel), n(EndPlane), n(EndSurf), n(EndSel), n(StartDim), n(StartLast), n(StartNext),
                     n(StartPlane), n(StartSurf), n(ProfSel), n(SketchEdit), n(ProfEdit), sketchCreate});
  }
  // The sketch creation agent is left out here, since its value is what leads into this state.
  add(PlaneState, {GetPlaneAgent(), n(AxisSel)});
  upTo(PlaneState, {n(EndPlane), n(EndSurf), upgrade, n(EndSel), n(StartPlane), n(StartSurf), n(StartSel)});
  add(PlaneState, {n(ProfSel), n(ProfEdit)});

  using Method = bool (QARPrtModifyRevolCom::*)(void*);
  auto actions = [this](StateIndex state, Method enter, Method leave) {
    // In the short graph the two limit states are null, and their enter and leave actions are
    // dropped here.
    if (!states_[state]) return;
    states_[state]->SetEnterAction(Action(enter));
    states_[state]->SetLeaveAction(Action(leave));
  };
  actions(NulState, &QARPrtModifyRevolCom::AlwaysTrue, &QARPrtModifyRevolCom::ActOutNul);
  actions(ProfState, &QARPrtModifyRevolCom::ActInProf, &QARPrtModifyRevolCom::ActOutProf);
  actions(AxisState, &QARPrtModifyRevolCom::ActInAxis, &QARPrtModifyRevolCom::ActOutAxis);
  actions(EndState, &QARPrtModifyRevolCom::ActInEnd, &QARPrtModifyRevolCom::ActOutEnd);
  actions(StartState, &QARPrtModifyRevolCom::ActInStart, &QARPrtModifyRevolCom::ActOutStart);
  actions(EditSketchState, &QARPrtModifyRevolCom::ActInEditSketch, &QARPrtModifyRevolCom::ActOutEditSketch);
  actions(EditProfState, &QARPrtModifyRevolCom::ActInEditProf, &QARPrtModifyRevolCom::ActOutEditProf);
  actions(PlaneState, &QARPrtModifyRevolCom::AlwaysTrue, &QARPrtModifyRevolCom::ActOutPlane);
}

// Transitions shared by several states are built once from the nul state and given their further
// source states; the limit states exist only in the long graph.
void QARPrtModifyRevolCom::BuildSharedTransitions() {
  // to: the target; agent: the agent whose value leads there; from: the sources besides the nul state.
  auto shared = [this](StateIndex to, QARDialogAgent* agent, std::initializer_list<StateIndex> from,
                       QARDialogAction* action = nullptr) {
    // A missing target or agent drops the whole transition. This is how the short graph does
    // without the limits, with no test at the calls below.
    if (!states_[to] || !agent) return;
    QARDialogTransition* transition =
        AddTransition(states_[NulState], states_[to], IsOutputSetCondition(agent), action);
    // In the short graph, for example, the transition to AxisState on AxisSel keeps NulState,
    // ProfState and PlaneState as sources, while EndState and StartState are null and passed over.
    for (StateIndex source : from)
      if (states_[source]) transition->AddInitialState(states_[source]);
  };
  auto n = [this](NotificationAgent agent) { return notificationAgents_[agent]; };
  shared(AxisState, n(AxisSel), {ProfState, EndState, StartState, PlaneState});
  for (NotificationAgent agent : {EndPlane, EndSurf, EndSel})
    shared(EndState, n(agent), {ProfState, AxisState, StartState, PlaneState});
  for (NotificationAgent agent : {StartPlane, StartSurf, StartSel})
    shared(StartState, n(agent), {ProfState, AxisState, EndState, PlaneState});
  shared(ProfState, n(ProfSel), {AxisState, EndState, StartState, PlaneState});
  // ProfState and PlaneState are not sources, as neither of them holds the SketchEdit agent.
  shared(EditSketchState, n(SketchEdit), {AxisState, EndState, StartState},
         Action(&QARPrtModifyRevolCom::ActEditSketch));
  shared(EditProfState, n(ProfEdit), {ProfState, AxisState, EndState, StartState, PlaneState});
  shared(PlaneState, GetSketchCreationAgent(), {ProfState, AxisState, EndState, StartState});
}

void QARPrtModifyRevolCom::BuildStateTransitions() {
  QARDialogState* const nul = states_[NulState];
  QARDialogState* const axisState = states_[AxisState];
  auto output = [this](SelectionAgent agent) { return IsOutputSetCondition(selectionAgents_[agent]); };
  auto notified = [this](NotificationAgent agent) { return IsOutputSetCondition(notificationAgents_[agent]); };
  auto act = [this](bool (QARPrtModifyRevolCom::*method)(void*), void* data = nullptr) {
    return Action(static_cast<QARActionMethod>(method), nullptr, nullptr, data);
  };

  // A profile picked while the axis is known leads to the nul state, otherwise to the axis state.
  QARDialogState* const prof = states_[ProfState];
  QARDialogCondition* const axisKnown = Condition(&QARPrtModifyRevolCom::CondAxisKnown);
  QARDialogCondition* const surface = Condition(&QARPrtModifyRevolCom::CondSurface);
  // Each way of giving a profile is paired with the action that takes it. Skin and Surf must also
  // satisfy CondSurface; RSur needs only its value.
  const std::pair<QARDialogCondition*, bool (QARPrtModifyRevolCom::*)(void*)> profilePicks[] = {
      {Condition(&QARPrtModifyRevolCom::CondSketch), &QARPrtModifyRevolCom::ActSelProf},
      {Condition(&QARPrtModifySketchBasedFeatureCmd::CondKeepSketch), &QARPrtModifyRevolCom::ActSelProf},
      {Condition(&QARPrtModifyRevolCom::CondPlanar), &QARPrtModifyRevolCom::ActSelProf},
      {output(RSur), &QARPrtModifyRevolCom::ActSelProfRSur},
      {AndCondition(output(Skin), surface), &QARPrtModifyRevolCom::ActSelProfSkin},
      {AndCondition(output(Surf), surface), &QARPrtModifyRevolCom::ActSelProfSurf}};
  // While the axis is unknown, a pick satisfies both this guarded transition and the unguarded one
  // added below. Reaching the axis state thus depends on the guarded ones being added first;
  // swapping the two loops would put the nul state ahead.
  for (const auto& [condition, action] : profilePicks)
    AddTransition(prof, axisState, AndCondition(condition, NotCondition(axisKnown)), act(action));
  for (const auto& [condition, action] : profilePicks) AddTransition(prof, nul, condition, act(action));

  AddTransition(axisState, nul, output(Axis), act(&QARPrtModifyRevolCom::ActSelAxis));
  AddTransition(axisState, nul, output(AxisSpec), act(&QARPrtModifyRevolCom::ActSelAxis));
  // Clearing the axis stays in the axis state, since an axis is still to be picked.
  AddTransition(axisState, axisState, IsOutputSetCondition(clearAxisAgent_), act(&QARPrtModifyRevolCom::ActClearAxis));
  AddTransition(axisState, states_[EditSketchState], notified(SketchEdit), act(&QARPrtModifyRevolCom::ActEditSketch));

  auto pick = [this](SelectionAgent agent, bool (QARPrtModifyRevolCom::*method)(void*)) {
    return LimitPick{selectionAgents_[agent], static_cast<QARActionMethod>(method)};
  };
  // Both limits share these five picks; the 1 or 2 given to AddLimitStateTransitions tells them
  // apart. Plane and PlaneSpec lead to the same action.
  const auto picks = {pick(RSur, &QARPrtModifyRevolCom::ActSelRSur), pick(Skin, &QARPrtModifyRevolCom::ActSelSkin),
                      pick(Surf, &QARPrtModifyRevolCom::ActSelSurf), pick(Plane, &QARPrtModifyRevolCom::ActSelPlane),
                      pick(PlaneSpec, &QARPrtModifyRevolCom::ActSelPlane)};
  auto n = [this](NotificationAgent agent) { return notificationAgents_[agent]; };
  if (upToGraph_) {
    AddLimitStateTransitions(states_[EndState], nul, 1, picks,
                             {n(EndDim), n(EndLast), n(EndNext), n(EndPlane), n(EndSurf)},
                             static_cast<QARActionMethod>(&QARPrtModifyRevolCom::ActInEnd));
    AddLimitStateTransitions(states_[StartState], nul, 2, picks,
                             {n(StartDim), n(StartLast), n(StartNext), n(StartPlane), n(StartSurf)},
                             static_cast<QARActionMethod>(&QARPrtModifyRevolCom::ActInStart));
  }

  // CondCancel holds once feature_ no longer gives an object, so losing the revolution during the
  // sketch edition ends the command.
  AddTransition(states_[EditSketchState], GetCancelState(), Condition(&QARPrtModifyRevolCom::CondCancel));
  AddTransition(states_[PlaneState], states_[EditSketchState], IsOutputSetCondition(GetPlaneAgent()),
                act(static_cast<bool (QARPrtModifyRevolCom::*)(void*)>(&QARPrtModifyRevolCom::ActCreateSketch)));
  // The profile edition ends when its request comes back: the panel sends it again.
  QARDialogState* const editProf = states_[EditProfState];
  // BuildStates gives this state no agent. The one whose value led here must be added for its next
  // value to lead out, and ActOutEditProf passes it to EndProfileEdition in between.
  editProf->AddDialogAgent(notificationAgents_[ProfEdit]);
  AddTransition(editProf, nul, notified(ProfEdit));
}

// ---------------------------------------------------------------------------------------------
// Enter and leave actions
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::Reinit(std::initializer_list<NotificationAgent> agents) {
  // The transitions fire on an agent's output being set, so the leave actions start the
  // acquisition again; a value left over would satisfy its condition on the next visit. Agents
  // that were not made are skipped.
  for (NotificationAgent agent : agents)
    if (notificationAgents_[agent]) notificationAgents_[agent]->InitializeAcquisition();
}

// Field 1 goes with the profile state, 2 with the axis, 3 with the end limit and 4 with the start
// limit. The enter action passes true and the leave action false, so the two must stay paired.
void QARPrtModifyRevolCom::SetFocus(int field, bool on) {
  if (panel_) panel_->ManageSelectorFocus(field, on ? 1 : 0);
  ManageWidgetSelectorFocus(field, on);
}

bool QARPrtModifyRevolCom::ActOutNul(void*) {
  // The leave action does not look at which transition fired, so it resets all the requests this
  // state can answer.
  Reinit({ProfSel, SketchEdit, AxisSel});
  if (upToGraph_) Reinit({EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel});
  Reinit({ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  return true;
}

bool QARPrtModifyRevolCom::ActInProf(void*) {
  ResetKeepSketch();
  // These three agents are used without a null test because MakeAgents leaves out only Plane and
  // PlaneSpec.
  if (upToGraph_)
    for (SelectionAgent agent : {RSur, Skin, Surf}) selectionAgents_[agent]->SetBehavior(1);
  SetFocus(1, true);
  return true;
}

bool QARPrtModifyRevolCom::ActOutProf(void*) {
  // ProfSel is missing here because it is the request that leads into this state: the leave action
  // of each source state has already reset it.
  Reinit({SketchEdit, AxisSel});
  if (upToGraph_) Reinit({EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel});
  Reinit({ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetFocus(1, false);
  return true;
}

bool QARPrtModifyRevolCom::ActInAxis(void*) {
  SetFocus(2, true);
  return true;
}

bool QARPrtModifyRevolCom::ActOutAxis(void*) {
  // AxisSel was reset by the state it was accepted in, and SketchEdit is reset by ActEditSketch,
  // the action of the transition it fires. Neither needs a place here.
  Reinit({ProfSel, ProfEdit});
  if (upToGraph_) Reinit({EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetFocus(2, false);
  return true;
}

bool QARPrtModifyRevolCom::ActInEnd(void*) {
  // The limit's kind is read again on each call. The method is also handed to
  // AddLimitStateTransitions, so it must not assume that it runs only as an enter action.
  if (QARIRevol_var revolution{feature_}) ArmLimitAgents(revolution->GetLimitType(1));
  SetFocus(3, true);
  return true;
}

bool QARPrtModifyRevolCom::ActOutEnd(void*) {
  // No upToGraph_ test is needed, as this state exists only in the long graph. EndSel, which leads
  // in, is reset by the source states.
  Reinit({AxisSel, EndDim, EndLast, EndNext, EndPlane, EndSurf, StartPlane, StartSurf, StartSel, ProfSel, SketchEdit,
          ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetFocus(3, false);
  return true;
}

bool QARPrtModifyRevolCom::ActInStart(void*) {
  if (QARIRevol_var revolution{feature_}) ArmLimitAgents(revolution->GetLimitType(2));
  SetFocus(4, true);
  return true;
}

bool QARPrtModifyRevolCom::ActOutStart(void*) {
  // Mirrors ActOutEnd: here StartSel is the request left to the source states, while EndSel is
  // reset.
  Reinit({AxisSel, EndPlane, EndSurf, EndSel, StartDim, StartLast, StartNext, StartPlane, StartSurf, ProfSel,
          SketchEdit, ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetFocus(4, false);
  return true;
}

bool QARPrtModifyRevolCom::ActOutPlane(void*) {
  // The sketch creation agent is not reset here; the five states it leads from do so when they are
  // left.
  Reinit({AxisSel});
  if (upToGraph_) Reinit({EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel});
  Reinit({ProfSel, ProfEdit});
  return true;
}

bool QARPrtModifyRevolCom::ActInEditSketch(void*) {
  // The agents stay off for the whole sketch edition, until ActOutEditSketch activates them again.
  DesactivateAgents();
  return true;
}

bool QARPrtModifyRevolCom::ActOutEditSketch(void*) {
  QARIPrtRevol_var modeled(feature_);
  // The axis may have come or gone with the sketch edition, so the flag is computed again before
  // the buttons read it. A feature without the QARIPrtRevol interface counts as lacking its axis.
  axisMissing_ = modeled && modeled->HasValidAxis() ? 0 : 1;
  UpdatePanelButtons();
  ActivateAgents();
  return true;
}

bool QARPrtModifyRevolCom::ActEditSketch(void*) {
  // The request is reset here because ActOutAxis does not do it.
  notificationAgents_[SketchEdit]->InitializeAcquisition();
  UpdatePanelButtons();
  return true;
}

bool QARPrtModifyRevolCom::ActOutEditProf(void*) {
  EndProfileEdition(notificationAgents_[ProfEdit]);
  return true;
}

bool QARPrtModifyRevolCom::CondCancel(void*) { return !QARISpecObject_var(feature_); }

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::Initialize() {
  // A QARError thrown by a step ends the preparation there and is flushed; the steps after it,
  // justInitialized_ included, are then skipped. Only the graphic properties below the block are
  // still set.
  try {
    int unresolved = 0;
    CheckAxis(unresolved);
    if (unresolved != 0) ManageError(new QARPrtRevolInputError(0x20002, "PrtRevolInp2", "QARPrtErrorMsg"));
    if (upToGraph_) {
      // Set back to 0 so that an unresolved axis is not reported again as a limit error. The two
      // limits share the count, hence one error at most.
      unresolved = 0;
      CheckLimit(1, unresolved);
      CheckLimit(2, unresolved);
      if (unresolved != 0) ManageError(new QARPrtLimitInputError(0x20005, "PrtLimitInp5", "QARPrtErrorMsg"));
    }
    QARIRevol_var revolution(feature_);
    QARIPrtProfile_var profile(revolution ? revolution->GetProfile() : QARISpecObject_var());
    int unresolvedProfile = 0;
    ResolveProfile(profile, unresolvedProfile);
    // Has its counterpart in Cancel, which makes the same call with false as the second argument.
    HandEditionBuildOperators(feature_, true, true);
    BringProfileUpToDate();
    if (!embedded_)
      if (QARIPrtRevol_var modeled{feature_}) modeled->PrepareEdition();
    if (panel_) {
      panel_->SetFatherCommand(this);
      panel_->Initialize();
    }
    // MakeAgents builds the limit handles, the side invertor, the axis arrow and the angle agent
    // in every case, so they need no null test here; the panel does.
    for (QARPrtRevolHandle* handle : {startLimitHandle_, endLimitHandle_}) handle->Initialize();
    sideInvertor_->Initialize();
    axisArrow_->Initialize();
    angleAgent_->Initialize();
    UpdatePanelButtons();
    UpdateDim();
    // The shape is updated at opening only when nothing is known to be missing. A new revolution
    // without a profile, for example, has profileEmpty_ at 1 and opens without this update.
    if (!axisMissing_ && !profileEmpty_ && !(upToGraph_ && FlagsOf(1).required) && !KeepSketch()) UpdateShape(0, 1);
    if (panel_ && revolution) panel_->SetProfile(revolution->GetProfile());
    // The two members receive the visibility values that Cancel passes back later.
    // visibilityManaged_ tells OkAction that the planar profile has been dealt with.
    const int planar = SetPlanarElementShow(revolution.get(), 1, &planarProfileVisibility_);
    const int surface = SetSurfaceProfileDisplay(1, &surfaceProfileVisibility_);
    if (planar || surface) visibilityManaged_ = 1;
    ManageModelCB(1);
    if (vidPanel_) {
      widget_ = ShowForFeature<QARPrtRevolPanelVidWidget>(vidPanel_, feature_);
      AddEventHandlers();
      UpdateReverseSideVid();
      if (widget_) widget_->SetFocusInMainParameterEditor(1);
    }
    // Lets the first Activate skip the refresh and shape update, which would only repeat the work
    // above.
    justInitialized_ = 1;
  } catch (QARError* error) {
    error->Flush();
  }
  if (prt_ui_modification) SetInputGraphicProperties(1);
}

// The one test for complete input: UpdatePanelButtons applies it to OK, Apply and the preview
// alike, so a further required input belongs here.
bool QARPrtModifyRevolCom::PREVIEWAllowed() { return !IsLimitElementMissing() && !profileEmpty_ && !axisMissing_; }

// Complete input is not enough: the update counter must also have reached 1.
bool QARPrtModifyRevolCom::PreUpdateShapeCondition() { return PREVIEWAllowed() && GetUpdateCounter() >= 1; }

void QARPrtModifyRevolCom::UpdatePanelButtons() {
  const bool complete = PREVIEWAllowed();
  SetOKAndApplySensitivity(panel_, complete);
  if (vidPanel_) {
    vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, complete);
    // Counts the calls that find the input complete, not the changes from incomplete to complete,
    // and never goes down. The first such call makes it 1 and the editor may still take the focus;
    // the second makes it 2 and the focus is left alone. When Initialize calls, widget_ is not set
    // yet, so that call can count without moving the focus.
    if (complete) ++completionCount_;
    // The main editor takes the focus until the inputs were found complete twice.
    if (widget_ && completionCount_ < 2) widget_->SetFocusInMainParameterEditor(1);
  }
  ManagePREVIEWSensitivity(complete ? 1 : 0);
}

void QARPrtModifyRevolCom::ActivateAgents() {
  QARPrtModifySketchBasedFeatureCmd::ActivateAgents();
  RefreshAgents();
}

void QARPrtModifyRevolCom::DesactivateAgents() {
  QARPrtModifySketchBasedFeatureCmd::DesactivateAgents();
  // The null tests count here: Cancel sets the two limit handles to null, and a later deactivation
  // must get past them.
  for (QARAuiBasicHandle* object :
       std::initializer_list<QARAuiBasicHandle*>{sideInvertor_, axisArrow_, endLimitHandle_, startLimitHandle_})
    if (object) object->SetVisibility(0, 1);
  if (angleAgent_) angleAgent_->SetVisibility(0);
}

void QARPrtModifyRevolCom::RefreshAgents() {
  if (panel_) panel_->UpdateProfile();
  if (sideInvertor_) sideInvertor_->Refresh();
  if (axisArrow_) axisArrow_->Refresh();
  for (QARPrtRevolHandle* handle : {endLimitHandle_, startLimitHandle_})
    if (handle) handle->Refresh();
  if (angleAgent_) angleAgent_->Refresh();
}

QARStatusChangeRC QARPrtModifyRevolCom::Activate(QARCommand* cmd, QARNotification* notification) {
  try {
    // With no feature or no part there is nothing to refresh; QARPrtModifyCmd's version is called
    // directly, without the refresh and the agents' activation below.
    if (!feature_ || !GetPart()) return QARPrtModifyCmd::Activate(cmd, notification);
    // On a return from another command the model may have changed, so the profile, axis, handles
    // and shape are brought up to date. Right after Initialize this is skipped once, the flag
    // being cleared just below.
    if (!justInitialized_) {
      BringProfileUpToDate();
      AxisChanged();
      if (panel_) panel_->UpdateProfile();
      sideInvertor_->Refresh();
      axisArrow_->Refresh();
      for (QARPrtRevolHandle* handle : {startLimitHandle_, endLimitHandle_}) handle->Refresh();
      angleAgent_->Refresh();
      UpdateShape(1, 1);
      SetWidgetIndicatorsVisible(true);
    }
    justInitialized_ = 0;
    for (QARFeatureImportAgent* agent : selectionAgents_)
      if (agent) agent->InitializeAcquisition();
    if (upToGraph_)
      Reinit({EndDim, EndLast, EndNext, EndPlane, EndSurf, EndSel, StartDim, StartLast, StartNext, StartPlane,
              StartSurf, StartSel});
    GetPlaneAgent()->InitializeAcquisition();
    Reinit({ProfSel, SketchEdit, AxisSel, ProfEdit});
    GetSketchCreationAgent()->InitializeAcquisition();
    // Must follow the resets above, which would otherwise undo the request made here. AxisSel is
    // accepted only when the profile now has a contour and the modeler still finds no valid axis;
    // the pending flag is cleared in either case.
    if (axisRequestPending_) {
      QARIRevol_var revolution(feature_);
      QARIPrtRevol_var modeled(feature_);
      QARIPrtRevolProfile_var profile(revolution ? revolution->GetProfile() : QARISpecObject_var());
      if (profile && profile->GetContourCount() > 0 && modeled && !modeled->HasValidAxis())
        notificationAgents_[AxisSel]->Accept();
      axisRequestPending_ = 0;
    }
  } catch (QARError* error) {
    error->Flush();
  }
  // Placed after the try block, so that the agents come back even when the refresh has thrown a
  // QARError.
  ActivateAgents();
  return QARPrtModifySketchBasedFeatureCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyRevolCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // Going to the profile definition from the selector asks for the axis once the profile is back.
  if (QARZVNUIStateCmdInfo* info = GetStateCmdInfo();
      info && info->GetSelectorContextualItem() == "ItemGoToProfileDef" && !axisRequestPending_)
    axisRequestPending_ = 1;
  DesactivateAgents();
  const QARUnicodeString name = GetZVNCmdName();
  if (name == "ZVNSketchStacked" || name == "PRTSketch") sketchCommandStacked_ = 1;
  SetWidgetIndicatorsVisible(false);
  // The call names QARPrtPanelCmd and not the direct base class, so a step placed in the direct
  // base's own Desactivate would not run from here.
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

bool QARPrtModifyRevolCom::OkAction(void* data) {
  if (QARIRevol_var(feature_)) {
    // The profile, axis and limits editions are closed before the base class handles the OK.
    if (QARIPrtRevol_var modeled{feature_}) {
      modeled->EndProfileEdition();
      modeled->EndAxisEdition();
      modeled->EndLimitsEdition();
    }
    // When Initialize has managed the visibility, the second operand is not evaluated, so
    // SetPlanarElementShow is not called and the stored value stays.
    if (!visibilityManaged_ && SetPlanarElementShow(QARIRevol_var(feature_).get(), 0, nullptr))
      planarProfileVisibility_ = 0;
    if (SetSurfaceProfileDisplay(0, nullptr)) surfaceProfileVisibility_ = 0;
  }
  // In a stacked status the base class's OK is skipped and the answer is true; the widget's
  // preferences are saved in both cases.
  const bool result = GetStackedStatus() ? true : QARPrtModifySketchBasedFeatureCmd::OkAction(data);
  if (widget_) widget_->SaveVidPreferences();
  return result;
}

bool QARPrtModifyRevolCom::ApplyAction(void* data) {
  // The base class's answer is not used: this action answers true whatever it gives.
  QARPrtModifySketchBasedFeatureCmd::ApplyAction(data);
  RefreshAgents();
  UpdateShape(1, 0);
  int count = 0;
  // The checks run after the shape update, on its result. Unlike in Initialize, the count raises
  // no error here.
  CheckAxis(count);
  if (upToGraph_) {
    CheckLimit(1, count);
    CheckLimit(2, count);
  }
  return true;
}

bool QARPrtModifyRevolCom::UpdateOKAction(void* data) {
  const bool result = QARPrtModifySketchBasedFeatureCmd::UpdateOKAction(data);
  // The axis and limiting elements were highlighted for the panel only.
  for (QARPathElement** highlight : {&endLimitHighlight_, &startLimitHighlight_, &axisHighlight_})
    RemoveHighlight(*highlight);
  // The sketcher starts last, after the base class has finished the OK and the highlights are
  // gone, and only when it was requested.
  if (GetRunSketcherRequest())
    if (QARIRevol_var revolution{feature_}) RunSketcher(revolution->GetSketch(), feature_);
  return result;
}

QARStatusChangeRC QARPrtModifyRevolCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  QARStatusChangeRC result;
  if (feature_) {
    try {
      // The stored visibilities are put back first, while feature_ still gives the revolution;
      // SetRevol empties it further down.
      SetPlanarElementShow(QARIRevol_var(feature_).get(), planarProfileVisibility_, nullptr);
      SetSurfaceProfileDisplay(surfaceProfileVisibility_, nullptr);
      EmptyISO();
      if (QARIUpdateError_var updateError{feature_}) updateError->ResetUpdateError();
      // The handles need no null test: they become null only at the end of this method, after
      // feature_ has been emptied, so a second Cancel takes the other branch.
      for (QARAuiBasicHandle* object :
           std::initializer_list<QARAuiBasicHandle*>{sideInvertor_, axisArrow_, endLimitHandle_, startLimitHandle_})
        object->SetVisibility(0, 0);
      angleAgent_->SetVisibility(0);
      if (upToGraph_)
        for (QARPathElement** highlight : {&endLimitHighlight_, &startLimitHighlight_}) RemoveHighlight(*highlight);
      RemoveHighlight(axisHighlight_);
      if (cmd) DesactivateAgents();
    } catch (QARError* error) {
      error->Flush();
    }
    // Outside the try block, so the base class's Cancel runs even when the tidying above has
    // thrown a QARError.
    result = QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
    HandEditionBuildOperators(feature_, false, true);
    if (prt_ui_modification) SetInputGraphicProperties(0);
    // Comes after the calls that still need feature_. Through SetRevol it also runs
    // ManageModelCB(0) and detaches the panel and handles.
    SetRevol(QARISpecObject_var());
  } else {
    result = QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  }
  // Setting the pointers to null keeps the destructor from asking for their destruction a second
  // time.
  for (QARPrtRevolHandle** handle : {&endLimitHandle_, &startLimitHandle_})
    if (*handle) {
      (*handle)->RequestDelayedDestruction();
      *handle = nullptr;
    }
  return result;
}

QARFeatureImportAgent* QARPrtModifyRevolCom::FirstValued(std::initializer_list<SelectionAgent> agents) const {
  // The order of the list decides, not the order of picking: for {RSur, Skin} with both valued,
  // the answer is RSur. Agents that were not made are passed over, and null means that none has a
  // value.
  for (SelectionAgent agent : agents)
    if (selectionAgents_[agent] && selectionAgents_[agent]->IsOutputSet()) return selectionAgents_[agent];
  return nullptr;
}

void QARPrtModifyRevolCom::Journal(void (QARIPrtRevolAuto::*entry)()) {
  // The caller chooses the journal method by member pointer. A null feature, or one without the
  // QARIPrtRevolAuto interface, journals nothing.
  if (QARIPrtRevolAuto_var journal{feature_}) (journal.get()->*entry)();
}
