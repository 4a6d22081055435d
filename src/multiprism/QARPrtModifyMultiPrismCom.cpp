// The multi-pad and multi-pocket definition command: its construction, its state graph and its life
// cycle (initialisation, the domains following the sketch, activation, OK, Apply, Cancel).
#include "multiprism/QARPrtModifyMultiPrismCom.h"

#include <string>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "library/VelmorUIFramework.h"
#include "multiprism/QARPrtMultiPrismAxis.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismExtentAgent.h"
#include "multiprism/QARPrtMultiPrismHandle.h"
#include "multiprism/QARPrtMultiPrismPanel.h"
#include "multiprism/QARPrtMultiPrismPanelVid.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/selection.h"
#include "qar/settings.h"

// Runs the dialog that defines one multi-prism. The constructor makes the agents, one panel, the
// domain manager and the axis; SetMultiPrism points them at the feature and must come before
// BuildGraph, which otherwise builds a graph that cancels at once. A neutral state and one state
// each for direction, end and start share the agents: panel notifications lead into an input
// state, and a pick leads back to the neutral one. Initialize ends the graph's construction by
// bringing domains, panel and handles in line, and Cancel detaches the command from the feature.
QAR_IMPLEMENT_CLASS(QARPrtModifyMultiPrismCom, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

struct SelectionAgentSpec {
  const char* name;
  const char* type;
  const char* prompt;
};
// In the order of the command's enumeration.
constexpr SelectionAgentSpec kSelectionAgentSpecs[] = {
    {"Plane", "QARPlane", "Select a Plane"},        {"RSur", "QARIRSur", "Select a Surface"},
    {"Line", "QARLine", "Select a Direction"},      {"LineSpec", "QARIMfLine", "Select a Direction"},
    {"Skin", "QARIMfBiDimResult", "Select a Skin"}, {"Surf", "QARSurface", ""}};

// The dialog agents' names and the notification each waits for, in the order of the enumeration.
struct DialogAgentSpec {
  const char* name;
  const char* notification;
};
// MakeAgents pairs row i with agent i, so a row out of place compiles but makes a transition wait
// for another input's notification.
constexpr DialogAgentSpec kDialogAgentSpecs[] = {
    {"_AxisSel", "QARPrtAxisSelNotification"},       {"_AxisRev", "QARPrtAxisRevNotification"},
    {"_AxisNormal", "QARPrtAxisNormalNotification"}, {"_AxisNoNormal", "QARPrtAxisNoNormalNotification"},
    {"_EndDim", "QARPrtEndDimNotification"},         {"_EndLast", "QARPrtEndLastNotification"},
    {"_EndNext", "QARPrtEndNextNotification"},       {"_EndPlane", "QARPrtEndPlaneNotification"},
    {"_EndSurf", "QARPrtEndSurfNotification"},       {"_EndSel", "QARPrtEndSelNotification"},
    {"_StartDim", "QARPrtStartDimNotification"},     {"_StartLast", "QARPrtStartLastNotification"},
    {"_StartNext", "QARPrtStartNextNotification"},   {"_StartPlane", "QARPrtStartPlaneNotification"},
    {"_StartSurf", "QARPrtStartSurfNotification"},   {"_StartSel", "QARPrtStartSelNotification"}};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtModifyMultiPrismCom::QARPrtModifyMultiPrismCom(int createFlag, int pocketFlag, const QARISpecObject_var& feature)
    : QARPrtModifySketchBasedFeatureCmd("ModifyMultiPrism", createFlag, QARCommandModeUndefined, nullptr, nullptr,
                                        pocketFlag ? "MultiPocketHeader" : "MultiPadHeader"),
      pocketFlag_(pocketFlag),
      createFlag_(createFlag) {
  // Must precede SetMultiPrism, which uses axis_ and domainMgr_ without a null test.
  MakeAgents();
  SetBehavior(kEmbeddedCommandBehavior);
  // An edit passes its feature here; a creation passes null and calls SetMultiPrism itself once
  // the feature exists.
  if (feature) SetMultiPrism(feature);
}

void QARPrtModifyMultiPrismCom::MakeAgents() {
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtMultiPrismPanelVid>(this);
  }
  for (int i = 0; i < kSelectionAgents; ++i) {
    const SelectionAgentSpec& spec = kSelectionAgentSpecs[i];
    selectionAgents_[i] = new QARFeatureImportAgent(spec.name, spec.type, kSelectionAgentBehavior);
    selectionAgents_[i]->SetRepeatMode(1);
    selectionAgents_[i]->SetPrompt(spec.prompt);
  }
  // Tests the pointer rather than the display flag, so this panel also steps in when no widget
  // dialog was obtained. Whenever vidPanel_ is set, panel_ stays null, hence the tests on panel_
  // in the other methods.
  if (!vidPanel_) {
    panel_ = new QARPrtMultiPrismPanel("MultiPrismPanel", pocketFlag_);
    panel_->SetFatherCommand(this);
    panel_->SetFather(this);
  }
  domainMgr_ = new QARPrtMultiPrismDomainMgr(this);
  // Made without a father: the command becomes their father when it starts them.
  axis_ = new QARPrtMultiPrismAxis(nullptr);
  for (int i = 0; i < kDialogAgents; ++i) {
    dialogAgents_[i] = new QARDialogAgent(kDialogAgentSpecs[i].name, QARAgentBhvNone, QARCommandModeUndefined);
    dialogAgents_[i]->SetRepeatMode(1);
    dialogAgents_[i]->AcceptOnNotify(nullptr, kDialogAgentSpecs[i].notification);
  }
}

