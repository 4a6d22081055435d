// The hole definition command: its construction, its state graph and its start-up reading of the
// hole.
#include "hole/QARPrtModifyHoleCom.h"

#include <memory>
#include <vector>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "hole/HoleValueChecks.h"
#include "hole/QARPrtHoleAxisAgent.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtHoleOriginAgent.h"
#include "hole/QARPrtHolePanelVid.h"
#include "hole/QARPrtHolePreviewAgent.h"
#include "hole/QARPrtHoleThreadDebugAgent.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "hole/QARPrtStyleHoleManager.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/settings.h"

// Builds the definition command's agents, joins them into a dialog state graph and reads the hole
// once at start-up. Requests arrive as notifications, each taken by an agent; a transition then
// tests that agent's output, runs the action that writes to the hole, and usually makes the agent
// ready for the next request. The graph rests in "ModifState" and goes to a selection state while
// a direction, a plane, a surface or a thread bottom is being picked. The hole has to be set
// before BuildGraph runs, because without one the graph is cancelled at once. The hole's depth is
// also followed by a callback, so that a thread tied to it stays in step.
QAR_IMPLEMENT_CLASS(QARPrtModifyHoleCom, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// The first relation driving parameter that takes input among its inputs, or null.
QARIQvoRelation_var RelationTaking(const QARIQvoParm_var& parameter, const QARIQvoParm_var& input) {
  // With no input to look for there is nothing to match, and a null entry among a relation's
  // inputs would otherwise compare equal to it.
  if (!input) return {};
  // The list returned is owned here and freed on every way out. It can be null, so the loop
  // condition tests it before asking for its size; both lists count from 1.
  const std::unique_ptr<QARListValQARBaseUnknown_var> relations(parameter->ListRelations(kQARRelationsDrivingIt));
  for (int i = 1; relations && i <= relations->Size(); ++i) {
    QARIQvoRelation_var relation((*relations)[i]);
    if (!relation) continue;
    const QARListValQARIQvoParm_var inputs = relation->GetInputParameters();
    for (int j = 1; j <= inputs.Size(); ++j)
      if (inputs[j].get() == input.get()) return relation;
  }
  return {};
}

// Ties an agent's name to the notification that sets its output. MakeAgents builds
// notificationAgents_[i] from entry i, so a row added or moved without the same change to the
// enumeration makes a request reach the wrong transition.
struct NotificationAgentSpec {
  const char* name;
  const char* notification;
};
// In the order of the command's NotificationAgent.
constexpr NotificationAgentSpec kNotificationAgentSpecs[] = {
    {"NoNormalAgent", "QARPrtAxisNoNormalNotification"},
    {"NormalAgent", "QARPrtAxisNormalNotification"},
    {"BlindAgent", "QARPrtEndDimNotification"},
    {"UpToNextAgent", "QARPrtEndNextNotification"},
    {"UpToLastAgent", "QARPrtEndLastNotification"},
    {"UpToPlaneAgent", "QARPrtEndSurfNotification"},
    {"UpToSurfaceAgent", "QARPrtEndSkinNotification"},
    {"PreviewAgent", "QARPrtPreviewNotification"},
    {"RunSketchAgent", "QARPrtRunSketcherNotification"},
    {"GdimTypeAgent", "QARPrtGdimTypeNotification"},
    {"KVDMainDiamAgent", "QARPrtKVDMainDiamNotification"},
    {"KVDCBDiamAgent", "QARPrtKVDCBDiamNotification"},
    {"KVDCDDiamAgent", "QARPrtKVDCDDiamNotification"},
    {"HoleAgent", "QARPrtVisualizationNotification"},
    {"BottomLimitAgent", "QARPrtThdHoleBottomLimitNotification"},
    {"RefreshVisuAgent", "QARPrtEditValuesNotification"},
};
// MakeAgents names selectionAgents_[i] from entry i, so these stay in the order of the
// SelectionAgent values.
constexpr const char* kSelectionAgentNames[] = {"Direction", "DirectionSpec", "Plane",
                                                "Rsur",      "Skin",          "BottomLimitAgent"};

// The transitions keep the addresses of these integers and the actions read them when a transition
// fires, long after the graph was built. They therefore need static storage; a local variable in
// the builder would be gone by then.
int kindData[] = {0, 5, 2};
int enableData = 8;
int disableData = 16;

}  // namespace

