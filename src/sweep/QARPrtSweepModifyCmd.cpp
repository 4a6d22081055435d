// The rib and slot definition command: its construction, its agents, its state graph with the
// selection tests and actions, and its life cycle (activation, OK, Apply, Cancel).
#include "sweep/QARPrtSweepModifyCmd.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/agents/RearmAgents.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "library/VelmorUIFramework.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/geometricelements.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "qar/zvn.h"
#include "sweep/QARIPrtSweepAuto.h"
#include "sweep/QARPrtSweepAnchorAxisInvertor.h"
#include "sweep/QARPrtSweepNormalAxisInvertor.h"
#include "sweep/QARPrtSweepPanel.h"
#include "sweep/QARPrtSweepPanelVid.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"

// Drives the dialog that fills in a rib or slot. Picks and panel notifications value agents; the
// conditions of the current state's transitions read those agents, and the transition's action
// writes the element into feature_, journals it and refreshes the shape. Enter and leave actions
// rearm the agents, so that an old pick does not count again. The constructor makes the agents and
// the panel before a feature is set, and BuildGraph makes the states before the transitions that
// index them. Desactivate leaves flags for the next activation, and Cancel puts back the
// visibilities remembered at the picks.
QAR_IMPLEMENT_CLASS(QARPrtSweepModifyCmd, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// The selection agents' names and element types, in the order of SelectionAgent.
struct SelectionSpec {
  const char* name;
  const char* type;
  bool cso;  // also valued from the current selection
};
constexpr SelectionSpec kSelectionSpecs[] = {
    {"Profile", "QARISketch", true},   {"3DPROFILE", "QARIPrtMonoDimPlanarResult", true},
    {"CenterCrv", "QARISketch", true}, {"MonoDim", "QARIMfMonoDimResult", true},
    {"Redge", "QARIREdge", true},      {"Curve", "QARCurve", true},
    {"PullDir", "QARLine", false},     {"BiDim", "QARIMfBiDimResult", false},
    {"Rsur", "QARIRSur", false},       {"Surface", "QARSurface", false},
};
// The notification agents, in the order of NotificationAgent: the notification each takes and from
// whom. The widget panel's events reach the selectors as notifications the command sends itself;
// the classic panel sends its own.
enum class Sender {
  Any,
  Panel,        // the classic panel, or anyone with the widget panel
  ClassicPanel  // the classic panel only: nobody with the widget panel
};
struct NotificationSpec {
  const char* name;
  const char* notification;
  Sender from;
};
constexpr NotificationSpec kNotificationSpecs[] = {
    {"_NormalAxisAgent", "QARPrtNormalAxisNotification", Sender::Any},
    {"_AnchorAxisAgent", "QARPrtAnchorAxisNotification", Sender::Any},
    {"_SelSketch", "QARPrtProfileNotification", Sender::Panel},
    {"_SelCenterCrv", "QARPrtCenterCrvNotification", Sender::Panel},
    {"_PullDirAgent", "QARPrtPullDirNotification", Sender::Panel},
    {"_RefSurfAgent", "QARPrtRefSurfaceNotification", Sender::Panel},
    {"_PreviewAgent", "QARPrtPreviewNotification", Sender::ClassicPanel},
    {"_SketchCCVCreate", "QARPrtCCVCreationNotification", Sender::ClassicPanel},
    // The classic panel asks for the in-place edition of a sketch with this notification.
    {"RunSketchAgent", "QARPrtRunSketcherNotification", Sender::ClassicPanel},
    {"_EditSeltProf", "QARPrtEditProfileNotification", Sender::ClassicPanel},
};
constexpr QARAgentBehavior kSweepSelectionBehavior = 0x800844;

// Asks for the interface by name and gives back at once the reference QueryInterface added, so the
// test leaves the element's count as it was. A null element, a failed query and a null view all
// answer false.
bool IsA2DLayoutView(QARBaseUnknown* element) {
  void* view = nullptr;
  if (!element || FAILED(element->QueryInterface("QARI2DLView", &view)) || !view) return false;
  static_cast<QARBaseUnknown*>(view)->Release();
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtSweepModifyCmd::QARPrtSweepModifyCmd(int createFlag, int kind, QARISpecObject_var feature)
    : QARPrtModifySketchBasedFeatureCmd("QARPrtSweepModifyCmd", createFlag, QARCommandModeUndefined, nullptr, nullptr,
                                        kind == kRib ? "CreateRib" : "SlotHeader"),
      selectionCounter_(2 * createFlag),
      createFlag_(createFlag),
      kind_(kind),
      creationJournaled_(createFlag ? 0 : 1) {
  // The panel made here must exist before SetSweepFeature, which hands it the feature. With
  // createFlag 1 the selection counter starts at 2 and the creation counts as not yet journaled;
  // with createFlag 0, an edit, the counter starts at 0 and the creation counts as journaled.
  MakeAgents();
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  if (feature) SetSweepFeature(feature);
}

void QARPrtSweepModifyCmd::MakeAgents() {
  for (int i = 0; i < kNotifications; ++i) {
    const NotificationSpec& spec = kNotificationSpecs[i];
    // EditSeltProf is the one notification agent without a behaviour; the others share the dialog
    // agents' one.
    notifications_[i] = new QARDialogAgent(spec.name, i == EditSeltProf ? QARAgentBhvNone : kDialogAgentBehavior,
                                           QARCommandModeUndefined);
  }
  for (int i = 0; i < kSelections; ++i) {
    const SelectionSpec& spec = kSelectionSpecs[i];
    auto* agent = new QARFeatureImportAgent(spec.name);
    agent->AddElementType(spec.type);
    agent->SetBehavior(i == Planar ? kSelectionAgentBehavior : kSweepSelectionBehavior);
    selections_[i] = agent;
  }
  // A pulling direction can thus be picked as a line, from the table, or as a plane.
  S(PullDir)->AddElementType("QARPlane");
  S(Planar)->SetPrompt("Select a Profile");
  for (SelectionAgent agent : {Profile, CenterCrv})
    S(agent)->SetFilter(Filter(static_cast<QARFilterMethod>(&QARPrtSweepModifyCmd::Refuses2DLayout)));
  // One panel exists at a time, so a null panel_ stands for the widget panel in the rest of the
  // command. The choice must come before the loop below, which subscribes the notification agents
  // to the panel.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtSweepPanelVid>(this);
  } else {
    panel_ = new QARPrtSweepPanel(kind_);
  }
  // With the classic panel, Any agents listen to whoever sends and the two other kinds listen to
  // panel_. With the widget panel, Panel agents listen to whoever sends too, which lets the
  // command's own notifications reach them, while ClassicPanel agents match neither branch and
  // stay unsubscribed, so _PreviewAgent is then not valued by a notification.
  for (int i = 0; i < kNotifications; ++i) {
    const NotificationSpec& spec = kNotificationSpecs[i];
    if (spec.from == Sender::Any || (spec.from == Sender::Panel && !panel_))
      notifications_[i]->AcceptOnNotify(nullptr, spec.notification);
    else if (panel_)
      notifications_[i]->AcceptOnNotify(panel_, spec.notification);
  }
  editProfileAgent_ = new QAREditAgent("EditProfileAgent");
  for (int i = 0; i < kSelections; ++i)
    if (kSelectionSpecs[i].cso) AddCSOClient(selections_[i]);
}

QARPrtSweepModifyCmd::~QARPrtSweepModifyCmd() {
  // The subscriptions and the profile displayed on the path go first, while the agents and panels
  // still exist. Those and the arrows are then handed to delayed destruction, whereas the
  // highlights are reference counted and are released here.
  SubscribeSweepEvents(0);
  RemoveProfileOnPath();
  for (QARFeatureImportAgent*& agent : selections_) DestroyLater(agent);
  for (QARDialogAgent*& agent : notifications_) DestroyLater(agent);
  DestroyEachLater(editProfileAgent_, panel_);
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
  for (QARCommand* handle : std::initializer_list<QARCommand*>{normalAxisInvertor_, anchorAxisInvertor_})
    if (handle) handle->RequestDelayedDestruction();
  for (QARPathElement* highlight : {pullDirHighlight_, refSurfHighlight_})
    if (highlight) highlight->Release();
}

void QARPrtSweepModifyCmd::SetSweepFeature(QARISpecObject_var feature) {
  // A null feature ends the subscriptions before feature_ is replaced, while the old sweep is
  // still at hand. The journal view and the classic panel's sweep are derived from feature_, so
  // the feature must be changed through this method for the three to agree.
  if (!feature) SubscribeSweepEvents(0);
  feature_ = feature;
  journal_ = QARIPrtSweepAuto_var(feature_);
  if (panel_) panel_->SetFeature(QARISweep_var(feature_));
}

QARDlgDialog* QARPrtSweepModifyCmd::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtSweepModifyCmd::GiveMyVidPanel() { return vidPanel_; }

const char* QARPrtSweepModifyCmd::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtSweepModifyCmd", index, IndexBelowFirst::kHostChain);
}

