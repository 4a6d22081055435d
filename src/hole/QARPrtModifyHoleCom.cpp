// The hole definition command: its construction, its state graph and its start-up reading of the
// hole.
#include "hole/QARPrtModifyHoleCom.h"

#include <vector>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "hole/HoleValueChecks.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtHolePanelVid.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "hole/QARPrtStyleHoleManager.h"
#include "library/VelmorUIFramework.h"
#include "qar/dialog.h"
#include "qar/errors.h"

QAR_IMPLEMENT_CLASS(QARPrtModifyHoleCom, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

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
constexpr const char* kSelectionAgentNames[] = {"Direction", "DirectionSpec", "Plane",
                                                "Rsur",      "Skin",          "BottomLimitAgent"};

int kindData[] = {0, 5, 2};
int enableData = 8;
int disableData = 16;

}  // namespace

QARPrtModifyHoleCom::QARPrtModifyHoleCom(int createFlag, QARCommandMode mode, const QARPathElement*,
                                         const QARPathElement*, QARString context, int)
    : QARPrtModifySketchBasedFeatureCmd("QARPrtPanelStateCmd", createFlag, mode, nullptr, nullptr, "HoleHeader"),
      createFlag_(createFlag) {
  MakeAgents();
  if (context == "HoleSheetMetal") SetCommandContextAlias(5);
  const bool defaultName = context.IsNull() || context == "" || context == "HoleSheetMetal";
  if (IsVidDisplayRequired()) {
    vidPanel_ = new QARPrtHolePanelVid(this);
    SetVidStatus(1);
    vidPanel_->SetFatherCommand(this);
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
  bottomHandle_ = new QARPrtHoleBottomAgent(this);
  journalAgent_ = new QARPrtHoleJournalAgent;
  journalAgent_->SetFather(this);
}

QARPrtModifyHoleCom::~QARPrtModifyHoleCom() {
  HandHoleToAgents(nullptr);
  for (QARDialogAgent*& agent : notificationAgents_) {
    agent->RequestDelayedDestruction();
    agent = nullptr;
  }
  for (QARFeatureImportAgent*& agent : selectionAgents_) {
    agent->RequestDelayedDestruction();
    agent = nullptr;
  }
  for (QARCommand* object : std::initializer_list<QARCommand*>{bottomHandle_, journalAgent_, panel_})
    if (object) object->RequestDelayedDestruction();
  if (vidPanel_) {
    vidPanel_->SetVisibleFlag(0);
    vidPanel_->RequestDelayedDestruction();
  }
  widget_ = nullptr;
  CleanHSOLimitObject();
  RemoveHighlight(directionHighlight_);
}

void QARPrtModifyHoleCom::SetContext(const int& code) {
  contextCode_ = code;
  SetCommandContext(code);
  if (code == 5) SetStyle(2, 0, 25, 25, 1);
}

void QARPrtModifyHoleCom::SetStyle(unsigned int item1, unsigned int item2, unsigned int item3, unsigned int item4,
                                   unsigned int item5) {
  if (!styleManager_) return;
  styleManager_->ResetStyles();
  for (unsigned int mask : {item1, item2, item3, item4, item5}) styleManager_->AddStyle(static_cast<int>(mask));
}

QARISpecObject_var QARPrtModifyHoleCom::GiveMyFeature() {
  QARISpecObject_var hole(hole_.get());
  if (contextCode_ == 5 && hole)
    if (QARISpecObject_var father = hole->GetFather(); QARIPrtFunctionalHole_var(father)) return father;
  return hole;
}

QARDlgDialog* QARPrtModifyHoleCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyHoleCom::GiveMyVidPanel() { return vidPanel_; }

const char* QARPrtModifyHoleCom::GetResourceFilename(int index) const {
  static constexpr const char* own[] = {"QARPrtModifyHoleCom", "QARPrtModifySketchBasedFeatureCmd", "QARPrtModifyCmd"};
  if (index <= 0) return own[0];
  if (index < 3) return own[index];
  return QARMMUIPanelStateCmd::GetResourceFilename(index - 3);
}

bool QARPrtModifyHoleCom::ShouldShowSupport() {
  auto* current = dynamic_cast<QARPrtModifyHoleCom*>(QARPrtModifyCmd::GetCurrent());
  return current && current->createFlag_ == 0;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::BuildGraph() {
  if (hole_ && !QARIPrtHole_var(hole_.get())->GetPositioningSketch()) hole_ = QARINewHole_var();
  if (!hole_) {
    states_[ModifState] = BuildCancelledAtOnceGraph("ModifState");
    QARPrtModifySketchBasedFeatureCmd::BuildGraph();
    return;
  }
  states_[ModifState] = GetInitialPanelState("ModifState");
  constexpr const char* names[] = {"ModifState", "DirState", "PlaneState", "SurfaceState", "BottomLimState"};
  for (int state = DirState; state < kStates; ++state) states_[state] = AddPanelState(names[state]);
  BuildStates();
  BuildTransitions();
  graphBuilt_ = 1;
  Initialize();
  InitializePanelVid();
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  if (createFlag_ == 0 && FAILED(CheckHoleCounterValues(hole_.get())))
    ManageWarningOK("QARPrtModifyHoleCom", "InvalidCDHoleMessage");
}

void QARPrtModifyHoleCom::BuildStates() {
  auto n = [this](NotificationAgent agent) -> QARDialogAgent* { return Agent(agent); };
  auto s = [this](SelectionAgent agent) -> QARDialogAgent* { return Selector(agent); };
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  QARDialogAgent* const bottom = bottomHandle_;
  add(ModifState, {n(HoleType), n(NoNormal), n(Normal), bottom, journalAgent_, n(Blind), n(UpToNext), n(UpToLast),
                   n(UpToPlane), n(RunSketch), n(UpToSurface), n(Preview), n(RefreshVisuRequest), n(GdimType),
                   n(KVDMain), n(KVDCB), n(KVDCD), n(BottomLimit)});
  add(DirState, {n(Normal), bottom, s(Direction), s(DirectionSpec), n(Blind), n(UpToNext), n(UpToLast), n(UpToPlane),
                 n(UpToSurface), n(KVDMain), n(KVDCB), n(KVDCD), n(BottomLimit), n(RunSketch)});
  add(PlaneState, {bottom, s(Plane), n(Blind), n(UpToNext), n(UpToLast), n(UpToSurface), n(KVDMain), n(KVDCB), n(KVDCD),
                   n(BottomLimit), n(RunSketch), n(NoNormal)});
  add(SurfaceState, {bottom, s(Skin), s(Rsur), n(Blind), n(UpToNext), n(UpToLast), n(UpToPlane), n(KVDMain), n(KVDCB),
                     n(KVDCD), n(BottomLimit), n(RunSketch), n(NoNormal)});
  // A limiting plane is picked in "PlaneState": here a plane is the thread's bottom.
  add(BottomLimState,
      {n(Normal), n(NoNormal), s(BottomLimitSelection), bottom, n(Blind), n(UpToNext), n(UpToLast), n(UpToSurface),
       n(KVDMain), n(KVDCB), n(KVDCD), n(BottomLimit), n(UpToPlane), n(RunSketch), n(Preview), n(RefreshVisuRequest)});
  states_[PlaneState]->SetEnterAction(Action(&QARPrtModifyHoleCom::ActInPlaneState));
  states_[PlaneState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::ActOutPlaneState));
  states_[SurfaceState]->SetEnterAction(Action(&QARPrtModifyHoleCom::ActInPlaneState));
  states_[SurfaceState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::ActOutSurfaceState));
  states_[BottomLimState]->SetLeaveAction(Action(&QARPrtModifyHoleCom::ActOutBottomLimState));
}

