// The thread definition command: its construction, its agents and state graph, the enter and leave
// actions of its states, the preview and its life cycle (initialisation, activation, Cancel).
#include "thread/QARPrtModifyThreadCom.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "thread/QARPrtThreadAxisAgent.h"
#include "thread/QARPrtThreadBottomAgent.h"
#include "thread/QARPrtThreadDebugAgent.h"
#include "thread/QARPrtThreadFaceRepAgent.h"
#include "thread/QARPrtThreadPanel.h"
#include "thread/QARPrtThreadPanelVid.h"
#include "thread/QARPrtThreadPanelVidWidget.h"
#include "thread/QARPrtThreadRepAgent.h"
#include "thread/ThreadStandards.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyThreadCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kThreadSelectionBehavior = 0x800844;

// A null type leaves the agent without an element type, so that the caller can add several in an
// order of its own, as for the bottom limit.
QARFeatureImportAgent* MakeSelectionAgent(const char* name, const char* type) {
  auto* agent = new QARFeatureImportAgent(name);
  if (type) agent->AddElementType(type);
  agent->SetBehavior(kThreadSelectionBehavior);
  return agent;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtModifyThreadCom::QARPrtModifyThreadCom(int creationMode, QARISpecObject_var thread, QARString context)
    : QARPrtModifyCmd("ModifyThread", creationMode, QARCommandModeUndefined, nullptr, nullptr, "ThreadHeader"),
      _Thread(thread) {
  _ThreadAxisAgent = new QARPrtThreadAxisAgent(nullptr);
  _ThreadRepAgent = new QARPrtThreadRepAgent;
  _BottomAgent = new QARPrtThreadBottomAgent(nullptr);
  _FaceRepAgent = new QARPrtThreadFaceRepAgent;
  _SupportNotifAgent = new QARDialogAgent("LimitAgent", kDialogAgentBehavior, QARCommandModeUndefined);
  _LimitNotifAgent = new QARDialogAgent("LimitAgent", kDialogAgentBehavior, QARCommandModeUndefined);
  _AxisRevAgent = new QARDialogAgent("_AxisRev", QARAgentBhvNone, QARCommandModeUndefined);
  _BottomLimitNotifAgent = new QARDialogAgent("BottomLimitAgent", kDialogAgentBehavior, QARCommandModeUndefined);
  _ClearBottomAgent = new QARDialogAgent("ModifyAgent", QARAgentBhvNone, QARCommandModeUndefined);
  _SupportAgent = MakeSelectionAgent("Support", "QARIRSur");
  _LimitAgent = MakeSelectionAgent("Limit", "QARIRSur");
  _PlaneLimitAgent = MakeSelectionAgent("PlaneLimit", "QARPlane");
  _PlaneSpecLimitAgent = MakeSelectionAgent("PlaneSpecLimit", "QARIMfPlane");
  _BottomLimitAgent = MakeSelectionAgent("BottomLimitAgent", nullptr);
  // Both kinds of plane are declared before the general surface, and the filter then decides on
  // each candidate.
  for (const char* type : {"QARPlane", "QARIMfPlane", "QARIRSur"}) _BottomLimitAgent->AddOrderedElementType(type);
  _BottomLimitAgent->SetFilter(Filter(&QARPrtModifyThreadCom::_FilterBottomLimit));
  _CreationMode = static_cast<short>(creationMode);
  SetRepeatMode(0);
  if (context == "ThreadSheetMetal") SetCommandContextAlias(QARPrtPanelCmd::FunctionalContext);
  // Just one of the two panels is created and the other pointer stays null, which is why the
  // methods below test _Panel, _VidPanel and _VidWidget before using them.
  if (IsVidDisplayRequired()) {
    _VidPanel = MakeCommandWidgetDialog<QARPrtThreadPanelVid>(this);
  } else {
    _Panel = new QARPrtThreadPanel("Panel");
    _Panel->SetFather(this);
  }
  _BottomAgent->SetFather(this);
  _ThreadAxisAgent->SetFather(this);
  for (QARFeatureImportAgent* agent :
       {_SupportAgent, _LimitAgent, _PlaneLimitAgent, _PlaneSpecLimitAgent, _BottomLimitAgent})
    AddCSOClient(agent);
  // The representations stay hidden until a later step shows them, such as PreviewAction for the
  // face representation or Activate for the depth handle.
  _ThreadRepAgent->SetVisibility(0);
  _FaceRepAgent->SetVisibility(0);
  _BottomAgent->SetVisibility(0, 0);
  // Comes after the agents and the panel are made, since SetThread hands the thread to each of
  // them. A command started without a thread, as by the creation command, gets it through a later
  // call.
  if (_Thread) SetThread(_Thread);
  // The classic panel sends its own notifications; with the widget panel the command itself is the
  // sender the agents listen to.
  QARCommand* sender = _Panel ? static_cast<QARCommand*>(_Panel) : this;
  _SupportNotifAgent->AcceptOnNotify(sender, "QARPrtThreadSupportNotification");
  _LimitNotifAgent->AcceptOnNotify(sender, "QARPrtThreadLimitNotification");
  _BottomLimitNotifAgent->AcceptOnNotify(sender, "QARPrtThreadBottomLimitNotification");
  _ClearBottomAgent->AcceptOnNotify(sender, "QARPrtThreadClearBottomLimitNotification");
  _AxisRevAgent->SetRepeatMode(1);
  // No sender is named here, unlike for the other notifications, so the reversal is not tied to
  // the panel.
  _AxisRevAgent->AcceptOnNotify(nullptr, "QARPrtAxisRevNotification");
  if (thread_debug != 0) _DebugAgent = new QARPrtThreadDebugAgent;
}

QARPrtModifyThreadCom::~QARPrtModifyThreadCom() {
  // The model callbacks are stopped before anything they could reach is taken down.
  ManageModelCB(0);
  // The temporary body of the preview is the part's until cleared: it goes with the command.
  if (_FaceRepAgent) _FaceRepAgent->ClearTemporaryBody();
  DestroyEachLater(_ThreadAxisAgent, _ThreadRepAgent, _BottomAgent, _FaceRepAgent, _SupportNotifAgent, _LimitNotifAgent,
                   _AxisRevAgent, _BottomLimitNotifAgent, _ClearBottomAgent, _SupportAgent, _LimitAgent,
                   _PlaneLimitAgent, _PlaneSpecLimitAgent, _BottomLimitAgent, _Panel);
  HideAndDestroyLater(_DebugAgent, 0);
  CloseWidgetDialogLater(_VidPanel);
  // The widget was obtained from the dialog closed above, so the pointer is dropped and not
  // destroyed here.
  _VidWidget = nullptr;
  Unhighlight(_HighlightedSupport);
  Unhighlight(_HighlightedLimit);
  EmptyISO();
}

// Changes the thread for the whole command. In edition (creation mode 0) it prepares the thread
// and resolves its support and limit; in creation it only settles the standard. A null thread
// stops the model callbacks and detaches the panel and the agents, which is how Cancel uses it.
void QARPrtModifyThreadCom::SetThread(const QARISpecObject_var& thread) {
  if (!thread) ManageModelCB(0);
  _Thread = thread;
  if (_Thread && _CreationMode == 0) {
    if (QARIPrtThread_var prt{_Thread}) prt->PrepareEdition();
    // The counter is passed to both resolutions and set back to 0 between them, so that the second
    // does not start from the first one's result.
    int count = 0;
    SupportResolution(count);
    count = 0;
    LimitResolution(count);
    if (_DebugAgent) {
      _DebugAgent->SetFeature(_Thread);
      _DebugAgent->SetVisibility(1);
    }
    // The position can only be computed again from both faces, so a thread missing one of them
    // keeps the position it has.
    QARIThread_var faces(_Thread);
    if (faces && faces->GetLateralFace() && faces->GetLimitFace())
      if (QARIPrtThread_var prt{_Thread}) prt->RecomputePosition();
  } else if (_Thread) {
    QARIThread_var faces(_Thread);
    QARIPrtThread_var prt(_Thread);
    // A new thread that already has a standard table but lacks a face is put back to no standard,
    // then refreshed to match.
    if (prt && prt->GetStandardTable() && faces && (!faces->GetLateralFace() || !faces->GetLimitFace())) {
      SetNoStandard(_Thread);
      prt->RefreshFromStandard();
    }
  }
  // Runs for a null thread too, so that no agent goes on holding the previous one.
  if (_Panel) _Panel->SetFeature(_Thread);
  if (_ThreadAxisAgent) _ThreadAxisAgent->SetThread(_Thread);
  if (_ThreadRepAgent) _ThreadRepAgent->SetFeature(_Thread);
  if (_BottomAgent) _BottomAgent->SetThread(_Thread);
  if (_FaceRepAgent) _FaceRepAgent->SetFeature(_Thread);
}

QARDlgDialog* QARPrtModifyThreadCom::GiveMyPanel() { return _Panel; }

QARVidFraDialog* QARPrtModifyThreadCom::GiveMyVidPanel() { return _VidPanel; }

// Gives the resource files from the most derived class down: level 0 is this command, level 1 its
// base, and from level 2 the next class is asked with its own numbering, so level 3 becomes its
// level 1.
const char* QARPrtModifyThreadCom::GetResourceFilename(int level) const {
  if (level <= 0) return "QARPrtModifyThreadCom";
  if (level == 1) return "QARPrtModifyCmd";
  return QARMMUIPanelStateCmd::GetResourceFilename(level - 2);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadCom::BuildGraph() {
  // Nothing can be defined without a thread: the graph is a single state leading to cancel, and
  // neither the panel states nor Initialize are reached.
  if (!_Thread) {
    AddTransition(GetInitialState("NulState"), GetCancelState());
    return;
  }
  // The command starts by asking for the support. BuildStates and BuildTransitions index this
  // array, so all four states must exist before they are called.
  states_[SupportState] = GetInitialPanelState("SupportState");
  states_[LimitState] = AddPanelState("LimitState");
  states_[BottomLimState] = AddPanelState("BottomLimState");
  states_[ModifyState] = AddPanelState("ModifyState");
  BuildStates();
  BuildTransitions();
  QARPrtModifyCmd::BuildGraph();
  // Comes last because it shows the panel and starts the acquisitions, which need the complete
  // graph.
  Initialize();
}

void QARPrtModifyThreadCom::BuildStates() {
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  // Each selecting state holds the agents of its own selection and the notification agents of the
  // other fields, but not the notification of its own field. ModifyState selects nothing and
  // therefore listens to all three fields.
  add(SupportState, {_SupportAgent, _LimitNotifAgent, _AxisRevAgent, _ThreadAxisAgent, _ThreadRepAgent, _BottomAgent,
                     _FaceRepAgent, _BottomLimitNotifAgent, _ClearBottomAgent});
  add(LimitState,
      {_PlaneSpecLimitAgent, _LimitAgent, _PlaneLimitAgent, _SupportNotifAgent, _AxisRevAgent, _ThreadAxisAgent,
       _ThreadRepAgent, _BottomAgent, _FaceRepAgent, _BottomLimitNotifAgent, _ClearBottomAgent});
  add(BottomLimState, {_BottomLimitAgent, _SupportNotifAgent, _AxisRevAgent, _ThreadAxisAgent, _ThreadRepAgent,
                       _BottomAgent, _FaceRepAgent, _LimitNotifAgent, _ClearBottomAgent});
  add(ModifyState, {_SupportNotifAgent, _LimitNotifAgent, _AxisRevAgent, _ThreadAxisAgent, _ThreadRepAgent,
                    _BottomAgent, _FaceRepAgent, _BottomLimitNotifAgent, _ClearBottomAgent});
  using C = QARPrtModifyThreadCom;
  // Keeps each state with its own enter and leave actions, so that a pair cannot be split between
  // two states.
  struct EnterLeave {
    StateIndex state;
    bool (C::*enter)(void*);
    bool (C::*leave)(void*);
  };
  for (const EnterLeave& a : {EnterLeave{SupportState, &C::ActInSupportState, &C::ActOutSupportState},
                              EnterLeave{LimitState, &C::ActInLimitState, &C::ActOutLimitState},
                              EnterLeave{ModifyState, &C::ActInModify, &C::ActOutModify},
                              EnterLeave{BottomLimState, &C::ActInBottomLimitState, &C::ActOutBottomLimitState}}) {
    states_[a.state]->SetEnterAction(Action(a.enter));
    states_[a.state]->SetLeaveAction(Action(a.leave));
  }
}

void QARPrtModifyThreadCom::BuildTransitions() {
  using C = QARPrtModifyThreadCom;
  auto to = [this](StateIndex from, StateIndex target, QARDialogCondition* condition,
                   QARDialogAction* action = nullptr) {
    AddTransition(states_[from], states_[target], condition, action);
  };
  // The conditions and actions are made once and shared by the transitions that use them.
  QARDialogCondition* const support = Condition(&C::CondSupport);
  QARDialogCondition* const limit = Condition(&C::CondLimit);
  QARDialogCondition* const supportSelected = Condition(&C::CondSupportSelected);
  QARDialogCondition* const limitSelected = Condition(&C::CondLimitSelected);
  QARDialogAction* const selSupport = Action(&C::ActSelSupport);
  QARDialogAction* const selLimit = Action(&C::ActSelLimit);
  QARDialogAction* const selBoth = AndAction(selSupport, selLimit);
  QARDialogAction* const reverse = Action(&C::ReverseDirection);
  QARDialogAction* const clearBottom = Action(&C::ActClearBottomLim);
  QARDialogCondition* const reversal = IsOutputSetCondition(_AxisRevAgent);
  QARDialogCondition* const cleared = IsOutputSetCondition(_ClearBottomAgent);
  // The target depends on what is still needed. From an empty thread, picking a support leads to
  // LimitState, and a limit picked there leads to ModifyState. If the limit is already selected,
  // the support alone leads to ModifyState.
  to(SupportState, ModifyState, AndCondition(support, limit), selBoth);
  to(SupportState, ModifyState, AndCondition(support, limitSelected), selSupport);
  to(SupportState, LimitState, AndCondition(support, NotCondition(limitSelected)), selSupport);
  to(SupportState, LimitState, IsLastModifiedAgentCondition(_LimitNotifAgent));
  // Reversing the axis or clearing the bottom limit does not change what the user is being asked
  // for, so both return to the same state. From BottomLimState, clearing goes to ModifyState
  // instead, as nothing is left to select.
  to(SupportState, SupportState, reversal, reverse);
  to(SupportState, SupportState, cleared, clearBottom);
  to(LimitState, SupportState, IsLastModifiedAgentCondition(_SupportNotifAgent));
  to(LimitState, ModifyState, AndCondition(support, limit), selBoth);
  // The limit may come first: it is recorded and the command goes back to ask for the support.
  to(LimitState, SupportState, AndCondition(limit, NotCondition(supportSelected)), selLimit);
  to(LimitState, ModifyState, AndCondition(limit, supportSelected), selLimit);
  to(LimitState, LimitState, reversal, reverse);
  to(LimitState, LimitState, cleared, clearBottom);
  to(ModifyState, SupportState, IsLastModifiedAgentCondition(_SupportNotifAgent));
  to(ModifyState, LimitState, IsLastModifiedAgentCondition(_LimitNotifAgent));
  to(ModifyState, ModifyState, reversal, reverse);
  to(ModifyState, ModifyState, cleared, clearBottom);
  // A bottom element is accepted only when CondValidBottomElem holds; until then the state stays
  // open for another pick, a change of field or a clear.
  to(BottomLimState, ModifyState, Condition(&C::CondValidBottomElem), Action(&C::ActSelBottomLim));
  to(BottomLimState, SupportState, IsOutputSetCondition(_SupportNotifAgent));
  to(BottomLimState, LimitState, IsOutputSetCondition(_LimitNotifAgent));
  to(BottomLimState, ModifyState, cleared, clearBottom);
  to(LimitState, BottomLimState, IsOutputSetCondition(_BottomLimitNotifAgent));
  to(SupportState, BottomLimState, IsOutputSetCondition(_BottomLimitNotifAgent));
  to(ModifyState, BottomLimState, IsOutputSetCondition(_BottomLimitNotifAgent));
}

// ---------------------------------------------------------------------------------------------
// Enter and leave actions
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadCom::HideFaceRep() {
  if (!_FaceRepAgent) return;
  _FaceRepAgent->SetVisibility(0);
  _FaceRepAgent->ClearTemporaryBody();
}

// In limit modes 1 and 2 the depth is not given by a value, so the depth handle has nothing to
// drag and is kept hidden. Without a thread the answer is false.
bool QARPrtModifyThreadCom::DepthIsNoValue() const {
  QARIThread_var thread(_Thread);
  return thread && (thread->GetLimitMode() == 1 || thread->GetLimitMode() == 2);
}

// Callers number the fields 1 lateral face, 2 limit, 3 bottom limit. The widget takes these
// numbers as they are, while the classic panel gets 2 for 1 and 1 for 2. Field 0 is not used.
void QARPrtModifyThreadCom::FocusSelector(int field, bool on) {
  // The classic panel numbers its fields 1 limit, 2 lateral face, 3 bottom limit.
  static constexpr int classicField[] = {0, 2, 1, 3};
  if (_Panel) {
    int flag = on ? 1 : 0;
    int which = classicField[field];
    _Panel->ManageSelectorFocus(flag, which);
  }
  if (_VidWidget) _VidWidget->ManageSelectorFocus(field, on);
}

// Gives back the reference taken by Highlight and nulls the caller's pointer, so a second call
// does nothing. The reference is released even when there is no highlight set to take the element
// from.
void QARPrtModifyThreadCom::Unhighlight(QARPathElement*& kept) {
  if (!kept) return;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(kept);
  kept->Release();
  kept = nullptr;
}

void QARPrtModifyThreadCom::Highlight(QARPathElement*& kept, QARFeatureImportAgent* agent) {
  // An agent without a value leaves the element kept so far untouched.
  if (!GetHSO() || !agent->GetValue()) return;
  Unhighlight(kept);
  kept = agent->GetValue();
  // The reference keeps the element alive once the agent drops it, since the callers reset the
  // agent right after this call.
  kept->AddRef();
}

bool QARPrtModifyThreadCom::ActInSupportState(void*) {
  HideFaceRep();
  _SupportTaken = 0;
  // Must come before the agent is reset, because the element is read from the agent's value.
  Highlight(_HighlightedSupport, _SupportAgent);
  _SupportAgent->InitializeAcquisition();
  FocusSelector(1, true);
  return true;
}

bool QARPrtModifyThreadCom::ActOutSupportState(void*) {
  // Both notifications are made ready again on the way out; one left set could fire a transition
  // in a later state.
  _SupportNotifAgent->InitializeAcquisition();
  _LimitNotifAgent->InitializeAcquisition();
  FocusSelector(1, false);
  return true;
}

bool QARPrtModifyThreadCom::ActInLimitState(void*) {
  HideFaceRep();
  _LimitTaken = 0;
  // At most the agents that hold a value change the kept element. If only the plane agent was
  // picked, the other two pass through Highlight without effect and its plane stays kept.
  for (QARFeatureImportAgent* agent : {_PlaneLimitAgent, _PlaneSpecLimitAgent, _LimitAgent}) {
    Highlight(_HighlightedLimit, agent);
    agent->InitializeAcquisition();
  }
  FocusSelector(2, true);
  if (_VidWidget) _VidWidget->SetFocusInMainParameterEditor(true);
  return true;
}

bool QARPrtModifyThreadCom::ActOutLimitState(void*) {
  _SupportNotifAgent->InitializeAcquisition();
  _LimitNotifAgent->InitializeAcquisition();
  FocusSelector(2, false);
  return true;
}

bool QARPrtModifyThreadCom::ActInBottomLimitState(void*) {
  HideFaceRep();
  FocusSelector(3, true);
  return true;
}

bool QARPrtModifyThreadCom::ActOutBottomLimitState(void*) {
  // The notification that led here is spent: the bottom field, or a new choice of the up-to-plane
  // mode, leads here again.
  _BottomLimitNotifAgent->InitializeAcquisition();
  FocusSelector(3, false);
  return true;
}

// ModifyState is left through a field notification, which is spent here so that the same field can
// call its state again.
bool QARPrtModifyThreadCom::ActOutModify(void*) {
  _SupportNotifAgent->InitializeAcquisition();
  _LimitNotifAgent->InitializeAcquisition();
  return true;
}

bool QARPrtModifyThreadCom::ActClearBottomLim(void*) {
  if (_BottomLimitAgent) {
    // The element has to leave the highlight set before the agent is reset, as the agent's value
    // is the only access to it here.
    if (QARHSO* hso = GetHSO(); hso && _BottomLimitAgent->GetValue()) hso->RemoveElement(_BottomLimitAgent->GetValue());
    _BottomLimitAgent->InitializeAcquisition();
  }
  // The clear transitions test whether this agent's output is set; left set, it would go on
  // triggering them.
  _ClearBottomAgent->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadCom::Initialize() {
  // Starts the model callbacks, which SetThread with a null thread and the destructor stop.
  ManageModelCB(1);
  if (prt_ui_modification != 0) SetVisibilityOfInputs(1);
  if (_Panel) {
    _Panel->Initialize();
    _Panel->SetFatherCommand(this);
  }
  if (_VidPanel) {
    _VidPanel->SetFeature(_Thread);
    _VidPanel->InitializeWithOkCancelPreview();
    _VidPanel->SetVisibleFlag(1);
    // The widget is taken from the dialog after its initialisation, and the event handlers are
    // added only once it is known.
    _VidWidget = _VidPanel->GetThreadWidget();
    UpdateOkCancelPreviewBtn();
    AddEventHandlers();
    if (_VidWidget) _VidWidget->SetFocusInMainParameterEditor(true);
  }
  // The check of the standards is silent in creation and may speak to the user in edition, where
  // _CreationMode is 0.
  unsigned char silent = _CreationMode ? 1 : 0;
  unsigned char found = 1;
  CheckIfThreadStdInStdDir(silent, found);
  if (_Panel) {
    _Panel->SetVisibility(QARDlgShow);
    _Panel->UpdateOkPreviewSensitivity();
  }
  _ThreadAxisAgent->InitializeAcquisition();
  _BottomAgent->InitializeAcquisition();
  UpdateVisu();
  // The handle is initialised above like the others, then hidden again when the depth is not a
  // value; the refresh makes the change visible.
  if (DepthIsNoValue()) {
    _BottomAgent->SetVisibility(0, 0);
    _BottomAgent->RefreshRep();
  }
}

QARStatusChangeRC QARPrtModifyThreadCom::Activate(QARCommand* cmd, QARNotification* notification) {
  if (_Thread) {
    // The host makes no call of its own to set the arrow up: its first activation does.
    if (_ThreadAxisAgent->IsInitialized())
      _ThreadAxisAgent->PlaceOnThread();
    else
      _ThreadAxisAgent->Initialize();
    _ThreadRepAgent->Refresh();
    // The host activates the command after its graph is built: the depth handle, which Initialize
    // hides unless the depth is a value, stays hidden then, at the first start as after a resume.
    _BottomAgent->SetVisibility(DepthIsNoValue() ? 0 : 1, 0);
    // Drops selections and field notifications left from before, so that a resumed command does
    // not act on them. The bottom limit agents are not among them.
    for (QARDialogAgent* agent : std::initializer_list<QARDialogAgent*>{
             _SupportAgent, _LimitAgent, _PlaneLimitAgent, _PlaneSpecLimitAgent, _SupportNotifAgent, _LimitNotifAgent})
      agent->InitializeAcquisition();
  }
  return QARPrtModifyCmd::Activate(cmd, notification);
}

// Hides what the command displays, lets the base class cancel and only then lets go of the thread,
// as the steps before still read it. Without a thread only the base class has work to do.
QARStatusChangeRC QARPrtModifyThreadCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  EmptyISO();
  if (!_Thread) return QARPrtModifyCmd::Cancel(cmd, notification);
  if (_Panel) _Panel->SetVisibility(QARDlgHide);
  _ThreadAxisAgent->SetVisibility(0, 0);
  _BottomAgent->SetVisibility(0, 0);
  _ThreadRepAgent->SetVisibility(0);
  HideFaceRep();
  Unhighlight(_HighlightedSupport);
  Unhighlight(_HighlightedLimit);
  const QARStatusChangeRC result = QARPrtModifyCmd::Cancel(cmd, notification);
  // Must precede SetThread: the inputs to restore are read from the thread, and with a null one
  // nothing would be restored.
  if (prt_ui_modification != 0) SetVisibilityOfInputs(0);
  SetThread(QARISpecObject_var());
  return result;
}

// The preview's temporary body is taken out of the part once the command ends with OK too.
bool QARPrtModifyThreadCom::OkAction(void* data) {
  HideFaceRep();
  return QARPrtModifyCmd::OkAction(data);
}

// Computes the preview and rebuilds the face representation from it. An error at any step goes to
// ManageError and the steps after it are skipped, but the action still returns true.
bool QARPrtModifyThreadCom::PreviewAction(void*) {
  if (QARError* error = QARXHContext::Catch([this] {
        if (QARIPrtPreview_var preview{_Thread}) preview->ComputePreview();
        // The thread is updated only while the flag is 0, so repeated previews do not update it
        // each time.
        if (!_PreviewUpdated && _Thread) {
          _Thread->Update();
          _PreviewUpdated = 1;
        }
        // The old body is hidden and cleared before the rebuild is requested, so the previous
        // preview is neither shown nor left in the part beside the new one.
        _FaceRepAgent->SetVisibility(0);
        _FaceRepAgent->ClearTemporaryBody();
        _FaceRepAgent->RequestRebuild();
        _FaceRepAgent->SetVisibility(1);
        _FaceRepAgent->OnModify();
      }))
    ManageError(error);
  return true;
}

void QARPrtModifyThreadCom::UpdateVisu() {
  if (!_Thread) return;
  QARIDimVisualization_var visualization(_Thread);
  // Needs both interfaces; a thread lacking either keeps its display of dimensions as it is.
  if (QARIDimProvider_var provider{_Thread}; visualization && provider) visualization->SetDimProvider(provider);
}

void QARPrtModifyThreadCom::UpdateOkCancelPreviewBtn() {
  if (!_VidPanel || !_Thread) return;
  QARIThread_var thread(_Thread);
  // A thread missing its lateral or its limit face cannot be built, so both buttons stay disabled
  // until the two are set.
  const bool both = thread && thread->GetLateralFace() && thread->GetLimitFace();
  _VidPanel->SetButtonEnableFlag(2, both);
  _VidPanel->SetButtonEnableFlag(0x80, both);
}

void QARPrtModifyThreadCom::SetVisibilityOfInputs(const int& show) {
  QARIThread_var thread(_Thread);
  if (!thread) return;
  // Applies to the limit face and the bottom limit, not to the lateral face. A thread without a
  // bottom limit gives a null element, which is skipped.
  for (QARISpecObject_var element : {thread->GetLimitFace(), thread->GetBottomLimit()})
    if (element) SetGraphicProperties(element, show);
}

void QARPrtModifyThreadCom::ManageBottomManip(unsigned char show) {
  if (!_BottomAgent) return;
  // The new visibility only reaches the screen through the refresh that follows.
  _BottomAgent->SetVisibility(show ? 1 : 0, 0);
  _BottomAgent->RefreshRep();
}

// Takes the entry as a pointer to member, such as &QARIPrtThreadAuto::put_Depth, so one method
// serves the entries without arguments. It does nothing without a thread or when the thread lacks
// the interface.
void QARPrtModifyThreadCom::Journal(void (QARIPrtThreadAuto::*entry)()) {
  if (QARIPrtThreadAuto_var journal{_Thread}) (journal.get()->*entry)();
}