// The profile and the centre curve refuse a 2D layout view: one picked as either blocks the other.
bool QARPrtSweepModifyCmd::Refuses2DLayout(QARDialogAgent*, void*) {
  // The result reads the other way round from the name: false refuses the pick. With a layout view
  // as the profile the answer is false; with a centre curve set it is true unless that curve is a
  // layout view; with neither set it is true.
  if (S(Profile)->IsOutputSet() && IsA2DLayoutView(S(Profile)->GetElementValue())) return false;
  if (S(CenterCrv)->IsOutputSet()) return !IsA2DLayoutView(S(CenterCrv)->GetElementValue());
  return true;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtSweepModifyCmd::BuildGraph() {
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  if (QARError* error = QARXHContext::Catch([&] {
        // An edit starts from existing sketches and so manages their show status; a creation has
        // none yet. An error thrown in one of these steps skips the later ones and goes to
        // ManageError, after the base graph has been built.
        if (!createFlag_) ManageSketchShowStatus(0, 0);
        BuildStates();
        BuildTransitions();
        Initialize();
      }))
    ManageError(error);
}

void QARPrtSweepModifyCmd::BuildStates() {
  constexpr const char* names[kStates] = {
      "ProfileState",  "CenterCrvState", "PullDirState",     "RefSurfState", "ModifyState",     "PlaneStateProfile",
      "PlaneStateCCV", "EditSeltState",  "EditStateProfile", "EditStateCCE", "EditStateModify", "ProfileCreateState"};
  // ProfileState is the initial state, so it is made apart and the loop starts at the next index.
  // The names follow the order of StateIndex: a state added to one and not to the other would
  // shift the names after it. EditSeltState is made without the panel.
  states_[ProfileState] = GetInitialPanelState(names[ProfileState]);
  for (int state = CenterCrvState; state < kStates; ++state)
    states_[state] = state == EditSeltState ? AddDialogState(names[state]) : AddPanelState(names[state]);

  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    // An agent is heard in the states it is added to and nowhere else, so a transition on an agent
    // missing from its source state's list could not fire. Null entries are skipped, which lets a
    // list name an agent that was not made.
    for (QARDialogAgent* agent : agents)
      if (agent) states_[state]->AddDialogAgent(agent);
  };
  QARDialogAgent* const sketchCreate = GetSketchCreationAgent();
  // A state leaves out its own selector's notification, since it is already there, and holds the
  // selection agents of its own input. ModifyState holds no selection agent: a new pick must first
  // go through a selector.
  add(ProfileState, {S(Profile), N(SelCenterCrv), N(PullDirSel), N(RefSurfSel), N(Preview), S(Planar), sketchCreate,
                     N(EditSeltProf), N(NormalAxis), N(AnchorAxis), N(RunSketch)});
  add(CenterCrvState, {S(CenterCrv), S(MonoDim), S(Redge), S(Curve), N(SelSketch), N(PullDirSel), N(RefSurfSel),
                       N(Preview), N(SketchCCVCreate), N(EditSeltProf), N(NormalAxis), N(AnchorAxis), N(RunSketch)});
  add(PullDirState, {N(SelSketch), N(SelCenterCrv), S(PullDir), N(RefSurfSel), N(Preview), N(EditSeltProf),
                     N(NormalAxis), N(AnchorAxis)});
  add(RefSurfState, {S(BiDim), S(Rsur), S(Surface), N(SelSketch), N(SelCenterCrv), N(PullDirSel), N(Preview),
                     N(EditSeltProf), N(NormalAxis), N(AnchorAxis)});
  add(ModifyState, {N(SelSketch), N(SelCenterCrv), N(PullDirSel), N(RefSurfSel), N(Preview), N(EditSeltProf),
                    N(NormalAxis), N(AnchorAxis), N(RunSketch)});
  for (StateIndex plane : {PlaneStateProfile, PlaneStateCCV})
    add(plane,
        {GetPlaneAgent(), N(SelCenterCrv), N(SelSketch), N(PullDirSel), N(RefSurfSel), N(NormalAxis), N(AnchorAxis)});
  for (StateIndex edit : {EditStateProfile, EditStateCCE, EditStateModify, ProfileCreateState})
    add(edit, {editProfileAgent_});

  using Method = bool (QARPrtSweepModifyCmd::*)(void*);
  auto actions = [this](StateIndex state, Method enter, Method leave) {
    states_[state]->SetEnterAction(Action(enter));
    states_[state]->SetLeaveAction(Action(leave));
  };
  actions(ProfileState, &QARPrtSweepModifyCmd::ActInProfile, &QARPrtSweepModifyCmd::ActOutProfile);
  actions(CenterCrvState, &QARPrtSweepModifyCmd::ActInCenterCurve, &QARPrtSweepModifyCmd::ActOutCenterCurve);
  actions(PullDirState, &QARPrtSweepModifyCmd::ActInPullDir, &QARPrtSweepModifyCmd::ActOutProfileControl);
  actions(RefSurfState, &QARPrtSweepModifyCmd::ActInRefSurf, &QARPrtSweepModifyCmd::ActOutProfileControl);
  actions(ModifyState, &QARPrtSweepModifyCmd::AlwaysTrue, &QARPrtSweepModifyCmd::ActOutModify);
  for (StateIndex plane : {PlaneStateProfile, PlaneStateCCV})
    actions(plane, &QARPrtSweepModifyCmd::AlwaysTrue, &QARPrtSweepModifyCmd::ActOutPlane);
  actions(EditSeltState, &QARPrtSweepModifyCmd::ActInEditSelt, &QARPrtSweepModifyCmd::ActOutEditSelt);
  // The three edit states start the sketcher as they are entered. ProfileCreateState shares their
  // leave action but not their enter action, because the transition into it already runs
  // ActCreateSketch.
  for (StateIndex edit : {EditStateProfile, EditStateCCE, EditStateModify})
    actions(edit, &QARPrtSweepModifyCmd::ActInEdit, &QARPrtSweepModifyCmd::ActOutEdit);
  actions(ProfileCreateState, &QARPrtSweepModifyCmd::AlwaysTrue, &QARPrtSweepModifyCmd::ActOutEdit);
}