void QARPrtModifyHoleCom::BuildTransitions() {
  using Method = bool (QARPrtModifyHoleCom::*)(void*);
  auto act = [this](Method method, void* data = nullptr) {
    return Action(static_cast<QARActionMethod>(method), nullptr, nullptr, data);
  };
  auto init = [&](QARDialogAgent* agent) { return act(&QARPrtModifyHoleCom::InitAcq, agent); };
  auto then = [this](QARDialogAction* first, QARDialogAction* second) { return AndAction(first, second); };
  auto notified = [this](NotificationAgent agent) { return IsOutputSetCondition(Agent(agent)); };
  auto picked = [this](SelectionAgent agent) { return IsOutputSetCondition(Selector(agent)); };
  auto okPanel = [&](int* value) { return act(&QARPrtModifyHoleCom::SetOKPanel, value); };
  QARDialogState* const modif = states_[ModifState];
  QARDialogState* const dir = states_[DirState];
  QARDialogState* const plane = states_[PlaneState];
  QARDialogState* const surface = states_[SurfaceState];
  QARDialogState* const bottom = states_[BottomLimState];
  const NotificationAgent kinds[] = {Blind, UpToNext, UpToLast};
  // The kinds without element, from each state: written, OK given back outside "ModifState".
  auto limitKinds = [&](QARDialogState* from, bool enableOK) {
    for (int i = 0; i < 3; ++i) {
      QARDialogAction* write = act(&QARPrtModifyHoleCom::ModifyLimit, &kindData[i]);
      if (enableOK) write = then(write, okPanel(&enableData));
      AddTransition(from, modif, notified(kinds[i]), then(write, init(Agent(kinds[i]))));
    }
  };
  // The annotation requests stay in their state; the annotation runs as the action, once per request.
  auto annotations = [&](QARDialogState* state) {
    for (NotificationAgent kvd : {KVDMain, KVDCB, KVDCD})
      AddTransition(state, state, notified(kvd), act(&QARPrtModifyHoleCom::RunKVDDimensionCommand, Agent(kvd)));
  };

  AddTransition(modif, dir, notified(NoNormal), then(okPanel(&disableData), init(Agent(NoNormal))));
  AddTransition(modif, modif, notified(Normal), then(act(&QARPrtModifyHoleCom::SetDirToNormal), init(Agent(Normal))));
  limitKinds(modif, false);
  AddTransition(modif, plane, notified(UpToPlane), init(Agent(UpToPlane)));
  AddTransition(modif, surface, notified(UpToSurface), init(Agent(UpToSurface)));
  AddTransition(modif, modif, notified(Preview), then(act(&QARPrtModifyHoleCom::RefreshAction), init(Agent(Preview))));
  AddTransition(modif, modif, notified(RefreshVisuRequest),
                then(act(&QARPrtModifyHoleCom::RefreshVisu), init(Agent(RefreshVisuRequest))));
  annotations(modif);
  AddTransition(modif, modif, notified(GdimType), act(&QARPrtModifyHoleCom::GdimTypeInitialisation));
  AddTransition(modif, modif, notified(HoleType), act(&QARPrtModifyHoleCom::ContextualModifyHoleType));

  AddTransition(plane, modif, picked(Plane),
                then(then(act(&QARPrtModifyHoleCom::ModifyPlaneLimit), okPanel(&enableData)), init(Selector(Plane))));
  limitKinds(plane, true);
  AddTransition(plane, surface, notified(UpToSurface), then(okPanel(&disableData), init(Agent(UpToSurface))));
  AddTransition(plane, modif, notified(RunSketch));
  AddTransition(plane, dir, notified(NoNormal), then(okPanel(&disableData), init(Agent(NoNormal))));
  AddTransition(plane, modif, notified(Normal),
                then(then(act(&QARPrtModifyHoleCom::SetDirToNormal), okPanel(&enableData)), init(Agent(Normal))));
  annotations(plane);

  AddTransition(surface, modif, picked(Rsur),
                then(then(act(&QARPrtModifyHoleCom::ModifyRsurLimit), okPanel(&enableData)), init(Selector(Rsur))));
  AddTransition(surface, modif, picked(Skin),
                then(then(act(&QARPrtModifyHoleCom::ModifySkinLimit), okPanel(&enableData)), init(Selector(Skin))));
  limitKinds(surface, true);
  AddTransition(surface, plane, notified(UpToPlane), then(okPanel(&disableData), init(Agent(UpToPlane))));
  AddTransition(surface, modif, notified(RunSketch));
  AddTransition(surface, dir, notified(NoNormal), then(okPanel(&disableData), init(Agent(NoNormal))));
  AddTransition(surface, modif, notified(Normal),
                then(then(act(&QARPrtModifyHoleCom::SetDirToNormal), okPanel(&enableData)), init(Agent(Normal))));
  annotations(surface);

  AddTransition(dir, modif, notified(Normal),
                then(then(act(&QARPrtModifyHoleCom::SetDirToNormal), okPanel(&enableData)), init(Agent(Normal))));
  for (SelectionAgent agent : {Direction, DirectionSpec})
    AddTransition(dir, modif, picked(agent),
                  then(then(act(&QARPrtModifyHoleCom::ModifyDirection), okPanel(&enableData)), init(Selector(agent))));
  limitKinds(dir, true);
  AddTransition(dir, plane, notified(UpToPlane), then(okPanel(&disableData), init(Agent(UpToPlane))));
  AddTransition(dir, surface, notified(UpToSurface), then(okPanel(&disableData), init(Agent(UpToSurface))));
  AddTransition(dir, modif, notified(RunSketch));
  annotations(dir);

  AddTransition(bottom, modif,
                AndCondition(picked(BottomLimitSelection), Condition(&QARPrtModifyHoleCom::CondValidBottomElem)),
                act(&QARPrtModifyHoleCom::ActSelBottomLim));
  AddTransition(bottom, modif, notified(RunSketch));
  AddTransition(bottom, dir, notified(Normal));
  AddTransition(bottom, dir, notified(NoNormal));
  AddTransition(bottom, plane, notified(UpToPlane));
  AddTransition(bottom, surface, notified(UpToSurface));
  // The kinds without element and the annotations are taken here as in the other states.
  limitKinds(bottom, false);
  annotations(bottom);
  for (QARDialogState* from : {modif, dir, plane, surface}) AddTransition(from, bottom, notified(BottomLimit));
  AddTransition(bottom, bottom, notified(Preview),
                then(act(&QARPrtModifyHoleCom::RefreshAction), init(Agent(Preview))));
  AddTransition(bottom, bottom, notified(RefreshVisuRequest),
                then(act(&QARPrtModifyHoleCom::RefreshVisu), init(Agent(RefreshVisuRequest))));
}