// The callbacks given to values_ look up hole_ at each call, so they can be set before the command
// has a hole. A slot number is read as a HoleValue, a refusal goes to ManageError, and the preview
// callback sends the command the notification that its own Preview agent accepts.
QARPrtModifyHoleCom::QARPrtModifyHoleCom(int createFlag, QARCommandMode mode, const QARPathElement*,
                                         const QARPathElement*, QARString context, int)
    : QARPrtModifySketchBasedFeatureCmd("QARPrtPanelStateCmd", createFlag, mode, nullptr, nullptr, "HoleHeader"),
      values_(HoleValueWatch::kHoleValues,
              {[this](int slot) { return RefuseHoleValue(hole_.get(), static_cast<HoleValue>(slot)); },
               [this](QARError* refusal) { ManageError(refusal); },
               [this](int) { SendToSelf(new QARPrtPreviewNotification()); },
               {},
               {}}),
      createFlag_(createFlag) {
  MakeAgents();
  if (context == "HoleSheetMetal") SetCommandContextAlias(5);
  // The context string doubles as the classic panel's name. "HoleSheetMetal" only selects the
  // command context and opens "HoleSettings", whereas "Functional" would open a panel of that
  // name.
  const bool defaultName = context.IsNull() || context == "" || context == "HoleSheetMetal";
  // Only one of the two panels is made here, which is why the code below tests panel_ before using
  // it.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtHolePanelVid>(this);
  } else {
    panel_ = new QARPrtModifyHolePanel(defaultName ? QARString("HoleSettings") : context);
  }
  // The panel's notifications reach this command up the command tree.
  if (panel_) {
    panel_->SetFatherCommand(this);
    panel_->SetFather(this);
  }
  styleManager_ = new QARPrtStyleHoleManager;
  styleManager_->ResetStyles();
  bottomHandle_ = new QARPrtHoleBottomAgent(this);
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
}

void QARPrtModifyHoleCom::MakeAgents() {
  for (int i = 0; i < kSelectionAgents; ++i) selectionAgents_[i] = new QARFeatureImportAgent(kSelectionAgentNames[i]);
  const std::pair<SelectionAgent, std::vector<const char*>> types[] = {
      {Direction, {"QARLine", "QARPlane"}}, {DirectionSpec, {"QARIMfLine", "QARIMfPlane"}},
      {Plane, {"QARPlane", "QARIMfPlane"}}, {Rsur, {"QARIRSur"}},
      {Skin, {"QARIMfBiDimResult"}},
  };
  for (const auto& [agent, names] : types) {
    for (const char* name : names) Selector(agent)->AddElementType(name);
    Selector(agent)->SetBehavior(0x800820);
    Selector(agent)->SetRepeatMode(1);
  }
  // This selector is set up apart from the other five: its element types are ordered,
  // FilterBottomLimit screens the candidates, and it is registered as a CSO client.
  QARFeatureImportAgent* bottom = Selector(BottomLimitSelection);
  for (const char* name : {"QARPlane", "QARIMfPlane", "QARIRSur"}) bottom->AddOrderedElementType(name);
  bottom->SetBehavior(0x800844);
  bottom->SetFilter(Filter(static_cast<QARFilterMethod>(&QARPrtModifyHoleCom::FilterBottomLimit)));
  AddCSOClient(bottom);
  for (int i = 0; i < kNotificationAgents; ++i) {
    notificationAgents_[i] = new QARDialogAgent(kNotificationAgentSpecs[i].name, 0x20, QARCommandModeUndefined);
    notificationAgents_[i]->SetRepeatMode(1);
    notificationAgents_[i]->AcceptOnNotify(nullptr, kNotificationAgentSpecs[i].notification);
  }
  // The panel's parameter changes ask for a preview too.
  Agent(Preview)->AcceptOnNotify(nullptr, "QARPrtUpdateParmNotification");
  previewAgent_ = new QARPrtHolePreviewAgent;
  previewAgent_->SetFather(this);
  journalAgent_ = new QARPrtHoleJournalAgent;
  journalAgent_->SetFather(this);
  axisArrow_ = new QARPrtHoleAxisAgent;
  axisArrow_->SetFather(this);
  originHandle_ = new QARPrtHoleOriginAgent(this);
  editSketchAgent_ = new QAREditAgent("EditSketchAgent");
  // The switch is read once, at construction: turned on later, it adds no agent to a running
  // command. Later uses test the pointer instead of the switch.
  if (thread_debug != 0) {
    threadDebugAgent_ = new QARPrtHoleThreadDebugAgent;
    threadDebugAgent_->SetFather(this);
  }
}