// What the transitions of every group of states share: the ways of making conditions, actions and
// transitions, and the conditions and actions several groups test or run.
struct QARPrtSweepModifyCmd::TransitionKit {
  using Method = bool (QARPrtSweepModifyCmd::*)(void*);
  // One past the last state's index, so it cannot be mistaken for a real state; to() turns it into
  // the command's cancel state before states_ is indexed.
  static constexpr StateIndex cancel = kStates;

  explicit TransitionKit(QARPrtSweepModifyCmd& command) : cmd(command) {}

  QARDialogCondition* c(Method method) const { return cmd.Condition(static_cast<QARConditionMethod>(method)); }
  QARDialogAction* a(Method method) const { return cmd.Action(static_cast<QARActionMethod>(method)); }
  QARDialogCondition* set(QARDialogAgent* agent) const { return cmd.IsOutputSetCondition(agent); }
  QARDialogCondition* last(NotificationAgent agent) const { return cmd.IsLastModifiedAgentCondition(cmd.N(agent)); }
  QARDialogCondition* both(QARDialogCondition* first, QARDialogCondition* second) const {
    return cmd.AndCondition(first, second);
  }
  QARDialogCondition* either(QARDialogCondition* first, QARDialogCondition* second) const {
    return cmd.OrCondition(first, second);
  }
  QARDialogCondition* no(QARDialogCondition* condition) const { return cmd.NotCondition(condition); }
  void to(StateIndex from, StateIndex target, QARDialogCondition* condition, QARDialogAction* action = nullptr) const {
    cmd.AddTransition(cmd.states_[from], target == cancel ? cmd.GetCancelState() : cmd.states_[target], condition,
                      action);
  }
  // The arrows of the path frame reverse their directions from any state that shows them.
  void axes(StateIndex state) const {
    to(state, state, set(cmd.N(NormalAxis)), a(&QARPrtSweepModifyCmd::ActReverseNormalAxis));
    to(state, state, set(cmd.N(AnchorAxis)), a(&QARPrtSweepModifyCmd::ActReverseAnchorAxis));
  }
  // The run-sketch button edits the sketch in place from state; back in state once it ends.
  void sketchEdition(StateIndex state, StateIndex edit) const {
    // The button's agent is rearmed on the way in; left valued, it would start the edition again
    // as soon as the state is back. The way out tests for a missing feature first, so a sweep lost
    // during the edition cancels the command instead of returning to a state with nothing to edit.
    to(state, edit, set(cmd.N(RunSketch)), rearmRunSketch);
    to(edit, cancel, noFeature);
    to(edit, state, set(cmd.editProfileAgent_));
  }
  // A pick in selector moves from state to the selector's state.
  void move(StateIndex state, NotificationAgent selector) const {
    for (const auto& [agent, target] : selectors)
      if (agent == selector) to(state, target, last(agent));
  }
  // A pick in any of the four selectors moves from state to that selector's state.
  void selectorMoves(StateIndex state) const {
    for (const auto& [agent, target] : selectors) to(state, target, last(agent));
  }

