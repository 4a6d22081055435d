// The pad and pocket definition command: its construction, its state graph with the rule that
// chooses the state it opens in, and its life cycle (initialisation, activation, OK, Apply, Cancel).
#include "prism/QARPrtModifyPrismCom.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/sketchbased/EditionBuildOperators.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "library/VelmorUIFramework.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtPrismPanel.h"
#include "prism/QARPrtPrismPanelVid.h"
#include "prism/QARPrtPrismPanelVidWidget.h"
#include "prism/QARPrtStylePrismManager.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"

// Drives the definition of one pad or pocket. The constructor makes the agents, the panel and the
// handles; BuildGraph then picks the opening state, wires the other states around the nul state
// and ends with Initialize. A panel notification moves the command into a state, whose enter
// action prepares it for picks, and a pick or a further notification leads back to nul, while
// leave actions clear the used requests. SetPrism sets feature_ and prism_ together; Cancel
// empties them through it, after which Activate, Cancel and the sketch edition state take their
// no-feature path.
QAR_IMPLEMENT_CLASS(QARPrtModifyPrismCom, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// The selection agents' names and the notification classes the notification agents wait for, in
// the order of the command's enumerations.
constexpr const char* kSelectionAgentNames[] = {"PlaneSpec", "Plane", "PlaneCopy", "RSur", "Skin",
                                                "Surf",      "Line",  "LineSpec",  "Prof", "ProfPlanar"};
// One row gives both the name and the event of a notification agent, so the two cannot drift
// apart.
struct NotificationAgentSpec {
  const char* name;
  const char* notification;  // null: the agent waits for no notification
};
// MakeAgents and ConfigureSelectionAgents read this table by agent index. A row moved without its
// enumerator would make an agent wait for another agent's event, and the transition tied to it
// would then lead to the wrong state.
constexpr NotificationAgentSpec kNotificationAgentSpecs[] = {
    {"AxisSel", "QARPrtAxisSelNotification"},       {"AxisRev", "QARPrtAxisRevNotification"},
    {"AxisNormal", "QARPrtAxisNormalNotification"}, {"AxisNoNormal", "QARPrtAxisNoNormalNotification"},
    {"EndDim", "QARPrtEndDimNotification"},         {"EndLast", "QARPrtEndLastNotification"},
    {"EndNext", "QARPrtEndNextNotification"},       {"EndPlane", "QARPrtEndPlaneNotification"},
    {"EndSurf", "QARPrtEndSurfNotification"},       {"EndSel", "QARPrtEndSelNotification"},
    {"StartDim", "QARPrtStartDimNotification"},     {"StartLast", "QARPrtStartLastNotification"},
    {"StartNext", "QARPrtStartNextNotification"},   {"StartPlane", "QARPrtStartPlaneNotification"},
    {"StartSurf", "QARPrtStartSurfNotification"},   {"StartSel", "QARPrtStartSelNotification"},
    {"ProfSel", "QARPrtProfileNotification"},       {"SketchEdit", nullptr},
    {"ProfEdit", "QARPrtEditProfileNotification"}};

constexpr QARAgentBehavior kPlaneCopyBehavior = 0x800010;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtModifyPrismCom::QARPrtModifyPrismCom(int createFlag, int pocketFlag, QARISpecObject_var feature,
                                           int draftedFilleted, QARCommandMode mode, QARPathElement* activeObjectPath,
                                           QARPathElement* workingPath)
    : QARPrtModifySketchBasedFeatureCmd("ModifyPrism", createFlag, mode, activeObjectPath, workingPath,
                                        pocketFlag ? "PocketHeader" : "PadHeader"),
      pocketFlag_(pocketFlag),
      draftedFilleted_(draftedFilleted),
      directionReversalParity_(pocketFlag ? 1 : 0),
      embedded_(createFlag) {
  // The agents, panel and handles have to exist first: SetPrism hands the prism to the panel and
  // the handles, and ConfigureSelectionAgents dereferences every selection agent.
  MakeAgents();
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  // With a null feature SetPrism is skipped, and BuildGraph later builds the graph that cancels at
  // once.
  if (feature) SetPrism(feature);
  ConfigureSelectionAgents();
}

// Makes the objects the command works with and at most one of two panels: the widget dialog when
// one is required, otherwise the classic panel. A drafted-filleted prism gets neither, so panel_
// is null in two of the three cases and its users test it first.
void QARPrtModifyPrismCom::MakeAgents() {
  for (int i = 0; i < kSelectionAgents; ++i) selectionAgents_[i] = new QARFeatureImportAgent(kSelectionAgentNames[i]);
  if (!draftedFilleted_ && IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtPrismPanelVid>(this);
  } else if (!draftedFilleted_) {
    panel_ = new QARPrtPrismPanel("PrismPanel", pocketFlag_, kDefinitionPanelStyle, 1);
  }
  for (int i = 0; i < kNotificationAgents; ++i) {
    // The sketch edition agent is no entry of the notification array; it is made once, on the pass
    // that also makes the ProfEdit agent.
    if (i == ProfEdit) sketchEditionAgent_ = new QAREditAgent("SketchEdition");
    notificationAgents_[i] =
        new QARDialogAgent(kNotificationAgentSpecs[i].name, QARAgentBhvNone, QARCommandModeUndefined);
  }
  styleManager_ = new QARPrtStylePrismManager;
  styleManager_->ResetStyles();
  // Only the classic panel is given its father here; the widget dialog received the command when
  // it was made.
  if (panel_) panel_->SetFatherCommand(this);
  MakeHandles();
}

// Sets up the agents from tables, so that a new agent needs a row and no new code. The selection
// agents are shared by several states, and enter actions may change the behavior given here
// afterwards.
void QARPrtModifyPrismCom::ConfigureSelectionAgents() {
  // One row per selection agent: the element types it accepts, its starting behavior and an
  // optional filter that can turn a pick down.
  struct Configuration {
    SelectionAgent agent;
    std::initializer_list<const char*> types;
    QARAgentBehavior behavior;
    QARFilterMethod filter;
  };
  // The casts bring methods of two different classes to the one pointer type the table stores.
  const auto outputPlane = static_cast<QARFilterMethod>(&QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane);
  const auto noSketch = static_cast<QARFilterMethod>(&QARPrtModifyPrismCom::IsNoSketchSelectedAsDir);
  const Configuration configurations[] = {
      {RSur, {"QARIRSur"}, kSelectionAgentBehavior, outputPlane},
      {Skin, {"QARIMfBiDimResult"}, kSelectionAgentBehavior, outputPlane},
      {Surf, {"QARSurface"}, kSelectionAgentBehavior, outputPlane},
      {Plane, {"QARPlane"}, kSelectionAgentBehavior, nullptr},
      {PlaneSpec, {"QARIMfPlane"}, kSelectionAgentBehavior, nullptr},
      {PlaneCopy, {"QARIMfPlane", "QARPlane"}, kPlaneCopyBehavior, nullptr},
      {Line, {"QARLine"}, kSelectionAgentBehavior, nullptr},
      {LineSpec, {"QARIMfLine"}, kSelectionAgentBehavior, noSketch},
      {Prof, {"QARI3DSketchedGeometry"}, kSelectionAgentBehavior, nullptr},
      {ProfPlanar, {"QARIPrtMonoDimPlanarResult"}, kSelectionAgentBehavior, nullptr},
  };
  for (const Configuration& c : configurations) {
    QARFeatureImportAgent* agent = selectionAgents_[c.agent];
    // An agent may accept more than one type: PlaneCopy takes both a plane feature and a plane
    // geometry, while the other rows name a single type.
    for (const char* type : c.types) agent->AddElementType(type);
    agent->SetBehavior(c.behavior);
    agent->SetRepeatMode(1);
    // A null filter in the table leaves the agent without one, so type and behavior alone decide
    // what it takes.
    if (c.filter) agent->SetFilter(Filter(c.filter));
  }
  // What the prompt line asks for while each agent waits ("Surf" asks nothing of its own).
  const std::pair<SelectionAgent, const char*> prompts[] = {
      {RSur, "Select a Surface"},       {Skin, "Select a Skin"},       {Plane, "Select a Plane"},
      {PlaneSpec, "Select a Plane"},    {PlaneCopy, "Select a Plane"}, {Line, "Select a Direction"},
      {LineSpec, "Select a Direction"}, {Prof, "Select a Profile"},    {ProfPlanar, "Select a Profile"},
  };
  for (const auto& [agent, prompt] : prompts) selectionAgents_[agent]->SetPrompt(prompt);
  for (int i = 0; i < kNotificationAgents; ++i) {
    notificationAgents_[i]->SetRepeatMode(1);
    // SketchEdit has no notification in the table and is skipped here; it still gets its repeat
    // mode.
    if (kNotificationAgentSpecs[i].notification)
      notificationAgents_[i]->AcceptOnNotify(nullptr, kNotificationAgentSpecs[i].notification);
  }
}

QARPrtModifyPrismCom::~QARPrtModifyPrismCom() {
  // Undoes the ManageModelCB(1) of Initialize before the agents, panels and handles go, so that a
  // model callback does not find them half taken down.
  ManageModelCB(0);
  // Agents and panels are handed to delayed destruction instead of being deleted on the spot,
  // since the dialog that leads to this destructor may still be using them.
  DestroyListedLater(selectionAgents_);
  DestroyListedLater(notificationAgents_);
  DestroyLater(sketchEditionAgent_);
  DestroyLater(panel_);
  CloseWidgetDialogLater(vidPanel_);
  // The widget is only forgotten here; closing its dialog just above is what ends it.
  widget_ = nullptr;
  EndHandles();
  // The command holds a reference on each highlight path that is set, and gives it back here; a
  // path that was never made or was already removed is null.
  for (QARPathElement* highlight : {endLimitHighlight_, startLimitHighlight_, directionHighlight_})
    if (highlight) highlight->Release();
}

// The one place where feature_ and prism_ change, which keeps them in step with the profile
// reading, the panel and the handles. A null feature detaches the command: the model callbacks
// stop while the old feature is still set, and the null prism then reaches every holder.
void QARPrtModifyPrismCom::SetPrism(QARISpecObject_var feature) {
  if (!feature) ManageModelCB(0);
  feature_ = feature;
  prism_ = QARIPrism_var(feature_);
  // Before the handles and any callback of this command: the reading is dropped before they run.
  profileReading_.SetPrism(prism_);
  if (panel_) panel_->SetPrism(prism_);
  SetHandlesPrism();
}

// Passes the masks on in the fixed order profile, second item, first limit, second limit, thin.
// The edit command reaches this with 1 as the thin mask.
void QARPrtModifyPrismCom::SetStyle(unsigned long profileMask, unsigned long item2Mask, unsigned long firstLimitMask,
                                    unsigned long secondLimitMask, unsigned long thinMask) {
  SetStyles(*styleManager_, {profileMask, item2Mask, firstLimitMask, secondLimitMask, thinMask});
}

// Null for a drafted-filleted prism and for the widget dialog, as neither has a classic panel.
QARDlgDialog* QARPrtModifyPrismCom::GiveMyPanel() { return panel_; }

const char* QARPrtModifyPrismCom::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyPrismCom", index, IndexBelowFirst::kOwnFile);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::BuildGraph() {
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  const char* nulName = pocketFlag_ ? "PocketNulState" : "PadNulState";
  // Without a feature there is nothing to define: the single state made here cancels the command,
  // and neither the remaining states nor Initialize are reached.
  if (!feature_) {
    states_[NulState] = BuildCancelledAtOnceGraph(nulName);
    return;
  }
  if (!embedded_) ManageSketchShowStatus(0, 0);
  // Has to run before the other states are added, because it also creates the initial state. It
  // fills the nul, profile, direction and end slots, the next four lines fill the rest, and
  // BuildStates then dereferences all eight.
  ChooseInitialState();
  states_[StartState] = AddPanelState("StartState");
  states_[EditSketchState] = AddPanelState("EditSketchState");
  states_[EditProfState] = AddDialogState("EditProfState");
  states_[PlaneStateIndex] = AddPanelState("PlaneState");
  BuildStates();
  BuildSharedTransitions();
  BuildStateTransitions();
  // Comes last because it reads what ChooseInitialState found, such as profileEmpty_, to decide
  // whether a first shape can be computed.
  Initialize();
}