QARPrtModifyHoleCom::~QARPrtModifyHoleCom() {
  ReleaseAnnotationCommand();
  // The agents are destroyed with a delay and so outlive this destructor. They are given a null
  // hole first, so that none of them goes on following the hole in the meantime.
  HandHoleToAgents(nullptr);
  DestroyListedLater(notificationAgents_);
  DestroyListedLater(selectionAgents_);
  DestroyLater(editSketchAgent_);
  for (QARCommand* object : std::initializer_list<QARCommand*>{bottomHandle_, axisArrow_, previewAgent_, originHandle_,
                                                               journalAgent_, panel_})
    if (object) object->RequestDelayedDestruction();
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
  CleanHSOLimitObject();
  RemoveHighlight(directionHighlight_);
  // Hidden and parted from its hole before the delayed destruction, for the same reason as the
  // other agents.
  if (threadDebugAgent_) {
    threadDebugAgent_->SetVisibility(0);
    threadDebugAgent_->SetHole(nullptr);
    threadDebugAgent_->RequestDelayedDestruction();
    threadDebugAgent_ = nullptr;
  }
}

void QARPrtModifyHoleCom::SetContext(const int& code) {
  contextCode_ = code;
  SetCommandContext(code);
  if (code == 5) SetStyle(2, 0, 25, 25, 1);
}

void QARPrtModifyHoleCom::SetStyle(unsigned int item1, unsigned int item2, unsigned int item3, unsigned int item4,
                                   unsigned int item5) {
  if (styleManager_) SetStyles(*styleManager_, {item1, item2, item3, item4, item5});
}

QARISpecObject_var QARPrtModifyHoleCom::GiveMyFeature() {
  QARISpecObject_var hole(hole_.get());
  // In context 5 the command speaks for the functional hole that owns this one. A hole whose
  // father is of another kind answers for itself, and without a hole the result is null.
  if (contextCode_ == 5 && hole)
    if (QARISpecObject_var father = hole->GetFather(); QARIPrtFunctionalHole_var(father)) return father;
  return hole;
}

QARDlgDialog* QARPrtModifyHoleCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyHoleCom::GiveMyVidPanel() { return vidPanel_; }

const char* QARPrtModifyHoleCom::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyHoleCom", index, IndexBelowFirst::kOwnFile);
}