  // Must stay declared before the conditions and actions below: members are initialised in
  // declaration order, and their initialisers go through cmd.
  QARPrtSweepModifyCmd& cmd;
  QARDialogCondition* const profilePick = c(&QARPrtSweepModifyCmd::CondProfilePick);
  QARDialogCondition* const curvePick = c(&QARPrtSweepModifyCmd::CondCenterCurvePick);
  QARDialogCondition* const hasProfile = c(&QARPrtSweepModifyCmd::CondHasProfile);
  QARDialogCondition* const hasCurve = c(&QARPrtSweepModifyCmd::CondHasCenterCurve);
  QARDialogCondition* const pullingComplete = c(&QARPrtSweepModifyCmd::CondPullingComplete);
  QARDialogCondition* const referenceComplete = c(&QARPrtSweepModifyCmd::CondReferenceComplete);
  QARDialogCondition* const noFeature = c(&QARPrtSweepModifyCmd::CondNoFeature);
  QARDialogAction* const setProfile = a(&QARPrtSweepModifyCmd::ActSetProfile);
  QARDialogAction* const setCurve = a(&QARPrtSweepModifyCmd::ActSetCenterCurve);
  QARDialogAction* const rearmRunSketch = a(&QARPrtSweepModifyCmd::ActRearmRunSketch);
  const std::pair<NotificationAgent, StateIndex> selectors[4] = {{SelSketch, ProfileState},
                                                                 {SelCenterCrv, CenterCrvState},
                                                                 {PullDirSel, PullDirState},
                                                                 {RefSurfSel, RefSurfState}};
};

void QARPrtSweepModifyCmd::BuildTransitions() {
  const TransitionKit kit(*this);
  BuildProfileTransitions(kit);
  BuildCenterCurveTransitions(kit);
  BuildProfileControlTransitions(kit);
  BuildModifyTransitions(kit);
  BuildSketchCreationTransitions(kit);
  // The classic panel's edition of the profile.
  for (StateIndex from : {ProfileState, CenterCrvState, PullDirState, RefSurfState, ModifyState})
    kit.to(from, EditSeltState, kit.set(N(EditSeltProf)));
}

// The transitions go from narrow conditions to broad ones. A creation started on a selection tries
// profile and curve together, then the profile alone; next come the selectors; then a given
// profile leads to the first input still missing, in the order curve, pulling direction, reference
// surface; the last one, a profile pick alone, is left for a sweep that lacks nothing. Moving the
// last one up would hide the missing inputs.
void QARPrtSweepModifyCmd::BuildProfileTransitions(const TransitionKit& k) {
  k.sketchEdition(ProfileState, EditStateProfile);
  k.to(ProfileState, PlaneStateProfile, k.set(GetSketchCreationAgent()), k.rearmRunSketch);
  QARDialogCondition* const counted = k.c(&QARPrtSweepModifyCmd::CondCounter);
  k.to(ProfileState, ModifyState, k.both(k.both(counted, k.profilePick), k.curvePick),
       AndAction(k.setProfile, k.setCurve));
  k.to(ProfileState, CenterCrvState, k.both(counted, k.profilePick), k.setProfile);
  k.to(ProfileState, CenterCrvState, k.last(SelCenterCrv));
  k.to(ProfileState, PullDirState, k.last(PullDirSel));
  k.to(ProfileState, RefSurfState, k.last(RefSurfSel));
  // A profile already in the sweep counts as much as a new pick. On a sweep with a profile but no
  // curve, for example, the command moves on to the centre curve without a pick, and ActSetProfile
  // then finds no valued agent and returns true without touching the sweep.
  QARDialogCondition* const profileGiven = k.either(k.profilePick, k.hasProfile);
  k.to(ProfileState, CenterCrvState, k.both(profileGiven, k.no(k.hasCurve)), k.setProfile);
  k.axes(ProfileState);
  k.to(ProfileState, PullDirState, k.both(profileGiven, k.no(k.pullingComplete)), k.setProfile);
  k.to(ProfileState, RefSurfState, k.both(profileGiven, k.no(k.referenceComplete)), k.setProfile);
  k.to(ProfileState, ModifyState, k.profilePick, k.setProfile);
}

void QARPrtSweepModifyCmd::BuildCenterCurveTransitions(const TransitionKit& k) {
  k.sketchEdition(CenterCrvState, EditStateCCE);
  k.to(CenterCrvState, PlaneStateCCV, k.set(N(SketchCCVCreate)), k.rearmRunSketch);
  k.to(CenterCrvState, ProfileState, k.last(SelSketch));
  k.to(CenterCrvState, PullDirState, k.last(PullDirSel));
  k.to(CenterCrvState, RefSurfState, k.last(RefSurfSel));
  // A curve can be given before the profile. It is then set and the command goes back for the
  // profile, ahead of the tests on pulling direction and reference surface.
  k.to(CenterCrvState, ProfileState, k.both(k.curvePick, k.no(k.hasProfile)), k.setCurve);
  QARDialogCondition* const curveGiven = k.either(k.curvePick, k.hasCurve);
  k.to(CenterCrvState, PullDirState, k.both(curveGiven, k.no(k.pullingComplete)), k.setCurve);
  k.to(CenterCrvState, RefSurfState, k.both(curveGiven, k.no(k.referenceComplete)), k.setCurve);
  k.to(CenterCrvState, ModifyState, k.curvePick, k.setCurve);
  k.axes(CenterCrvState);
}