// The first rule that holds opens the command: a surface profile without a line or plane direction
// asks for the direction, an empty profile for a profile, an up-to-element first limit of a new
// prism for its element; otherwise the command waits in its nul state.
void QARPrtModifyPrismCom::ChooseInitialState() {
  const QARIPrism_var& prism = prism_;
  // A missing prism reads as no profile, limit kind 0 and no direction element, so the profile and
  // limit rules below do not hold for it.
  QARIPrtProfile_var profile(prism ? prism->GetProfile() : QARISpecObject_var());
  const int firstKind = prism ? prism->GetLimitType(1) : 0;
  QARISpecObject_var directionElement = prism ? prism->GetDirectionElement() : QARISpecObject_var();
  // A direction element counts only when it is a boundary element or a surface feature; with
  // another kind of element, a non-planar profile is still treated as lacking its direction.
  const bool lineOrPlane = directionElement && (QARIMfBRep_var(directionElement) || QARIRSur_var(directionElement));
  QARIPrtPrism_var prtPrism(feature_);

  const char* nulName = pocketFlag_ ? "PocketNulState" : "PadNulState";
  // Makes the chosen state the initial one and the nul state an ordinary one. The graph gets one
  // initial state in each branch, so a new rule should go through this helper too.
  auto make = [&](StateIndex index, const char* name) {
    states_[index] = GetInitialPanelState(name);
    states_[NulState] = AddPanelState(nulName);
  };
  // The order of the rules matters. A new pad with an empty planar profile and an up-to-plane
  // first limit opens in ProfState: the second rule holds, so the third is not tried and the limit
  // is not marked as required here.
  if (prtPrism && prtPrism->IsNonPlanarProfile() && !lineOrPlane) {
    directionMissing_ = 1;
    make(DirState, "DirState");
  } else if (profile && profile->GetElementCount() == 0) {
    profileEmpty_ = 1;
    make(ProfState, "ProfState");
  } else if ((firstKind == PrtLimitUpToPlane || firstKind == PrtLimitUpToSurface) && GetMode() == 1) {
    // Marks limit 1 as still waiting for its element; Initialize then skips the first shape
    // computation.
    FlagsOf(1).required = 1;
    make(EndState, "EndState");
  } else {
    states_[NulState] = GetInitialPanelState(nulName);
  }
  // Adds the states that no rule has opened. If the command opens in DirState, that slot is
  // already filled and only ProfState and EndState are made; if it opens in nul, all three are.
  // Without the test the initial state would be replaced by a second one.
  for (auto [index, name] : {std::pair{ProfState, "ProfState"}, {DirState, "DirState"}, {EndState, "EndState"}})
    if (!states_[index]) states_[index] = AddPanelState(name);
}