QARPrtModifyMultiPrismCom::~QARPrtModifyMultiPrismCom() {
  // Comes first because the callbacks capture this: a change of the direction must not reach a
  // command that is being taken apart.
  ManageModelCB(0);
  DestroyListedLater(selectionAgents_);
  DestroyLater(panel_);
  EndLimitHandles();
  DestroyLater(axis_);
  delete domainMgr_;
  domainMgr_ = nullptr;
  DestroyListedLater(dialogAgents_);
  // The command holds a reference on each highlight still set; RemoveHighlights may already have
  // dealt with them after an OK or a cancel.
  for (QARPathElement* highlight : {endHighlight_, startHighlight_, directionHighlight_})
    if (highlight) highlight->Release();
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
}

void QARPrtModifyMultiPrismCom::SetMultiPrism(const QARISpecObject_var& feature) {
  // A null feature detaches the command: the callbacks go while feature_ still names the old one,
  // then panel, axis and manager receive null. Setting a feature registers no callback; Initialize
  // does that.
  if (!feature) ManageModelCB(0);
  feature_ = feature;
  if (panel_) panel_->SetMultiPrism(QARIMultiPrism_var(feature_));
  axis_->SetMultiPrism(QARIMultiPrism_var(feature_));
  domainMgr_->SetMultiPrism(feature_);
  // Called again with the same feature, it builds no second set of handles.
  if (feature_) AlignDomainHandles();
}

// Null when the widget dialog is in use.
QARDlgDialog* QARPrtModifyMultiPrismCom::GiveMyPanel() { return panel_; }

void QARPrtModifyMultiPrismCom::UpdateDomainSelection(const std::vector<int>& changes) {
  // Entry i stands for the handles of limitHandles_[i], and the shorter list ends the loop. With
  // changes {0, 1, 0} and two sets of handles, only the second set is told.
  for (size_t i = 0; i < changes.size() && i < limitHandles_.size(); ++i)
    if (changes[i] != 0) {
      // Each handle receives the whole list, not just the entry of its own domain.
      for (QARPrtMultiPrismHandle* handle : {limitHandles_[i].first, limitHandles_[i].second})
        handle->DomainSelectionChanged(changes);
      limitHandles_[i].extent->DomainSelectionChanged(changes);
    }
  // Runs even when no entry changed, so the panel's selection is refreshed on each call.
  if (panel_) panel_->SelectDomains();
}

void QARPrtModifyMultiPrismCom::UpdateDomainValues() {
  if (panel_) panel_->UpdateThickness();
  UpdatePanelButtons();
}