bool QARPrtModifyHoleCom::ShouldShowSupport() {
  // The answer depends on the command now running, not on a particular hole. The cast gives null
  // both when no command is current and when the current one is of another class, and both cases
  // answer false.
  auto* current = dynamic_cast<QARPrtModifyHoleCom*>(QARPrtModifyCmd::GetCurrent());
  return current && current->createFlag_ == 0;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::BuildGraph() {
  // A hole without a positioning sketch is dropped here and then treated exactly like a missing
  // one.
  if (hole_ && !QARIPrtHole_var(hole_.get())->GetPositioningSketch()) hole_ = QARINewHole_var();
  if (!hole_) {
    // The base class still builds its part of the graph, so "ModifState" has to exist even when
    // there is nothing to edit. This path returns before graphBuilt_ is set and before anything
    // reads the hole.
    states_[ModifState] = BuildCancelledAtOnceGraph("ModifState");
    QARPrtModifySketchBasedFeatureCmd::BuildGraph();
    return;
  }
  states_[ModifState] = GetInitialPanelState("ModifState");
  constexpr const char* names[] = {"ModifState",   "DirState",       "PlaneState",
                                   "SurfaceState", "BottomLimState", "EditState"};
  // The names are indexed by state. The loop starts after "ModifState", which was taken from the
  // base class's initial panel state instead of being added.
  for (int state = DirState; state < kStates; ++state) states_[state] = AddPanelState(names[state]);
  InitializeSketchCommand();
  BuildStates();
  BuildTransitions();
  graphBuilt_ = 1;
  // Each change of the limit's length calls UpdateDepthParm. The callback is set whatever the
  // thread's bottom type, because that type can change while the command runs and is tested at
  // each call.
  if (QARIHoleLimit_var limit{hole_->GetLimit()})
    depthCallback_.Add(0, limit->GetLength().get(), nullptr, [this] { UpdateDepthParm(); });
  Initialize();
  InitializePanelVid();
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  // This comes after the graph is complete and only warns: the command stays open so that the
  // values can be corrected.
  if (createFlag_ == 0 && FAILED(CheckHoleCounterValues(hole_.get())))
    ManageWarningOK("QARPrtModifyHoleCom", "InvalidCDHoleMessage");
}

// An agent takes input in a state only if it is added to that state, so a transition in
// TransitionBuilder needs its agent listed here for the state it leaves. The direction, plane and
// surface states leave out the request that leads to themselves: "DirState" has no NoNormal,
// "PlaneState" no UpToPlane and "SurfaceState" no UpToSurface.
void QARPrtModifyHoleCom::BuildStates() {
  auto n = [this](NotificationAgent agent) -> QARDialogAgent* { return Agent(agent); };
  auto s = [this](SelectionAgent agent) -> QARDialogAgent* { return Selector(agent); };
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  QARDialogAgent* const bottom = bottomHandle_;
  QARDialogAgent* const axis = axisArrow_;
  // The preview, the origin handle and the journal agent take part in this state alone; the
  // selection states keep just the bottom and axis manipulators.
  add(ModifState, {n(HoleType),           n(NoNormal),   n(Normal),     bottom,         axis,
                   previewAgent_,         originHandle_, journalAgent_, n(Blind),       n(UpToNext),
                   n(UpToLast),           n(UpToPlane),  n(RunSketch),  n(UpToSurface), n(Preview),
                   n(RefreshVisuRequest), n(GdimType),   n(KVDMain),    n(KVDCB),       n(KVDCD),
                   n(BottomLimit)});
  add(DirState, {n(Normal), bottom, axis, s(Direction), s(DirectionSpec), n(Blind), n(UpToNext), n(UpToLast),
                 n(UpToPlane), n(UpToSurface), n(KVDMain), n(KVDCB), n(KVDCD), n(BottomLimit), n(RunSketch)});
  add(PlaneState, {bottom, axis, s(Plane), n(Blind), n(UpToNext), n(UpToLast), n(UpToSurface), n(KVDMain), n(KVDCB),
                   n(KVDCD), n(BottomLimit), n(RunSketch), n(NoNormal)});
  add(SurfaceState, {bottom, axis, s(Skin), s(Rsur), n(Blind), n(UpToNext), n(UpToLast), n(UpToPlane), n(KVDMain),
                     n(KVDCB), n(KVDCD), n(BottomLimit), n(RunSketch), n(NoNormal)});
  // A limiting plane is picked in "PlaneState": here a plane is the thread's bottom.
  add(BottomLimState, {n(Normal), n(NoNormal), s(BottomLimitSelection), bottom, axis, n(Blind), n(UpToNext),
                       n(UpToLast), n(UpToSurface), n(KVDMain), n(KVDCB), n(KVDCD), n(BottomLimit), n(UpToPlane),
                       n(RunSketch), n(Preview), n(RefreshVisuRequest)});
  states_[DirState]->SetEnterAction(Action(&QARPrtModifyHoleCom::ActInDirState));
  states_[DirState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::ActOutDirState));
  states_[PlaneState]->SetEnterAction(Action(&QARPrtModifyHoleCom::ActInPlaneState));
  states_[PlaneState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::ActOutPlaneState));
  // A surface is entered with the same action as a plane, but has its own action on leaving.
  states_[SurfaceState]->SetEnterAction(Action(&QARPrtModifyHoleCom::ActInPlaneState));
  states_[SurfaceState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::ActOutSurfaceState));
  states_[BottomLimState]->SetEnterAction(Action(&QARPrtModifyHoleCom::ActInBottomLimState));
  states_[BottomLimState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::ActOutBottomLimState));
  // The sketch agent is alone in this state, so no panel request or manipulator is heard while the
  // sketch is being edited.
  add(EditState, {editSketchAgent_});
  states_[EditState]->SetEnterAction(Action(&QARPrtModifyHoleCom::RunInEditSketch));
  states_[EditState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::RunOutEditSketch));
}