// Gives each state the agents it listens to. A transition can fire only from a state that holds
// its agent, so these lists have to agree with the source states named in the two transition
// builders.
void QARPrtModifyPrismCom::BuildStates() {
  QARDialogAgent* const sketchCreate = GetSketchCreationAgent();
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  auto n = [this](NotificationAgent agent) -> QARDialogAgent* { return notificationAgents_[agent]; };
  auto s = [this](SelectionAgent agent) -> QARDialogAgent* { return selectionAgents_[agent]; };

  // The nul state holds no selection agent: it waits for the panel to ask for a field, or for the
  // request to create a sketch.
  add(NulState, {n(AxisSel), n(AxisNoNormal), n(EndPlane), n(EndSurf), n(EndSel), n(StartPlane), n(StartSurf),
                 n(StartSel), n(ProfSel), n(SketchEdit), n(ProfEdit), sketchCreate});
  add(ProfState, {s(Prof)});
  // A drafted-filleted prism takes sketches, but no other planar profile.
  if (!draftedFilleted_) add(ProfState, {s(ProfPlanar)});
  add(ProfState, {n(AxisSel), n(AxisNoNormal), n(EndPlane), n(EndSurf), n(EndSel), n(StartPlane), n(StartSurf),
                  n(StartSel), n(ProfEdit), sketchCreate, s(Skin), s(RSur), s(Surf)});
  // Leaves out AxisSel, which would ask for the state already open, and adds AxisRev and
  // AxisNormal, which settle the direction without a pick.
  add(DirState,
      {s(Line), s(LineSpec), s(Plane), n(AxisRev), n(AxisNormal), n(EndPlane), n(EndSurf), n(EndSel), n(StartPlane),
       n(StartSurf), n(StartSel), n(ProfSel), n(SketchEdit), n(ProfEdit), sketchCreate, s(PlaneSpec)});
  // Adds EndDim, EndLast and EndNext, the limit kinds that need no element, and leaves out EndSel,
  // which leads into this state. StartState mirrors this with the Start agents.
  add(EndState, {s(Skin), s(RSur), s(Surf), s(Plane), s(PlaneSpec), n(AxisSel), n(AxisNoNormal), n(EndDim), n(EndLast),
                 n(EndNext), n(EndPlane), n(EndSurf), n(StartPlane), n(StartSurf), n(StartSel), n(ProfSel),
                 n(SketchEdit), n(ProfEdit), sketchCreate});
  add(StartState, {s(Skin), s(RSur), s(Surf), s(Plane), s(PlaneSpec), n(AxisSel), n(AxisNoNormal), n(EndPlane),
                   n(EndSurf), n(EndSel), n(StartDim), n(StartLast), n(StartNext), n(StartPlane), n(StartSurf),
                   n(ProfSel), n(SketchEdit), n(ProfEdit), sketchCreate});
  // While the sketch is being edited the command listens to nothing but the end of that edition.
  add(EditSketchState, {sketchEditionAgent_});
  add(PlaneStateIndex, {GetPlaneAgent(), n(AxisSel), n(AxisNoNormal), n(EndPlane), n(EndSurf), n(EndSel), n(StartPlane),
                        n(StartSurf), n(StartSel), n(ProfSel), n(ProfEdit)});

  using Method = bool (QARPrtModifyPrismCom::*)(void*);
  // The rows follow the order of the state enumeration, since the loop below pairs row i with
  // state i. The nul and plane states need no work on entry, so they get AlwaysTrue.
  const std::pair<Method, Method> enterLeave[kStates] = {
      {&QARPrtModifyPrismCom::AlwaysTrue, &QARPrtModifyPrismCom::ActOutNul},
      {&QARPrtModifyPrismCom::ActInProf, &QARPrtModifyPrismCom::ActOutProf},
      {&QARPrtModifyPrismCom::ActInDir, &QARPrtModifyPrismCom::ActOutDir},
      {&QARPrtModifyPrismCom::ActInEnd, &QARPrtModifyPrismCom::ActOutEnd},
      {&QARPrtModifyPrismCom::ActInStart, &QARPrtModifyPrismCom::ActOutStart},
      {&QARPrtModifyPrismCom::ActInEditSketch, &QARPrtModifyPrismCom::ActOutEditSketch},
      {&QARPrtModifyPrismCom::ActInEditProf, &QARPrtModifyPrismCom::ActOutEditProf},
      {&QARPrtModifyPrismCom::AlwaysTrue, &QARPrtModifyPrismCom::ActOutPlane}};
  for (int i = 0; i < kStates; ++i) {
    states_[i]->SetEnterAction(Action(enterLeave[i].first));
    states_[i]->SetLeaveAction(Action(enterLeave[i].second));
  }
}