void QARPrtModifyMultiPrismCom::UpdatePanelButtons() {
  // With the widget dialog there is no panel_, and none of the sensitivity calls below is made.
  if (!panel_) return;
  // One answer drives OK, Apply and Preview, so the three cannot disagree.
  const bool valid = PREVIEWAllowed();
  SetOKAndApplySensitivity(panel_, valid);
  ManagePREVIEWSensitivity(valid ? 1 : 0);
}

QARVidFraDialog* QARPrtModifyMultiPrismCom::GiveMyVidPanel() { return vidPanel_; }

const char* QARPrtModifyMultiPrismCom::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyMultiPrismCom", index, IndexBelowFirst::kOwnFile);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyMultiPrismCom::BuildGraph() {
  const char* nulName = pocketFlag_ ? "MultiPocketNulState" : "MultiPadNulState";
  if (!feature_) {
    // Fills NulState alone and returns before Initialize, so code that runs without a feature must
    // not rely on the other three states.
    states_[NulState] = BuildCancelledAtOnceGraph(nulName);
    return;
  }
  if (!createFlag_) ManageSketchShowStatus(0, 0);
  states_[NulState] = GetInitialPanelState(nulName);
  states_[DirState] = AddPanelState("DirState");
  states_[EndState] = AddPanelState("EndState");
  states_[StartState] = AddPanelState("StartState");
  // BuildStates and BuildTransitions index states_, so all four states must exist by now.
  // Initialize comes last, once the graph is complete.
  BuildStates();
  BuildTransitions();
  Initialize();
}

// Attaches to each state the agents that BuildTransitions tests on the ways out of it; a new
// transition therefore needs its agent in the list of its source state too.
void QARPrtModifyMultiPrismCom::BuildStates() {
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  auto d = [this](DialogAgent agent) -> QARDialogAgent* { return dialogAgents_[agent]; };
  auto s = [this](SelectionAgent agent) -> QARDialogAgent* { return selectionAgents_[agent]; };
  // These eight requests match the eight rows of the shared table in BuildTransitions, which all
  // start from this state.
  add(NulState,
      {d(AxisSel), d(AxisNoNormal), d(EndPlane), d(EndSurf), d(EndSel), d(StartPlane), d(StartSurf), d(StartSel)});
  // AxisSel and AxisNoNormal are left out because they lead into this state; AxisRev and
  // AxisNormal lead back to the neutral one without a pick.
  add(DirState, {s(Line), s(LineSpec), s(Plane), d(AxisRev), d(AxisNormal), d(EndPlane), d(EndSurf), d(EndSel),
                 d(StartPlane), d(StartSurf), d(StartSel)});
  // EndSel is left out as it only leads here, while EndPlane and EndSurf stay because they are
  // also handed to AddLimitStateTransitions for this state.
  add(EndState, {s(Skin), s(RSur), s(Surf), s(Plane), d(AxisSel), d(AxisNoNormal), d(EndDim), d(EndLast), d(EndNext),
                 d(EndPlane), d(EndSurf), d(StartPlane), d(StartSurf), d(StartSel)});
  // Mirrors the end state: StartSel is left out, and the requests for the direction and the end
  // remain open.
  add(StartState, {s(Skin), s(RSur), s(Surf), s(Plane), d(AxisSel), d(AxisNoNormal), d(EndPlane), d(EndSurf), d(EndSel),
                   d(StartDim), d(StartLast), d(StartNext), d(StartPlane), d(StartSurf)});

  using Method = bool (QARPrtModifyMultiPrismCom::*)(void*);
  // Row i goes to states_[i], enter action first and leave action second, so the rows must keep
  // the order of the state enumeration.
  const std::pair<Method, Method> enterLeave[kStates] = {
      {&QARPrtModifyMultiPrismCom::AlwaysTrue, &QARPrtModifyMultiPrismCom::ActOutNul},
      {&QARPrtModifyMultiPrismCom::ActInDir, &QARPrtModifyMultiPrismCom::ActOutDir},
      {&QARPrtModifyMultiPrismCom::ActInEnd, &QARPrtModifyMultiPrismCom::ActOutEnd},
      {&QARPrtModifyMultiPrismCom::ActInStart, &QARPrtModifyMultiPrismCom::ActOutStart}};
  for (int i = 0; i < kStates; ++i) {
    states_[i]->SetEnterAction(Action(static_cast<QARActionMethod>(enterLeave[i].first)));
    states_[i]->SetLeaveAction(Action(static_cast<QARActionMethod>(enterLeave[i].second)));
  }
}