// Adds the transitions state by state; being nested, it can reach the command's private actions
// and agents. It lives only during BuildTransitions, so the actions it makes hold pointers to
// agents or to the static integers above, never to the builder.
class QARPrtModifyHoleCom::TransitionBuilder {
 public:
  explicit TransitionBuilder(QARPrtModifyHoleCom& command)
      : c_(command),
        modif_(command.states_[ModifState]),
        dir_(command.states_[DirState]),
        plane_(command.states_[PlaneState]),
        surface_(command.states_[SurfaceState]),
        bottom_(command.states_[BottomLimState]) {}

  void FromModif() {
    // OK is held back while a direction is awaited, and Write gives it back once one has been
    // picked.
    c_.AddTransition(modif_, dir_, Notified(NoNormal), Then(OkPanel(&disableData), Init(c_.Agent(NoNormal))));
    c_.AddTransition(modif_, modif_, Notified(Normal),
                     Then(Act(&QARPrtModifyHoleCom::SetDirToNormal), Init(c_.Agent(Normal))));
    LimitKinds(modif_, false);
    c_.AddTransition(modif_, plane_, Notified(UpToPlane), Init(c_.Agent(UpToPlane)));
    c_.AddTransition(modif_, surface_, Notified(UpToSurface), Init(c_.Agent(UpToSurface)));
    Refreshes(modif_);
    Annotations(modif_);
    c_.AddTransition(modif_, modif_, Notified(GdimType), Act(&QARPrtModifyHoleCom::GdimTypeInitialisation));
    c_.AddTransition(modif_, modif_, Notified(HoleType), Act(&QARPrtModifyHoleCom::ContextualModifyHoleType));
    QARDialogState* edit = c_.states_[EditState];
    c_.AddTransition(modif_, edit, Notified(RunSketch), Act(&QARPrtModifyHoleCom::EditSketchPosition));
    // Editing the sketch has two ways out: CondCancel ends the whole command, while the sketch
    // agent's output returns to the panel.
    c_.AddTransition(edit, c_.GetCancelState(), c_.Condition(&QARPrtModifyHoleCom::CondCancel));
    c_.AddTransition(edit, modif_, c_.IsOutputSetCondition(c_.editSketchAgent_));
  }

  void FromPlane() {
    c_.AddTransition(plane_, modif_, Picked(Plane), Write(&QARPrtModifyHoleCom::ModifyPlaneLimit, c_.Selector(Plane)));
    LimitKinds(plane_, true);
    c_.AddTransition(plane_, surface_, Notified(UpToSurface), Then(OkPanel(&disableData), Init(c_.Agent(UpToSurface))));
    LeavingToDirection(plane_);
  }

  void FromSurface() {
    c_.AddTransition(surface_, modif_, Picked(Rsur), Write(&QARPrtModifyHoleCom::ModifyRsurLimit, c_.Selector(Rsur)));
    c_.AddTransition(surface_, modif_, Picked(Skin), Write(&QARPrtModifyHoleCom::ModifySkinLimit, c_.Selector(Skin)));
    LimitKinds(surface_, true);
    c_.AddTransition(surface_, plane_, Notified(UpToPlane), Then(OkPanel(&disableData), Init(c_.Agent(UpToPlane))));
    LeavingToDirection(surface_);
  }