void QARPrtSweepModifyCmd::BuildProfileControlTransitions(const TransitionKit& k) {
  // The two states differ only by their selector, the condition of its pick and its action.
  struct Control {
    StateIndex state;
    NotificationAgent others[3];
    TransitionKit::Method pick;
    TransitionKit::Method take;
  };
  const Control controls[] = {
      {PullDirState,
       {SelSketch, SelCenterCrv, RefSurfSel},
       &QARPrtSweepModifyCmd::CondPullDirPick,
       &QARPrtSweepModifyCmd::ActSetPullingDirection},
      {RefSurfState,
       {SelSketch, SelCenterCrv, PullDirSel},
       &QARPrtSweepModifyCmd::CondRefSurfPick,
       &QARPrtSweepModifyCmd::ActSetReferenceSurface},
  };
  for (const Control& control : controls) {
    // The three other selectors are followed; the state's own one is left out, as it would lead
    // back to the same state.
    for (NotificationAgent other : control.others) k.move(control.state, other);
    QARDialogCondition* const pick = k.c(control.pick);
    QARDialogAction* const take = k.a(control.take);
    // The pick is taken on whichever way is followed. A missing profile is asked for before a
    // missing curve, and ModifyState is reached when both are there.
    k.to(control.state, ProfileState, k.both(pick, k.no(k.hasProfile)), take);
    k.to(control.state, CenterCrvState, k.both(pick, k.no(k.hasCurve)), take);
    k.to(control.state, ModifyState, pick, take);
    k.axes(control.state);
  }
}

void QARPrtSweepModifyCmd::BuildModifyTransitions(const TransitionKit& k) {
  k.selectorMoves(ModifyState);
  k.axes(ModifyState);
  k.sketchEdition(ModifyState, EditStateModify);
}

void QARPrtSweepModifyCmd::BuildSketchCreationTransitions(const TransitionKit& k) {
  // Sketches made in place: the plane's pick creates a profile (0) or a centre curve (1).
  auto create = [this](void* target) {
    // The target travels in the pointer argument itself: null is 0, the profile, and the cast 1 is
    // the centre curve. It is a number in a pointer's place and must not be dereferenced.
    return Action(static_cast<QARActionMethod>(&QARPrtSweepModifyCmd::ActCreateSketch), nullptr, nullptr, target);
  };
  k.to(PlaneStateProfile, ProfileCreateState, k.set(GetPlaneAgent()), create(nullptr));
  k.selectorMoves(PlaneStateProfile);
  k.axes(PlaneStateProfile);
  k.to(PlaneStateCCV, ProfileCreateState, k.set(GetPlaneAgent()), create(reinterpret_cast<void*>(1)));
  k.selectorMoves(PlaneStateCCV);
  QARDialogCondition* const sketchEnded = k.set(editProfileAgent_);
  // After the sketcher, a lost feature cancels, a complete sweep goes to ModifyState, and
  // otherwise the one input present decides which is asked for next. A complete sweep has both
  // inputs, so the completeness test must come before the two that look at one input.
  k.to(ProfileCreateState, TransitionKit::cancel, k.noFeature);
  k.to(ProfileCreateState, ModifyState, k.both(sketchEnded, k.c(&QARPrtSweepModifyCmd::CondCompleteAndRefreshed)));
  k.to(ProfileCreateState, CenterCrvState, k.both(sketchEnded, k.hasProfile));
  k.to(ProfileCreateState, ProfileState, k.both(sketchEnded, k.hasCurve));
  k.axes(PlaneStateCCV);
}

// ---------------------------------------------------------------------------------------------
// Conditions
// ---------------------------------------------------------------------------------------------
bool QARPrtSweepModifyCmd::CondCounter(void*) {
  // Testing this condition uses up a count, so it cannot be tested twice for the same answer. A
  // creation starts at 2, which serves the two transitions that share it: 2 to 1 for profile and
  // curve together, 1 to 0 for the profile alone, and false from then on. An edit starts at 0 and
  // gets false at once.
  if (selectionCounter_ <= 0) return false;
  --selectionCounter_;
  return true;
}

bool QARPrtSweepModifyCmd::CondProfilePick(void* data) {
  // A sketch pick is tested before a planar one. When the sketch is to be kept as it is, the
  // validity test is passed over and the pick is accepted.
  if (S(Profile)->IsOutputSet()) return KeepSketch() ? true : TestSketchAcqValidity(S(Profile), data);
  if (S(Planar)->IsOutputSet()) return TestPlanarAcqValidity(S(Planar), data);
  return false;
}

bool QARPrtSweepModifyCmd::CondCenterCurvePick(void*) {
  if (S(CenterCrv)->IsOutputSet()) return keepInvalidSketch_ ? true : TestCenterCurveSketch(S(CenterCrv));
  if (S(MonoDim)->IsOutputSet()) {
    const QARISpecObject_var picked(S(MonoDim)->GetElementValue());
    const QARISpecObject_var profile = FirstProfileElement();
    // The implementations are compared, because two interface pointers to one feature may differ.
    // A centre curve that is the first profile element is dropped from the highlighted set, its
    // agent is rearmed for another pick and the error is shown; without a profile there is nothing
    // to compare and the pick is accepted.
    if (!picked || !profile || picked->GetImpl() != profile->GetImpl()) return true;
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(S(MonoDim)->GetValue());
    S(MonoDim)->InitializeAcquisition();
    ManageError(new QARPrtSweepInputError(0x20007, "PrtSweepInp7", "QARPrtErrorMsg"));
    return false;
  }
  return S(Redge)->IsOutputSet() || S(Curve)->IsOutputSet();
}

bool QARPrtSweepModifyCmd::CondHasProfile(void*) { return FirstProfileElement() != nullptr; }

bool QARPrtSweepModifyCmd::CondHasCenterCurve(void*) { return CenterCurveElement() != nullptr; }

// With the widget panel there is no panel_ and the answer is true, so the transitions that ask for
// a missing pulling direction are not followed. The reference surface works the same way.
bool QARPrtSweepModifyCmd::CondPullingComplete(void*) { return !panel_ || panel_->IsPullingDirectionComplete(); }

bool QARPrtSweepModifyCmd::CondReferenceComplete(void*) { return !panel_ || panel_->IsReferenceSurfaceComplete(); }

bool QARPrtSweepModifyCmd::CondPullDirPick(void*) { return S(PullDir)->IsOutputSet(); }

bool QARPrtSweepModifyCmd::CondRefSurfPick(void*) { return FirstValued({BiDim, Rsur, Surface}) != nullptr; }

bool QARPrtSweepModifyCmd::CondNoFeature(void*) { return !feature_; }