void QARPrtModifyMultiPrismCom::BuildTransitions() {
  auto notified = [this](DialogAgent agent) { return IsOutputSetCondition(dialogAgents_[agent]); };
  auto output = [this](SelectionAgent agent) { return IsOutputSetCondition(selectionAgents_[agent]); };
  auto act = [this](bool (QARPrtModifyMultiPrismCom::*method)(void*), void* data = nullptr) {
    return Action(static_cast<QARActionMethod>(method), nullptr, nullptr, data);
  };
  QARDialogState* const nul = states_[NulState];

  // The panel's requests lead from any other state to the one that waits for that input.
  struct Shared {
    StateIndex to;
    DialogAgent agent;
    StateIndex other1, other2;
  };
  // Read {DirState, AxisSel, EndState, StartState} as: AxisSel leads to DirState from the neutral
  // state, from EndState and from StartState. The target is never among its own sources.
  const Shared shared[] = {{DirState, AxisSel, EndState, StartState},   {DirState, AxisNoNormal, EndState, StartState},
                           {EndState, EndPlane, DirState, StartState},  {EndState, EndSurf, DirState, StartState},
                           {EndState, EndSel, DirState, StartState},    {StartState, StartPlane, DirState, EndState},
                           {StartState, StartSurf, DirState, EndState}, {StartState, StartSel, DirState, EndState}};
  for (const Shared& t : shared) {
    // One transition serves three source states: it is made from the neutral state, then given the
    // two others as further initial states.
    QARDialogTransition* transition = AddTransition(nul, states_[t.to], notified(t.agent));
    transition->AddInitialState(states_[t.other1]);
    transition->AddInitialState(states_[t.other2]);
  }

  QARDialogState* const dir = states_[DirState];
  // A line, a line feature or a plane can each give the direction, and one action handles all
  // three.
  for (SelectionAgent agent : {Line, LineSpec, Plane})
    AddTransition(dir, nul, output(agent), act(&QARPrtModifyMultiPrismCom::ActSelDir));
  // These two carry no action of their own; leaving the state still runs ActOutDir.
  AddTransition(dir, nul, notified(AxisRev));
  AddTransition(dir, nul, notified(AxisNormal));

  auto pick = [this](SelectionAgent agent, bool (QARPrtModifyMultiPrismCom::*method)(void*)) {
    return LimitPick{selectionAgents_[agent], static_cast<QARActionMethod>(method)};
  };
  // Both limit states use these four picks, so the actions must find out for themselves which
  // limit they serve.
  const auto picks = {
      pick(RSur, &QARPrtModifyMultiPrismCom::ActSelRSur), pick(Skin, &QARPrtModifyMultiPrismCom::ActSelSkin),
      pick(Surf, &QARPrtModifyMultiPrismCom::ActSelSurf), pick(Plane, &QARPrtModifyMultiPrismCom::ActSelPlane)};
  auto d = [this](DialogAgent agent) { return dialogAgents_[agent]; };
  // The end limit is passed as 1 and the start limit as 2. Apart from that number, the two calls
  // differ in the state, its dialog agents and the enter action.
  AddLimitStateTransitions(states_[EndState], nul, 1, picks,
                           {d(EndDim), d(EndLast), d(EndNext), d(EndPlane), d(EndSurf)},
                           static_cast<QARActionMethod>(&QARPrtModifyMultiPrismCom::ActInEnd));
  AddLimitStateTransitions(states_[StartState], nul, 2, picks,
                           {d(StartDim), d(StartLast), d(StartNext), d(StartPlane), d(StartSurf)},
                           static_cast<QARActionMethod>(&QARPrtModifyMultiPrismCom::ActInStart));
}