void QARPrtModifyHoleCom::Initialize() {
  QARError* error = QARXHContext::Catch([&] {
    if (hole_->GetThreadBottomType() == 1 || hole_->GetThreadBottomType() == 2) ManageBottomManip(false);
    if (createFlag_ == 0) {
      int direction = 0;
      int limit = 0;
      ResolutionDirection(direction);
      ResolutionLimit(limit);
      if (direction) ManageError(new QARPrtPrismInputError(0x20005, "PrtPrismInp5", "QARPrtErrorMsg"));
      if (limit) ManageError(new QARPrtLimitInputError(0x20005, "PrtLimitInp5", "QARPrtErrorMsg"));
    }
    HandHoleToAgents(hole_.get());
  });
  if (error) ManageError(error);
}

// ---------------------------------------------------------------------------------------------
// Small graph actions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyHoleCom::InitAcq(void* agent) {
  if (agent) static_cast<QARDialogAgent*>(agent)->InitializeAcquisition();
  return true;
}

bool QARPrtModifyHoleCom::SetOKPanel(void* value) {
  if (panel_) {
    const int sensitivity = *static_cast<int*>(value);
    panel_->SetOKSensitivity(sensitivity);
    panel_->SetPREVIEWSensitivity(sensitivity);
  }
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, *static_cast<int*>(value) == 8);
  return true;
}

bool QARPrtModifyHoleCom::GdimTypeInitialisation(void*) {
  gdimType_ = 1;
  Agent(GdimType)->InitializeAcquisition();
  return true;
}

bool QARPrtModifyHoleCom::ContextualModifyHoleType(void*) {
  Agent(HoleType)->InitializeAcquisition();
  if (panel_) panel_->SetHoleType(hole_ ? hole_->GetType() : 0);
  return true;
}

// The values typed so far are applied before the annotation of a diameter; the annotation services
// are not part of this host, so nothing further starts.
bool QARPrtModifyHoleCom::RunKVDDimensionCommand(void* agent) {
  static_cast<QARDialogAgent*>(agent)->InitializeAcquisition();
  if (!hole_) return false;
  return ApplyAction(nullptr);
}