bool QARPrtSweepModifyCmd::CondCompleteAndRefreshed(void*) {
  // Refreshes OK and preview as a side effect, but only when the sweep is complete, in which case
  // the transition built on it goes to ModifyState.
  if (IsSweepComplete() != 1) return false;
  RefreshOkPreview();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Selection actions
// ---------------------------------------------------------------------------------------------
QARFeatureImportAgent* QARPrtSweepModifyCmd::FirstValued(std::initializer_list<SelectionAgent> agents) const {
  // The order of the list is the priority: the first agent with an output wins, whichever was
  // picked last.
  for (SelectionAgent agent : agents)
    if (S(agent)->IsOutputSet()) return S(agent);
  return nullptr;
}

void QARPrtSweepModifyCmd::SetSweepElement(const QARISweep_var& sweep, const QARISpecObject_var& element, bool shown,
                                           const SweepElementRole& role) {
  // Settles which of two journal forms is used, not both. A journaled feature logs the element it
  // is given, before the sweep changes. Otherwise, once the creation is journaled, the element is
  // read back from the sweep and so must be logged after the set. With neither, nothing is logged
  // here.
  const bool journaled = IsFeatureJournaled();
  // Whichever panel shows it.
  const bool created = creationJournaled_ != 0;
  QARIPrtSweepAuto_var journal = Journal();
  if (journaled && journal) (journal.get()->*role.log)(element);
  // The previous element has to be read before the set replaces it, so that its constraints can be
  // removed.
  QARISpecObject_var previous = (sweep.get()->*role.get)();
  RemoveConstraints(previous);
  (sweep.get()->*role.set)(element);
  if (!journaled && created && journal) (journal.get()->*role.logFromFeature)();
  RefreshOkPreview();
  if (shown) SetShowValue(element.get(), 1);
  DispatchConstraintEvent(feature_.get(), true);
  // While a sketch is kept despite failing its test, the shape is not recomputed from it.
  if (!KeepSketch() && !keepInvalidSketch_) UpdateSweepShape();
}

bool QARPrtSweepModifyCmd::ActSetProfile(void*) {
  QARFeatureImportAgent* agent = FirstValued({Profile, Planar});
  QARISweep_var sweep(feature_);
  if (!agent || !sweep) return true;
  const bool taken = GuardedAction(nullptr, [&] {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
    QARISpecObject_var element(agent->GetElementValue());
    // The visibility is read before SetSweepElement sets it to 1, and Cancel uses the remembered
    // value to put it back. An element that is not a planar wire result leaves profileShown_ as it
    // was.
    if (QARIPrtMonoDimPlanarResult_var(element)) profileShown_ = ShowValue(element.get()) == 1 ? 1 : 0;
    static constexpr SweepElementRole kProfile{&QARISweep::GetProfile, &QARISweep::SetProfileElement,
                                               &QARIPrtSweepAuto::LogProfileElement,
                                               &QARIPrtSweepAuto::LogProfileElementFromFeature};
    SetSweepElement(sweep, element, bool(QARIPrtMonoDimPlanarResult_var(element)), kProfile);
  });
  // A pick the sweep could not take is asked for again.
  if (!taken) agent->InitializeAcquisition();
  return taken;
}

// A picked edge is a cell of a result: the featurized edge, made to stay, unless the pick already
// is a wire result.
QARISpecObject_var QARPrtSweepModifyCmd::CenterCurveOf(QARFeatureImportAgent* agent) const {
  QARBaseUnknown* value = agent->GetElementValue();
  if (agent != S(Redge) || QARIMfMonoDimResult_var(value)) return QARISpecObject_var(value);
  QARIFeaturize_var featurize(value);
  return featurize ? featurize->Featurize(MfPermanentBody) : QARISpecObject_var();
}

bool QARPrtSweepModifyCmd::ActSetCenterCurve(void*) {
  QARFeatureImportAgent* agent = FirstValued({CenterCrv, MonoDim, Redge, Curve});
  QARISweep_var sweep(feature_);
  if (!agent || !sweep) return true;
  // Declared outside the guarded action so that the failure branch can still see an element made
  // before the error.
  QARISpecObject_var element;
  const bool taken = GuardedAction(nullptr, [&] {
    element = CenterCurveOf(agent);
    if (IsOneDimensionalResult(element)) centerCurveShown_ = ShowValue(element.get()) == 1 ? 1 : 0;
    static constexpr SweepElementRole kCenterCurve{&QARISweep::GetCenterCurve, &QARISweep::SetCenterCurveElement,
                                                   &QARIPrtSweepAuto::LogCenterCurveElement,
                                                   &QARIPrtSweepAuto::LogCenterCurveElementFromFeature};
    SetSweepElement(sweep, element, IsOneDimensionalResult(element), kCenterCurve);
  });
  if (!taken) {
    // What the pick made for the sweep (a featurized edge) leaves the model with it; an element the
    // user picked as it stands stays.
    const bool made = element && element.get() != QARISpecObject_var(agent->GetElementValue()).get();
    agent->InitializeAcquisition();
    if (const QARILifeCycleObject_var life{made ? element.get() : nullptr}) life->remove();
  }
  return taken;
}

bool QARPrtSweepModifyCmd::ActSetPullingDirection(void*) {
  RemoveHighlight(pullDirHighlight_);
  QARISweep_var sweep(feature_);
  if (!sweep || !S(PullDir)->IsOutputSet()) return true;
  return GuardedAction(S(PullDir), [&] {
    ReplaceHighlight(pullDirHighlight_, S(PullDir));
    QARISpecObject_var element;
    // Turns the picked line or plane into the element the sweep can hold. The journal is written
    // after the set, because LogPullingDirElement reads the direction back from the sweep.
    DecodeModelGeometry(S(PullDir), true, true, element);
    sweep->SetPullingDirElement(element);
    if (QARIPrtSweepAuto_var journal = Journal()) journal->LogPullingDirElement();
    RefreshOkPreview();
    UpdateSweepShape();
  });
}

bool QARPrtSweepModifyCmd::ActSetReferenceSurface(void*) {
  RemoveHighlight(refSurfHighlight_);
  QARISweep_var sweep(feature_);
  QARFeatureImportAgent* agent = FirstValued({BiDim, Rsur, Surface});
  if (!sweep || !agent) return true;
  return GuardedAction(agent, [&] {
    ReplaceHighlight(refSurfHighlight_, agent);
    QARISpecObject_var element = SpecOnPath(agent);
    // A BiDim pick is used as the element found on its path. A pick by one of the two other agents
    // is replaced by its featurized form when it has one, and otherwise keeps the element of the
    // path.
    if (QARIFeaturize_var featurize(agent->GetElementValue()); featurize && agent != S(BiDim))
      element = featurize->Featurize();
    sweep->SetReferenceSurface(element);
    if (QARIPrtSweepAuto_var journal = Journal()) journal->LogReferenceSurfaceElement();
    RefreshOkPreview();
    UpdateSweepShape();
  });
}

bool QARPrtSweepModifyCmd::ActRearmRunSketch(void*) {
  N(RunSketch)->InitializeAcquisition();
  return true;
}

bool QARPrtSweepModifyCmd::ActReverseNormalAxis(void*) {
  // Rearmed first: the transition goes from the state to itself, so an agent left valued would
  // keep its condition true. The journal comes last, since LogNormalAxisDirReverse reads the flag
  // from the sweep and must find it already reversed. ActReverseAnchorAxis follows the same order.
  N(NormalAxis)->InitializeAcquisition();
  if (QARIPrtSweep_var modeled{feature_}) modeled->ReverseNormalAxis();
  PlaceSweepHandles();
  UpdateShape(1, 1);
  RefreshOkPreview();
  if (QARIPrtSweepAuto_var journal = Journal()) journal->LogNormalAxisDirReverse();
  return true;
}

bool QARPrtSweepModifyCmd::ActReverseAnchorAxis(void*) {
  N(AnchorAxis)->InitializeAcquisition();
  if (QARIPrtSweep_var modeled{feature_}) modeled->ReverseAnchorDir();
  PlaceSweepHandles();
  UpdateShape(1, 1);
  RefreshOkPreview();
  if (QARIPrtSweepAuto_var journal = Journal()) journal->LogAnchorDirReverse();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Enter and leave actions
// ---------------------------------------------------------------------------------------------
void QARPrtSweepModifyCmd::RearmSelectors() {
  RearmAgents({N(SelSketch), N(SelCenterCrv), N(PullDirSel), N(RefSurfSel)});
}

void QARPrtSweepModifyCmd::Focus(int field, int on) {
  // The two panels take their arguments in opposite orders. Field 1 is the profile, 2 the centre
  // curve, and 3 is shared by the pulling direction and the reference surface.
  if (panel_) panel_->ManageSelectorFocus(on, field);
  if (widget_) widget_->ManageSelectorFocus(field, on ? 1 : 0);
}

// The current selection values the profile agents as the creation enters its first state; the
// centre-curve agents wait in a later state, so a centre curve selected with the profile is taken
// here, for the first try to go straight to the modification.
void QARPrtSweepModifyCmd::TakeSelectedCenterCurve() {
  QARCSO* selection = GetCSO();
  if (!selection) return;
  const QARPathElement* profilePaths[] = {S(Profile)->GetValue(), S(Planar)->GetValue()};
  // The agents form the outer loop, so an agent's rank counts before the order of the selection.
  // With a sketch taken as the profile and an edge selected beside it, the sketch's path is
  // skipped and the edge is offered to CenterCrv, MonoDim, Redge and Curve in turn until one takes
  // it. The selection is indexed from 1.
  for (SelectionAgent agent : {CenterCrv, MonoDim, Redge, Curve}) {
    for (int i = 1; i <= selection->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(selection->GetElement(i));
      if (!path || std::ranges::find(profilePaths, path) != std::end(profilePaths)) continue;
      if (S(agent)->TakePick(path)) return;
    }
  }
}

bool QARPrtSweepModifyCmd::ActInProfile(void*) {
  // With a count left, the profile agents may hold picks from the current selection, and rearming
  // them would lose these. Once the count is 0 the state has been entered by choice, and old picks
  // must go before a new one is awaited.
  if (selectionCounter_ <= 0)
    RearmAgents({S(Planar), S(Profile)});
  else
    TakeSelectedCenterCurve();
  ResetKeepSketch();
  Focus(1, 1);
  return true;
}

bool QARPrtSweepModifyCmd::ActOutProfile(void*) {
  // Leaving the state ends the use of the starting selection, even with a count left, so a later
  // return rearms the profile agents.
  selectionCounter_ = 0;
  RearmSelectors();
  Focus(1, 0);
  return true;
}

bool QARPrtSweepModifyCmd::ActInCenterCurve(void*) {
  RearmAgents({S(CenterCrv), S(MonoDim), S(Redge), S(Curve)});
  keepInvalidSketch_ = 0;
  Focus(2, 1);
  return true;
}

bool QARPrtSweepModifyCmd::ActOutCenterCurve(void*) {
  RearmSelectors();
  Focus(2, 0);
  return true;
}

bool QARPrtSweepModifyCmd::ActInPullDir(void*) {
  // The two profile controls exclude each other on screen, so entering one removes the other's
  // highlight. The widget's buttons are off during the pick, and ActOutProfileControl turns them
  // on again if the sweep is complete.
  RemoveHighlight(refSurfHighlight_);
  RearmAgents({S(PullDir)});
  Focus(3, 1);
  EnableWidgetButtons(false);
  return true;
}

bool QARPrtSweepModifyCmd::ActInRefSurf(void*) {
  RemoveHighlight(pullDirHighlight_);
  RearmAgents({S(BiDim), S(Rsur), S(Surface)});
  Focus(3, 1);
  EnableWidgetButtons(false);
  return true;
}

bool QARPrtSweepModifyCmd::ActOutProfileControl(void*) {
  RearmSelectors();
  Focus(3, 0);
  EnableWidgetButtons(IsSweepComplete() == 1);
  return true;
}

bool QARPrtSweepModifyCmd::ActOutModify(void*) {
  RearmSelectors();
  return true;
}

bool QARPrtSweepModifyCmd::ActOutPlane(void*) {
  // The agents that opened the plane states are rearmed on the way out; otherwise the state
  // returned to would go straight back to the plane.
  RearmAgents({GetSketchCreationAgent(), N(SketchCCVCreate)});
  RearmSelectors();
  return true;
}

bool QARPrtSweepModifyCmd::ActInEditSelt(void*) {
  HidePreviewVisu();
  return true;
}

// The classic panel's edition of the profile has no way back of its own: it ends at once, with
// the shape updated, so that the command goes on in the state it came from.
bool QARPrtSweepModifyCmd::ActOutEditSelt(void*) {
  EmptyISO();
  UpdateSweepShape();
  RearmAgents({N(EditSeltProf)});
  return true;
}

// The in-place edition of the sketch the panel asked for (1 the profile's, 0 the centre curve's;
// the state tells when the panel said nothing).
bool QARPrtSweepModifyCmd::ActInEdit(void*) {
  // With 1 the profile is edited, and with 0 the centre curve. With -1, the value ActOutEdit
  // leaves, the centre curve is edited if the sweep has one, else the profile.
  const bool profile = sketchEditionTarget_ == 1 || (sketchEditionTarget_ != 0 && !CondHasCenterCurve(nullptr));
  QARISpecObject_var sketch = profile ? FirstProfileElement() : CenterCurveElement();
  // Without a sketch to edit, the edit agent is accepted by hand, which makes the way out of the
  // state true at once instead of leaving the command waiting for a sketcher that was not started.
  if (!QARISketch_var(sketch)) {
    editProfileAgent_->Accept();
    return true;
  }
  DesactivateAgents();
  editProfileAgent_->StartEdition(sketch.get());
  RunSketcher(sketch, feature_);
  return true;
}

bool QARPrtSweepModifyCmd::ActOutEdit(void*) {
  // The edit agent must be emptied here, or the next edition would end as soon as it began. If the
  // feature is gone, the command is being cancelled, and nothing is reactivated or updated.
  RearmAgents({editProfileAgent_, GetPlaneAgent()});
  sketchEditionTarget_ = -1;
  if (feature_) {
    ActivateAgents();
    UpdateSweepShape();
    RefreshOkPreview();
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtSweepModifyCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  if (!feature_ || !GetPart()) return QARPrtModifySketchBasedFeatureCmd::Activate(cmd, notification);
  // initialised_ spares one activation the check of the inputs and the update. It is cleared just
  // below, so later activations, such as a return from another command, run both.
  if (!initialised_) {
    CheckSweepInputs();
    if (!KeepSketch() && !keepInvalidSketch_) UpdateShape(1, 1);
  }
  initialised_ = 0;
  if (widget_) widget_->SetSelectorIndicatorVisibility(1);
  PlaceSweepHandles();
  ActivateAgents();
  if (backFromProfileItem_) {
    if (panel_) panel_->Refresh();
    RearmSelectors();
    // Accepting the selector's agent has the effect of a click on the centre-curve field and moves
    // the command to that state. It must follow RearmSelectors, which would otherwise empty the
    // agent again.
    if (FirstProfileElement() && !CenterCurveElement()) N(SelCenterCrv)->Accept();
    backFromProfileItem_ = 0;
  }
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtSweepModifyCmd::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // Only an exact match of the item's and the command's names counts: any other interruption
  // leaves the flags as they were.
  if (QARZVNUIStateCmdInfo* info = GetStateCmdInfo();
      info && info->GetSelectorContextualItem() == "ItemGoToProfileDef" && !backFromProfileItem_)
    backFromProfileItem_ = 1;
  DesactivateAgents();
  const QARUnicodeString name = GetZVNCmdName();
  // Notes that the interruption is one of these two sketch commands; a quiet deactivation is not
  // counted.
  if (!GetQuietDeactivation() && (name == "ZVNSketchStacked" || name == "PRTSketch")) backFromSketcher_ = 1;
  if (widget_) widget_->SetSelectorIndicatorVisibility(0);
  // Activate places them again.
  HideSweepHandles();
  RemoveProfileOnPath();
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

// OK is insensitive while the sweep is incomplete; an OK that reaches the command all the same
// confirms nothing.
bool QARPrtSweepModifyCmd::OkAction(void* data) {
  if (IsSweepComplete() != 1) return false;
  // The edition is ended on the modeled sweep before the base confirms. When hiding the sweep's
  // elements succeeds, profileShown_ drops to 0 as well, so the remembered value agrees with what
  // is displayed.
  if (QARIPrtSweep_var modeled{feature_}) {
    if (ShowSweepElements(0, 0, nullptr, nullptr)) profileShown_ = 0;
    modeled->EndEdition();
  }
  if (widget_) widget_->SaveVidPreferences();
  const bool confirmed = QARPrtPanelCmd::OkAction(data);
  // The profile-control element was highlighted for the panel only.
  if (confirmed) {
    RemoveHighlight(pullDirHighlight_);
    RemoveHighlight(refSurfHighlight_);
  }
  return confirmed;
}

bool QARPrtSweepModifyCmd::ApplyAction(void* data) {
  const bool result = QARPrtPanelCmd::ApplyAction(data);
  UpdateDim();
  return result;
}

QARStatusChangeRC QARPrtSweepModifyCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  RemoveHighlight(pullDirHighlight_);
  RemoveHighlight(refSurfHighlight_);
  HideSweepHandles();
  RemoveProfileOnPath();
  // Without a feature there is nothing to restore and the base cancel is enough. Otherwise the
  // remembered visibilities are put back before it, while the sweep still gives access to its
  // elements, and the feature is let go last, because SetInputsGraphicProperties still runs in
  // between.
  if (!feature_) return QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  ShowSweepElements(profileShown_, centerCurveShown_, nullptr, nullptr);
  EmptySO();
  const QARStatusChangeRC result = QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  SetInputsGraphicProperties(0);
  SetSweepFeature(QARISpecObject_var());
  return result;
}