// Clears the agents' output; a notification already consumed would otherwise keep its
// IsOutputSetCondition true and fire the transition again.
void QARPrtModifyMultiPrismCom::Rearm(std::initializer_list<DialogAgent> agents) {
  for (DialogAgent agent : agents) dialogAgents_[agent]->InitializeAcquisition();
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
void QARPrtModifyMultiPrismCom::Initialize() {
  // Out-of-date domains are updated before the steps below that read them for the panel, the
  // handles and the dimensions.
  UpdateDomainResults();
  if (GetMode() == 0) UpdateDomains();
  // HighlightDirection reports through this argument; any value but zero shows an error, and the
  // initialisation still goes on.
  int unresolved = 0;
  HighlightDirection(unresolved);
  if (unresolved != 0) ManageError(new QARPrtPrismInputError(0x20005, "PrtPrismInp5", "QARPrtErrorMsg"));
  domainMgr_->Activate();
  if (panel_) panel_->Initialize();
  InitializeWidgetPanel();
  InitializeHandles();
  UpdateDim();
  // Registered after the set-up above, so that changes of the direction made there do not call
  // UpdateDirection on a half-prepared panel.
  ManageModelCB(1);
  // Tells the next Activate that domains, handles and dimensions are fresh, so it skips its own
  // refresh once.
  activatedOnce_ = 1;
  QARIMultiPrism_var multiPrism(feature_);
  // The chosen direction element, if there is one, is marked with 1 here; Cancel makes the same
  // call with 0.
  if (QARISpecObject_var direction = multiPrism ? multiPrism->GetDirectionElement() : nullptr;
      prt_ui_modification && direction)
    SetGraphicProperties(direction, 1);
}

void QARPrtModifyMultiPrismCom::UpdateDomainResults() {
  // One catch covers the whole loop: a domain that throws ends it, the buttons are not refreshed
  // on that pass, and the error is shown below.
  QARError* error = QARXHContext::Catch([&] {
    QARIMultiPrism_var multiPrism(feature_);
    const int count = multiPrism ? multiPrism->GetNumberOfDomains() : 0;
    // Domains are numbered from 1, so the bound is inclusive; a feature that is no multi-prism
    // counts 0 and skips the loop.
    for (int i = 1; i <= count; ++i)
      if (QARISpecObject_var domain(multiPrism->GetDomain(i)); domain && !domain->IsUpToDate()) domain->Update();
    UpdatePanelButtons();
  });
  if (error) ManageError(error);
}

void QARPrtModifyMultiPrismCom::UpdateDomains() {
  QARError* error = QARXHContext::Catch([&] {
    QARIPrtMultiPrism_var modeler(feature_);
    if (!modeler) return;
    int closed = 0, open = 0, crossing = 0;
    modeler->GetDomainReport(closed, open, crossing);
    // Closed profiles alone give no report. With 3 closed, 1 open and 0 crossing, the message
    // receives "3", "1" and "0", in that order.
    if (open != 0 || crossing != 0) {
      // Handed to ManageError and not thrown, so the handles are still aligned and the feature
      // still updated after the report.
      auto* report = new QARPrtMultiPrismInputError(0x50002, "PrtMultiPrismInp2", "QARPrtErrorMsg");
      const QARUnicodeString counts[] = {QARUnicodeString(std::to_string(closed).c_str()),
                                         QARUnicodeString(std::to_string(open).c_str()),
                                         QARUnicodeString(std::to_string(crossing).c_str())};
      report->SetNLSParameters(3, counts);
      ManageError(report);
    }
  });
  if (error) ManageError(error);
  // The sketch may now give another number of domains, so the handles are matched to them before
  // the update.
  AlignDomainHandles();
  // The update runs between mode 1 and mode 2; as Catch holds its error, the second call is
  // reached even when the build fails.
  QARMuiVisuManage::GetIt()->SetVisuMode(1);
  // A feature that fails to build says so: left silently in error it would be taken as made.
  if (QARError* failed = feature_ ? QARXHContext::Catch([&] { feature_->Update(); }) : nullptr) ManageError(failed);
  QARMuiVisuManage::GetIt()->SetVisuMode(2);
}

void QARPrtModifyMultiPrismCom::ManageModelCB(int on) {
  if (!on) {
    // Drops every callback at once and needs no feature, so it also works after feature_ has
    // become null.
    modelCallbacks_.RemoveAll();
    return;
  }
  QARIMultiPrism_var multiPrism(feature_);
  QARISpecObject_var direction = multiPrism ? multiPrism->GetDirection() : nullptr;
  if (!direction) return;
  // The two notifications are kept under separate keys but lead to the same refresh. The lambdas
  // hold this, so they must be removed before the command goes.
  modelCallbacks_.Add(kDirectionCB, direction.get(), "QARPrtModifyDirectionNotification",
                      [this] { UpdateDirection(); });
  modelCallbacks_.Add(kReverseCB, direction.get(), "QARPrtModifyRevNotification", [this] { UpdateDirection(); });
}

void QARPrtModifyMultiPrismCom::UpdateDirection() {
  UpdatePanelButtons();
  UpdateDim();
  // A direction the modeler reports as normal keeps no highlight from an earlier pick; for any
  // other direction the highlight stays.
  if (QARIPrtMultiPrism_var modeler(feature_); directionHighlight_ && modeler && modeler->IsNormalDirection())
    RemoveHighlight(directionHighlight_);
}

QARStatusChangeRC QARPrtModifyMultiPrismCom::Activate(QARCommand* cmd, QARNotification* notification) {
  if (feature_) {
    // Only an activation that does not directly follow Initialize refreshes here, since the model
    // may have changed while the command was inactive.
    if (!activatedOnce_) {
      UpdateDomainResults();
      RefreshHandles();
      UpdateDim();
    }
    activatedOnce_ = 0;
    // Old picks and notifications are cleared before the base activates, or their conditions would
    // already hold on return.
    for (QARFeatureImportAgent* agent : selectionAgents_) agent->InitializeAcquisition();
    for (QARDialogAgent* agent : dialogAgents_) agent->InitializeAcquisition();
  }
  return QARPrtModifySketchBasedFeatureCmd::Activate(cmd, notification);
}

bool QARPrtModifyMultiPrismCom::ApplyAction(void* data) {
  // A build that failed shows the update's error, from Apply as from Preview: unseen, it would
  // leave the feature silently in error.
  if (!QARPrtModifySketchBasedFeatureCmd::ApplyAction(data)) ShowUpdateError();
  // Runs after a failed build too, and the method still answers true, so a failure is shown but
  // does not stop the transition.
  ShowPreviewVisu(0);
  // Needed only as the output argument; unlike in Initialize, an unresolved direction raises no
  // message here.
  int count = 0;
  HighlightDirection(count);
  return true;
}

bool QARPrtModifyMultiPrismCom::UpdateKOAction(void* data) {
  ShowUpdateError();
  return QARPrtModifySketchBasedFeatureCmd::UpdateKOAction(data);
}

bool QARPrtModifyMultiPrismCom::UpdateOKAction(void* data) {
  // The base's answer is kept so that the highlights can go after its work without changing the
  // result.
  const bool result = QARPrtModifySketchBasedFeatureCmd::UpdateOKAction(data);
  RemoveHighlights();
  return result;
}

void QARPrtModifyMultiPrismCom::RemoveHighlights() {
  // The list holds the members' addresses, so RemoveHighlight is given each member itself and not
  // a loop copy.
  for (QARPathElement** highlight : {&endHighlight_, &startHighlight_, &directionHighlight_})
    RemoveHighlight(*highlight);
}

QARStatusChangeRC QARPrtModifyMultiPrismCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Covers a command that never had a feature and one already cancelled, as SetMultiPrism below
  // leaves feature_ null.
  if (!feature_) return QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  // With a null cmd, agents and handles are left as they are at this point; the rest of the cancel
  // runs either way.
  if (cmd) {
    DesactivateAgents();
    HideHandles();
  }
  QARIMultiPrism_var multiPrism(feature_);
  // The direction is read while feature_ is still set; after the detachment below it could no
  // longer be found to undo its marking.
  if (QARISpecObject_var direction = multiPrism ? multiPrism->GetDirectionElement() : nullptr;
      prt_ui_modification && direction)
    SetGraphicProperties(direction, 0);
  const QARStatusChangeRC result = QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  // Follows the base's cancel, which thus still runs with the feature set. It also removes the
  // model callbacks.
  SetMultiPrism(QARISpecObject_var());
  RemoveHighlights();
  EndLimitHandles();
  return result;
}