// Transitions shared by several states are built once and given their further source states.
void QARPrtModifyPrismCom::BuildSharedTransitions() {
  // One row describes a transition that can start from several states: its target, the agent whose
  // output triggers it, and whether it also runs ActEditSketch.
  struct Shared {
    StateIndex to;
    QARDialogAgent* agent;
    std::initializer_list<StateIndex> from;  // besides the nul state
    bool editSketch;
  };
  // No row lists its own target as a source: EndPlane, for instance, leads to EndState from nul,
  // profile, direction, start and plane, while its effect inside EndState is set up with the limit
  // transitions.
  const Shared shared[] = {
      {DirState, notificationAgents_[AxisSel], {ProfState, EndState, StartState, PlaneStateIndex}, false},
      {DirState, notificationAgents_[AxisNoNormal], {ProfState, EndState, StartState, PlaneStateIndex}, false},
      {EndState, notificationAgents_[EndPlane], {ProfState, DirState, StartState, PlaneStateIndex}, false},
      {EndState, notificationAgents_[EndSurf], {ProfState, DirState, StartState, PlaneStateIndex}, false},
      {EndState, notificationAgents_[EndSel], {ProfState, DirState, StartState, PlaneStateIndex}, false},
      {StartState, notificationAgents_[StartPlane], {ProfState, DirState, EndState, PlaneStateIndex}, false},
      {StartState, notificationAgents_[StartSurf], {ProfState, DirState, EndState, PlaneStateIndex}, false},
      {StartState, notificationAgents_[StartSel], {ProfState, DirState, EndState, PlaneStateIndex}, false},
      {ProfState, notificationAgents_[ProfSel], {DirState, EndState, StartState, PlaneStateIndex}, false},
      {EditSketchState, notificationAgents_[SketchEdit], {DirState, EndState, StartState}, true},
      {EditProfState,
       notificationAgents_[ProfEdit],
       {ProfState, DirState, EndState, StartState, PlaneStateIndex},
       false},
      {PlaneStateIndex, GetSketchCreationAgent(), {ProfState, DirState, EndState, StartState}, false},
  };
  for (const Shared& t : shared) {
    // The nul state is the source of every shared transition, and the others are added to the same
    // object. The AxisSel row thus gives one transition with five sources: nul, profile, end,
    // start and plane.
    QARDialogTransition* transition =
        AddTransition(states_[NulState], states_[t.to], IsOutputSetCondition(t.agent),
                      t.editSketch ? Action(&QARPrtModifyPrismCom::ActEditSketch) : nullptr);
    for (StateIndex from : t.from) transition->AddInitialState(states_[from]);
  }
}