  void FromDirection() {
    c_.AddTransition(dir_, modif_, Notified(Normal), Write(&QARPrtModifyHoleCom::SetDirToNormal, c_.Agent(Normal)));
    // A direction can be picked as geometry (QARLine, QARPlane) or as a feature (QARIMfLine,
    // QARIMfPlane). Both selectors end in ModifyDirection, and each is made ready again after its
    // own pick.
    for (SelectionAgent agent : {Direction, DirectionSpec})
      c_.AddTransition(dir_, modif_, Picked(agent), Write(&QARPrtModifyHoleCom::ModifyDirection, c_.Selector(agent)));
    LimitKinds(dir_, true);
    c_.AddTransition(dir_, plane_, Notified(UpToPlane), Then(OkPanel(&disableData), Init(c_.Agent(UpToPlane))));
    c_.AddTransition(dir_, surface_, Notified(UpToSurface), Then(OkPanel(&disableData), Init(c_.Agent(UpToSurface))));
    c_.AddTransition(dir_, modif_, Notified(RunSketch));
    Annotations(dir_);
  }

  void FromBottom() {
    // The pick alone is not enough: if CondValidBottomElem rejects the element, this transition
    // does not fire and the limit is not written.
    c_.AddTransition(
        bottom_, modif_,
        c_.AndCondition(Picked(BottomLimitSelection), c_.Condition(&QARPrtModifyHoleCom::CondValidBottomElem)),
        Act(&QARPrtModifyHoleCom::ActSelBottomLim));
    c_.AddTransition(bottom_, modif_, Notified(RunSketch));
    c_.AddTransition(bottom_, dir_, Notified(Normal));
    c_.AddTransition(bottom_, dir_, Notified(NoNormal));
    c_.AddTransition(bottom_, plane_, Notified(UpToPlane));
    c_.AddTransition(bottom_, surface_, Notified(UpToSurface));
    // The kinds without element and the annotations are taken here as in the other states.
    LimitKinds(bottom_, false);
    Annotations(bottom_);
    // The thread's bottom can be asked for from each of the other panel states, so the transitions
    // into this state are added here together with those that leave it.
    for (QARDialogState* from : {modif_, dir_, plane_, surface_})
      c_.AddTransition(from, bottom_, Notified(BottomLimit));
    Refreshes(bottom_);
  }

 private:
  using Method = bool (QARPrtModifyHoleCom::*)(void*);

  // The cast turns a method of this command into the base class's action type, which is valid
  // because the action runs on this same command. The data pointer reaches the method as its
  // argument.
  QARDialogAction* Act(Method method, void* data = nullptr) {
    return c_.Action(static_cast<QARActionMethod>(method), nullptr, nullptr, data);
  }
  QARDialogAction* Init(QARDialogAgent* agent) { return Act(&QARPrtModifyHoleCom::InitAcq, agent); }
  QARDialogAction* Then(QARDialogAction* first, QARDialogAction* second) { return c_.AndAction(first, second); }
  QARDialogAction* OkPanel(int* value) { return Act(&QARPrtModifyHoleCom::SetOKPanel, value); }
  QARDialogCondition* Notified(NotificationAgent agent) { return c_.IsOutputSetCondition(c_.Agent(agent)); }
  QARDialogCondition* Picked(SelectionAgent agent) { return c_.IsOutputSetCondition(c_.Selector(agent)); }
  // A change that gives OK back, then the agent that brought it made ready again.
  QARDialogAction* Write(Method method, QARDialogAgent* agent) {
    // For a plane picked in "PlaneState", ModifyPlaneLimit writes the limit, SetOKPanel then reads
    // 8 from enableData, and InitAcq last makes the Plane selector ready again.
    return Then(Then(Act(method), OkPanel(&enableData)), Init(agent));
  }