void QARPrtModifyPrismCom::BuildStateTransitions() {
  QARDialogState* const nul = states_[NulState];
  auto output = [this](SelectionAgent agent) { return IsOutputSetCondition(selectionAgents_[agent]); };
  auto notified = [this](NotificationAgent agent) { return IsOutputSetCondition(notificationAgents_[agent]); };
  auto act = [this](bool (QARPrtModifyPrismCom::*method)(void*), void* data = nullptr) {
    // The cast turns a method of this class into the base pointer type that Action stores; data
    // travels with it as the method's argument.
    return Action(static_cast<QARActionMethod>(method), nullptr, nullptr, data);
  };

  QARDialogState* const prof = states_[ProfState];
  // A sketch, a kept sketch and a planar result all end in ActSelProf, which has to find out for
  // itself which agent was valued.
  AddTransition(prof, nul, Condition(&QARPrtModifyPrismCom::CondSketch), act(&QARPrtModifyPrismCom::ActSelProf));
  AddTransition(prof, nul, Condition(&QARPrtModifySketchBasedFeatureCmd::CondKeepSketch),
                act(&QARPrtModifyPrismCom::ActSelProf));
  AddTransition(prof, nul, Condition(&QARPrtModifyPrismCom::CondPlanar), act(&QARPrtModifyPrismCom::ActSelProf));
  AddTransition(prof, nul, output(RSur), act(&QARPrtModifyPrismCom::ActSelProfRSur));
  // A skin or a bare surface becomes a profile only if CondNonPlanarProfile agrees; a surface
  // feature, one line up, needs no such check.
  AddTransition(prof, nul, AndCondition(output(Skin), Condition(&QARPrtModifyPrismCom::CondNonPlanarProfile)),
                act(&QARPrtModifyPrismCom::ActSelProfSkin));
  AddTransition(prof, nul, AndCondition(output(Surf), Condition(&QARPrtModifyPrismCom::CondNonPlanarProfile)),
                act(&QARPrtModifyPrismCom::ActSelProfSurf));

  QARDialogState* const dir = states_[DirState];
  // The four kinds of direction pick share one action, so ActSelDir works from whichever agent has
  // an output.
  for (SelectionAgent agent : {Line, LineSpec, Plane, PlaneSpec})
    AddTransition(dir, nul, output(agent), act(&QARPrtModifyPrismCom::ActSelDir));
  // Reversing the direction or taking the profile's normal involves no picked element, so these
  // only lead back to nul and have no action of their own.
  AddTransition(dir, nul, notified(AxisRev));
  AddTransition(dir, nul, notified(AxisNormal));

  auto pick = [this](SelectionAgent agent, bool (QARPrtModifyPrismCom::*method)(void*)) {
    return LimitPick{selectionAgents_[agent], static_cast<QARActionMethod>(method)};
  };
  // The same five picks serve both limits; the limit number passed with them tells the two states
  // apart.
  const auto picks = {pick(RSur, &QARPrtModifyPrismCom::ActSelRSur), pick(Skin, &QARPrtModifyPrismCom::ActSelSkin),
                      pick(Surf, &QARPrtModifyPrismCom::ActSelSurf), pick(Plane, &QARPrtModifyPrismCom::ActSelPlane),
                      pick(PlaneSpec, &QARPrtModifyPrismCom::ActSelPlane)};
  auto n = [this](NotificationAgent agent) { return notificationAgents_[agent]; };
  // Limit 1 is the end and limit 2 the start, the same numbers that GetLimitType takes. The enter
  // action goes along with the notifications because it sets the shared agents for the limit's
  // current kind.
  AddLimitStateTransitions(states_[EndState], nul, 1, picks,
                           {n(EndDim), n(EndLast), n(EndNext), n(EndPlane), n(EndSurf)},
                           static_cast<QARActionMethod>(&QARPrtModifyPrismCom::ActInEnd));
  AddLimitStateTransitions(states_[StartState], nul, 2, picks,
                           {n(StartDim), n(StartLast), n(StartNext), n(StartPlane), n(StartSurf)},
                           static_cast<QARActionMethod>(&QARPrtModifyPrismCom::ActInStart));

  QARDialogState* const sketch = states_[EditSketchState];
  // If the feature was dropped while its sketch was being edited, the command goes to its cancel
  // state instead of returning to a nul state that has no prism to work on.
  AddTransition(sketch, GetCancelState(), Condition(&QARPrtModifyPrismCom::CondCancel));
  AddTransition(sketch, nul, IsOutputSetCondition(sketchEditionAgent_));
  // Picking a plane creates the sketch and goes straight on to its edition; the command reaches
  // nul only when that edition ends.
  AddTransition(states_[PlaneStateIndex], sketch, IsOutputSetCondition(GetPlaneAgent()),
                act(static_cast<bool (QARPrtModifyPrismCom::*)(void*)>(&QARPrtModifyPrismCom::ActCreateSketch)));
  // The profile edition ends when its own request comes back: the panel sends "ProfEdit" again.
  QARDialogState* const editProf = states_[EditProfState];
  // This state gets its only agent here and not in BuildStates.
  editProf->AddDialogAgent(notificationAgents_[ProfEdit]);
  AddTransition(editProf, nul, notified(ProfEdit));
}

// ---------------------------------------------------------------------------------------------
// Enter and leave actions
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::ReinitNotificationAgents(std::initializer_list<NotificationAgent> agents) {
  // Clears the agents' outputs. The transitions test whether an output is set, so a request left
  // standing would fire again as soon as a state holding that agent is entered.
  for (NotificationAgent agent : agents) notificationAgents_[agent]->InitializeAcquisition();
}

// Marks a field as the one waiting for a pick, in either kind of panel. The callers use 1 for the
// first limit, 2 for the second, 3 for the profile and 4 for the direction.
void QARPrtModifyPrismCom::SetSelectLook(int field, int on) {
  if (panel_) panel_->SetSelectLook(field, on);
  ManageWidgetFocus(field, on);
}

bool QARPrtModifyPrismCom::ActOutNul(void*) {
  // This list matches the notification agents that BuildStates gives the nul state, as the other
  // leave actions follow the lists of their states. An agent added to a state belongs in both
  // places.
  ReinitNotificationAgents({AxisSel, AxisNoNormal, EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel, ProfSel,
                            SketchEdit, ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  ManageWidgetFocus(3, 0);
  return true;
}

bool QARPrtModifyPrismCom::ActInProf(void*) {
  // The limit states arm these three agents by limit kind, so the profile state sets their
  // behavior again instead of relying on what the last limit left.
  for (SelectionAgent agent : {RSur, Skin, Surf}) selectionAgents_[agent]->SetBehavior(1);
  // An earlier answer to keep the sketch has to go, or the CondKeepSketch transition could lead
  // out of the state before a new pick.
  ResetKeepSketch();
  SetSelectLook(3, 1);
  if (panel_) {
    int code = 1;
    panel_->AdaptThinProperty(code);
  }
  return true;
}

bool QARPrtModifyPrismCom::ActOutProf(void*) {
  ReinitNotificationAgents(
      {AxisSel, AxisNoNormal, EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel, ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetSelectLook(3, 0);
  return true;
}

bool QARPrtModifyPrismCom::ActInDir(void*) {
  // An up-to-surface limit leaves the plane feature agent refusing picks: a planar face is a direction here.
  selectionAgents_[PlaneSpec]->SetBehavior(QARAgentBhvTakesPicks);
  SetSelectLook(4, 1);
  return true;
}

bool QARPrtModifyPrismCom::ActOutDir(void*) {
  // Also clears AxisSel and AxisNoNormal, the two requests that lead into this state, although the
  // state itself does not hold them.
  ReinitNotificationAgents({AxisSel, AxisRev, AxisNormal, AxisNoNormal, EndPlane, EndSurf, EndSel, StartPlane,
                            StartSurf, StartSel, ProfSel, SketchEdit, ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetSelectLook(4, 0);
  return true;
}

// Hands the base the five agents a limit pick can use, so that both limit states are armed by the
// same rule and only the limit kind differs.
void QARPrtModifyPrismCom::ArmLimitAgents(int kind) {
  QARPrtModifySketchBasedFeatureCmd::ArmLimitAgents(kind, {GetAgent(RSur), GetAgent(Skin), GetAgent(Surf)},
                                                    GetAgent(Plane), GetAgent(PlaneSpec));
}

bool QARPrtModifyPrismCom::ActInEnd(void*) {
  const QARIPrism_var& prism = prism_;
  // The kind is read anew on each entry because both limit states share the agents. With an
  // up-to-plane first limit and an up-to-surface second one, going from end to start has to change
  // what they accept.
  if (prism) ArmLimitAgents(prism->GetLimitType(1));
  SetSelectLook(1, 1);
  return true;
}

bool QARPrtModifyPrismCom::ActOutEnd(void*) {
  ReinitNotificationAgents({AxisSel, AxisNoNormal, EndDim, EndLast, EndNext, EndPlane, EndSurf, StartPlane, StartSurf,
                            StartSel, ProfSel, SketchEdit, ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetSelectLook(1, 0);
  return true;
}

bool QARPrtModifyPrismCom::ActInStart(void*) {
  const QARIPrism_var& prism = prism_;
  if (prism) ArmLimitAgents(prism->GetLimitType(2));
  SetSelectLook(2, 1);
  return true;
}

bool QARPrtModifyPrismCom::ActOutStart(void*) {
  // Takes in StartDim, StartLast and StartNext, which only this state holds, and leaves out
  // StartSel, which it does not hold.
  ReinitNotificationAgents({AxisSel, AxisNoNormal, EndPlane, EndSurf, EndSel, StartDim, StartLast, StartNext,
                            StartPlane, StartSurf, ProfSel, SketchEdit, ProfEdit});
  GetSketchCreationAgent()->InitializeAcquisition();
  SetSelectLook(2, 0);
  return true;
}

bool QARPrtModifyPrismCom::ActOutPlane(void*) {
  // The sketch creation agent is not cleared here, unlike in the other panel states, because this
  // state does not hold it.
  ReinitNotificationAgents(
      {AxisSel, AxisNoNormal, EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel, ProfSel, ProfEdit});
  return true;
}

bool QARPrtModifyPrismCom::ActInEditSketch(void*) {
  // The sketch edition takes over the picks, so this command's own agents and handles step back
  // until the state is left.
  DesactivateAgents();
  return true;
}

bool QARPrtModifyPrismCom::ActOutEditSketch(void*) {
  sketchEditionAgent_->InitializeAcquisition();
  // After a cancel there is no feature left, and agents woken up again would have nothing to act
  // on.
  if (feature_) ActivateAgents();
  return true;
}

bool QARPrtModifyPrismCom::ActEditSketch(void*) {
  // The request is used up by the transition itself, so coming back to nul does not start another
  // sketch edition.
  notificationAgents_[SketchEdit]->InitializeAcquisition();
  return true;
}

bool QARPrtModifyPrismCom::ActOutEditProf(void*) {
  EndProfileEdition(notificationAgents_[ProfEdit]);
  return true;
}

// True once SetPrism has been called with a null feature, as Cancel does.
bool QARPrtModifyPrismCom::CondCancel(void*) { return !feature_; }

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::Initialize() {
  // An error ends the preparation where it occurs and is flushed, but the command stays open. In
  // that case justInitialized_ is not set here, so the next Activate does the refresh it would
  // otherwise skip.
  try {
    InitializeWidgetPanel();
    // One counter runs over both limits, so two unresolved elements still give a single message.
    // It is set back to zero for the direction, which has an error of its own.
    int unresolved = 0;
    HighlightEndLimit(unresolved);
    HighlightStartLimit(unresolved);
    if (unresolved != 0) ManageError(new QARPrtLimitInputError(0x20005, "PrtLimitInp5", "QARPrtErrorMsg"));
    unresolved = 0;
    HighlightDirection(unresolved);
    if (unresolved != 0) ManageError(new QARPrtPrismInputError(0x20005, "PrtPrismInp5", "QARPrtErrorMsg"));

    const QARIPrism_var& prism = prism_;
    QARIPrtProfile_var profile(prism ? prism->GetProfile() : QARISpecObject_var());
    int unresolvedProfile = 0;
    ResolveProfile(profile, unresolvedProfile);
    // Cancel makes the matching call with false, so the two calls have to stay paired.
    HandEditionBuildOperators(feature_, true, false);
    if (!embedded_)
      if (QARIPrtPrism_var prtPrism{feature_}) prtPrism->PrepareEdition();
    UpdateProfile();
    if (panel_) panel_->Initialize();
    UpdatePanelButtons();
    UpdateDim();
    // A first shape makes sense only with a profile that has elements, no limit still waiting for
    // its element and no open question about keeping the sketch; otherwise it waits for the
    // missing input.
    if (!profileEmpty_ && !FlagsOf(1).required && !CondKeepSketch(nullptr)) UpdateShape(0, 1);
    if (panel_ && prism) panel_->SetProfile(prism->GetProfile());
    bool done = false;
    // Hides or shows the inputs for the edition and stores what Cancel later passes back. The flag
    // keeps a second run from overwriting the stored value of the planar element.
    if (!visibilityManaged_) done = SetVisibilityOfPlanarElement(1, &planarElementVisibility_);
    // The call stands to the left of the || so that it runs even when done is already true; the
    // other way round it would be skipped.
    done = SetVisibilityOfNonPlanarProfile(1, &nonPlanarProfileVisibility_) || done;
    if (done) visibilityManaged_ = 1;
    InitializeHandles();
    ManageModelCB(1);
    // Tells the Activate that follows that profile, panel, handles and shape are fresh, so it need
    // not compute them again.
    justInitialized_ = 1;
  } catch (QARError* error) {
    error->Flush();
  }
  if (prt_ui_modification) SetVisibilityOfInputs(1);
}

bool QARPrtModifyPrismCom::IsUpdateAllowed() { return GetUpdateCounter() > 0; }

// The preview needs every input: a limit without its element, a missing direction or an empty
// profile blocks it.
bool QARPrtModifyPrismCom::PREVIEWAllowed() { return !IsLimitElementMissing() && !directionMissing_ && !profileEmpty_; }

bool QARPrtModifyPrismCom::PreUpdateShapeCondition() { return PREVIEWAllowed() && IsUpdateAllowed(); }

void QARPrtModifyPrismCom::UpdatePanelButtons() {
  // These are the same three gaps that PREVIEWAllowed tests, so OK, Apply and preview become
  // available together, in both kinds of panel.
  const bool complete = !IsLimitElementMissing() && !directionMissing_ && !profileEmpty_;
  SetOKAndApplySensitivity(panel_, complete);
  ManagePREVIEWSensitivity(complete ? 1 : 0);
  UpdateWidgetPanelButtons(complete);
  // A non-planar profile has no single normal to follow, so the normal-to-profile choice is
  // disabled for it.
  if (panel_ && !draftedFilleted_)
    panel_->SetNormalToProfileSensitivity(profileReading_.IsNonPlanarProfile() ? QARDlgDisable : QARDlgEnable);
}

void QARPrtModifyPrismCom::ActivateAgents() {
  // Back to -1 however many deactivations came before: a single activation is enough to bring the
  // agents back.
  agentDeactivationCounter_ = -1;
  QARPrtModifySketchBasedFeatureCmd::ActivateAgents();
  RefreshAgents();
}

void QARPrtModifyPrismCom::DesactivateAgents() {
  // Only the first call after an activation does the work. The counter goes from -1 to 0 and the
  // agents are switched off; a second call, say when another command starts during a sketch
  // edition, takes it to 1 and returns.
  if (++agentDeactivationCounter_ != 0) return;
  QARPrtModifySketchBasedFeatureCmd::DesactivateAgents();
  HideHandles(1);
}

void QARPrtModifyPrismCom::ActivateCommand() {
  // The agents come first, so that they are ready when the panel command takes over.
  ActivateAgents();
  QARPrtPanelCmd::ActivateCommand();
}

QARStatusChangeRC QARPrtModifyPrismCom::Activate(QARCommand* cmd, QARNotification* notification) {
  try {
    if (!feature_ || !GetPart()) return QARPrtModifySketchBasedFeatureCmd::Activate(cmd, notification);
    // On return from another command the inputs may have changed, so profile, panel, handles and
    // shape are brought up to date. Right after Initialize this is skipped once.
    if (!justInitialized_) {
      UpdateProfile();
      if (panel_) panel_->Refresh();
      RefreshHandles();
      UpdateShape(1, 1);
    }
    justInitialized_ = 0;
    // A profile edition run over this command is over once the command is active again.
    const bool profileEdited = GetCurrentState() == states_[EditProfState];
    // Outputs from before the interruption no longer count; all agents start again empty, so no
    // old pick or request triggers a transition.
    for (QARFeatureImportAgent* agent : selectionAgents_) agent->InitializeAcquisition();
    GetPlaneAgent()->InitializeAcquisition();
    for (QARDialogAgent* agent : notificationAgents_) agent->InitializeAcquisition();
    GetSketchCreationAgent()->InitializeAcquisition();
    // Has to follow the loops above, which would wipe it out. Accepting ProfEdit makes the
    // transition from EditProfState to nul hold, which ends the profile edition without the panel
    // asking for it.
    if (profileEdited) notificationAgents_[ProfEdit]->Accept();
    if (widget_) widget_->SetSelectorIndicatorVisibility(1);
  } catch (QARError* error) {
    error->Flush();
  }
  // Stands outside the try block, so the agents are switched on again even if the refresh failed.
  ActivateAgents();
  return QARPrtModifySketchBasedFeatureCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyPrismCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  DesactivateAgents();
  const QARUnicodeString name = GetZVNCmdName();
  // The name of the command that takes over decides. "PRTSketch" hides the preview and is
  // remembered as a stacked sketch, "ZVNExtract" only hides the preview, and a name not listed
  // here does neither.
  const bool sketch = name == "ZVNSketchStacked" || name == "PRTSketch";
  if (sketch || name == "ZVNAssemble" || name == "ZVNExtract") HidePreviewVisu();
  if (sketch) sketchCommandStacked_ = 1;
  if (widget_) widget_->SetSelectorIndicatorVisibility(0);
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

bool QARPrtModifyPrismCom::OkAction(void* data) {
  if (QARIPrtPrism_var prtPrism{feature_}) {
    // The three editions are closed before the base confirms the command, so that the base works
    // on a feature whose edition has ended.
    prtPrism->EndProfileEdition();
    prtPrism->EndDirectionEdition();
    prtPrism->EndLimitsEdition();
  }
  if (!visibilityManaged_ && SetVisibilityOfNonPlanarProfile(0, nullptr)) nonPlanarProfileVisibility_ = 0;
  // The stored visibility is cleared once it has been dealt with; a later Cancel then passes 0 for
  // the planar element.
  if (SetVisibilityOfPlanarElement(0, nullptr)) planarElementVisibility_ = 0;
  // While the command is stacked, the base's OK is not run and the action simply reports success.
  // The widget's preferences are saved in both cases.
  const bool result = GetStackedStatus() ? true : QARPrtModifySketchBasedFeatureCmd::OkAction(data);
  if (widget_) widget_->SaveVidPreferences();
  return result;
}

bool QARPrtModifyPrismCom::ApplyAction(void* data) {
  QARPrtModifySketchBasedFeatureCmd::ApplyAction(data);
  // The base's Apply may have changed the feature, so the agents, the shape and the highlights are
  // all renewed from it. The counts of unresolved elements are not reported here, as Initialize
  // does that.
  RefreshAgents();
  UpdateShape(1, 0);
  int count = 0;
  HighlightDirection(count);
  HighlightEndLimit(count);
  HighlightStartLimit(count);
  return true;
}

bool QARPrtModifyPrismCom::UpdateOKAction(void* data) {
  const bool result = QARPrtModifySketchBasedFeatureCmd::UpdateOKAction(data);
  // The direction and limiting elements were highlighted for the panel only.
  for (QARPathElement** highlight : {&endLimitHighlight_, &startLimitHighlight_, &directionHighlight_})
    RemoveHighlight(*highlight);
  // The sketcher starts last, after the base has finished its update and the highlights are gone;
  // the result returned is the one the base gave before that.
  if (GetRunSketcherRequest())
    if (const QARIPrism_var& prism = prism_) RunSketcher(prism->GetSketch(), feature_);
  return result;
}

QARStatusChangeRC QARPrtModifyPrismCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // A command that was already cancelled, or never had a feature, has nothing to restore and
  // leaves it all to the base.
  if (!feature_) return QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  try {
    // Passes back the visibilities that Initialize stored. This and the steps after it need
    // feature_, which is why it is emptied only near the end.
    SetVisibilityOfPlanarElement(planarElementVisibility_, nullptr);
    SetVisibilityOfNonPlanarProfile(nonPlanarProfileVisibility_, nullptr);
    EmptyISO();
    if (QARIUpdateError_var updateError{feature_}) updateError->ResetUpdateError();
    for (QARPathElement** highlight : {&endLimitHighlight_, &startLimitHighlight_, &directionHighlight_})
      RemoveHighlight(*highlight);
    HideHandles(0);
    // The agents are switched off only when a calling command is given; a null cmd leaves them as
    // they are.
    if (cmd) DesactivateAgents();
  } catch (QARError* error) {
    error->Flush();
  }
  // The base cancels while the feature is still set. Emptying it first would leave the base and
  // the build operator call below without the feature to work on.
  const QARStatusChangeRC result = QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  HandEditionBuildOperators(feature_, false, false);
  if (prt_ui_modification) SetVisibilityOfInputs(0);
  // From here on the feature is gone: CondCancel holds, a second Cancel takes the short way at the
  // top and Activate no longer refreshes anything.
  SetPrism(QARISpecObject_var());
  EndLimitHandles();
  return result;
}

QARFeatureImportAgent* QARPrtModifyPrismCom::FirstValued(std::initializer_list<SelectionAgent> agents) const {
  // The order of the list is the order of preference: with {Plane, PlaneSpec} and both valued,
  // Plane is returned. The result is null when none has an output, so callers have to test it.
  for (SelectionAgent agent : agents)
    if (selectionAgents_[agent]->IsOutputSet()) return selectionAgents_[agent];
  return nullptr;
}

void QARPrtModifyPrismCom::Journal(void (QARIPrtPrismAuto::*entry)()) {
  // Every entry is written on the journal's active item: while there is none, the feature's
  // journal extension is not made for nothing.
  if (!ActiveJournalItem()) return;
  // Calls the journal method that entry points to; a feature without the journal extension writes
  // nothing.
  if (QARIPrtPrismAuto_var journal{feature_}) (journal.get()->*entry)();
}

void QARPrtModifyPrismCom::SetWorkingPath(QARPathElement* path) {
  QARMMUIStateCommand::SetWorkingPath(path);
  // Gives nine of the ten selection agents the new path as well, so that their picks are read in
  // the same context as the command's; PlaneCopy is not in the list and keeps its own.
  for (SelectionAgent agent : {Plane, PlaneSpec, RSur, Skin, Surf, Line, LineSpec, Prof, ProfPlanar})
    selectionAgents_[agent]->SetActiveObjectPath(path);
}