  // The kinds without element, from each state: written, OK given back outside "ModifState".
  void LimitKinds(QARDialogState* from, bool enableOK) {
    // This array and kindData share one index. With i = 1, an UpToNext request calls ModifyLimit
    // with the address of the value 5, then makes the UpToNext agent ready again; Blind passes 0
    // and UpToLast 2.
    const NotificationAgent kinds[] = {Blind, UpToNext, UpToLast};
    for (int i = 0; i < 3; ++i) {
      QARDialogAction* write = Act(&QARPrtModifyHoleCom::ModifyLimit, &kindData[i]);
      if (enableOK) write = Then(write, OkPanel(&enableData));
      c_.AddTransition(from, modif_, Notified(kinds[i]), Then(write, Init(c_.Agent(kinds[i]))));
    }
  }
  // The annotation requests stay in their state; the annotation runs as the action, once per request.
  void Annotations(QARDialogState* state) {
    for (NotificationAgent kvd : {KVDMain, KVDCB, KVDCD})
      c_.AddTransition(state, state, Notified(kvd), Act(&QARPrtModifyHoleCom::RunKVDDimensionCommand));
  }
  void Refreshes(QARDialogState* state) {
    // The agent is made ready again after each refresh; otherwise its output would remain set and
    // the next request could not be told from the last.
    c_.AddTransition(state, state, Notified(Preview),
                     Then(Act(&QARPrtModifyHoleCom::RefreshAction), Init(c_.Agent(Preview))));
    c_.AddTransition(state, state, Notified(RefreshVisuRequest),
                     Then(Act(&QARPrtModifyHoleCom::RefreshVisu), Init(c_.Agent(RefreshVisuRequest))));
  }
  // What the plane and surface states share: back to the panel, off to a picked direction, the normal.
  void LeavingToDirection(QARDialogState* from) {
    c_.AddTransition(from, modif_, Notified(RunSketch));
    c_.AddTransition(from, dir_, Notified(NoNormal), Then(OkPanel(&disableData), Init(c_.Agent(NoNormal))));
    c_.AddTransition(from, modif_, Notified(Normal), Write(&QARPrtModifyHoleCom::SetDirToNormal, c_.Agent(Normal)));
    Annotations(from);
  }

  QARPrtModifyHoleCom& c_;
  QARDialogState* const modif_;
  QARDialogState* const dir_;
  QARDialogState* const plane_;
  QARDialogState* const surface_;
  QARDialogState* const bottom_;
};

void QARPrtModifyHoleCom::BuildTransitions() {
  // The builder copies the state pointers when it is constructed, so all the states must have been
  // created before this.
  TransitionBuilder builder(*this);
  builder.FromModif();
  builder.FromPlane();
  builder.FromSurface();
  builder.FromDirection();
  builder.FromBottom();
}

void QARPrtModifyHoleCom::Initialize() {
  // Catch returns what was raised inside the block. An error there skips the remaining steps of
  // the block, but it is still reported and the inputs' visibility is still set afterwards.
  QARError* error = QARXHContext::Catch([&] {
    // Types 1 and 2 take the bottom handle away; type 1 is the one for which UpdateDepthParm keeps
    // the thread in step with the depth.
    if (hole_->GetThreadBottomType() == 1 || hole_->GetThreadBottomType() == 2) ManageBottomManip(false);
    if (createFlag_ == 0) {
      int direction = 0;
      int limit = 0;
      // Both resolutions run before either result is reported, so a direction that does not
      // resolve does not keep the limit from being examined.
      ResolutionDirection(direction);
      ResolutionLimit(limit);
      if (direction) ManageError(new QARPrtPrismInputError(0x20005, "PrtPrismInp5", "QARPrtErrorMsg"));
      if (limit) ManageError(new QARPrtLimitInputError(0x20005, "PrtLimitInp5", "QARPrtErrorMsg"));
    }
    // The standards are checked once on either path: before the agents receive the hole when
    // createFlag_ is not 0, and after it when it is 0.
    if (createFlag_ != 0) CheckStandardsInStdDir();
    HandHoleToAgents(hole_.get());
    if (QARIPrtHole_var modeled{hole_.get()}; panel_ && modeled && modeled->GetBottomWarning())
      QARPrtModifyHolePanel::ShowBottomWarning();
    if (createFlag_ == 0) {
      CheckStandardsInStdDir();
      if (threadDebugAgent_ && hole_->IsThreaded()) {
        // The hole goes in before the agent is shown and rebuilt, because without one the agent
        // draws an empty bag.
        threadDebugAgent_->SetHole(hole_.get());
        threadDebugAgent_->SetVisibility(1);
        threadDebugAgent_->OnModify();
      }
    }
  });
  if (error) ManageError(error);
  if (prt_ui_modification != 0) SetVisibilityOfInputs(1);
}

// ---------------------------------------------------------------------------------------------
// Small graph actions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyHoleCom::InitAcq(void* agent) {
  // Transitions test whether an agent's output is set, so an agent must be made ready again before
  // the same request can count as new. A null agent is passed over and the action still succeeds.
  if (agent) static_cast<QARDialogAgent*>(agent)->InitializeAcquisition();
  return true;
}

// The classic panel's buttons follow the selection states' transitions; the widget panel's follow
// the enter and leave actions of the limit states (a direction never waits for them).
bool QARPrtModifyHoleCom::SetOKPanel(void* value) {
  if (panel_) {
    // The data must point to an integer whenever the classic panel exists; with the widget panel
    // it is not read at all. OK and Preview get the same sensitivity.
    const int sensitivity = *static_cast<int*>(value);
    panel_->SetOKSensitivity(sensitivity);
    panel_->SetPREVIEWSensitivity(sensitivity);
  }
  return true;
}

bool QARPrtModifyHoleCom::GdimTypeInitialisation(void*) {
  gdimType_ = 1;
  // The transition for this request chains no InitAcq, so the action makes its own agent ready
  // again; ContextualModifyHoleType does the same.
  Agent(GdimType)->InitializeAcquisition();
  return true;
}

// While the thread follows the depth, a relation driving the depth from the thread's own value
// would make the depth follow itself: that relation is turned off, and either panel tells why.
// Otherwise the thread follows the new depth, journaled with it so that a replay gives the same
// thread. (The bottom handle is hidden while the thread goes down to the support's depth.)
void QARPrtModifyHoleCom::UpdateDepthParm() {
  // This runs at each change of the length, so holes whose thread does not follow the depth are
  // turned away first.
  if (!hole_ || hole_->GetThreadBottomType() != 1) return;
  QARIPrtHole_var modeled(hole_.get());
  const QARIQvoParm_var followed = modeled ? modeled->GetDepthFollowingParameter() : QARIQvoParm_var();
  QARIHoleLimit_var limit(hole_->GetLimit());
  const QARIQvoParm_var length = limit ? limit->GetLength() : QARIQvoParm_var();
  // Only a length driven by a relation is read-only, so the search is skipped for a free one.
  // Suppose a relation sets the depth to the thread's value plus 2: each resynchronised thread
  // would raise the depth, which would call this method again, without end. A read-only length
  // driven by other inputs falls through to the resynchronisation.
  if (length && length->IsReadOnly() == QARQvo::True)
    if (QARIQvoRelation_var relation = RelationTaking(length, followed)) {
      if (panel_ || vidPanel_) QARPrtModifyHolePanel::ShowThreadDepthWarning();
      relation->Activate(false);
      return;
    }
  // The thread's depth is recorded only when the resynchronisation succeeded, so a failed one
  // leaves nothing in the journal.
  if (modeled && SUCCEEDED(modeled->ResynchronizeThreadDepth())) RecordParameter(hole_->GetThreadDepthParm());
}

void QARPrtModifyHoleCom::SetWorkingPath(const QARPathElement* path) {
  QARPrtModifySketchBasedFeatureCmd::SetWorkingPath(const_cast<QARPathElement*>(path));
  // The bottom limit selector is not in this list and keeps its own active object path. The cast
  // above is needed because the base class takes a pointer that is not const.
  for (SelectionAgent agent : {Direction, DirectionSpec, Plane, Rsur, Skin})
    if (Selector(agent)) Selector(agent)->SetActiveObjectPath(path);
}

bool QARPrtModifyHoleCom::ContextualModifyHoleType(void*) {
  Agent(HoleType)->InitializeAcquisition();
  // Nothing is written to the hole here: the classic panel is brought into line with the type the
  // hole already has, or with 0 when there is no hole.
  if (panel_) panel_->SetHoleType(hole_ ? hole_->GetType() : 0);
  return true;
}
