// The stiffener definition command: its construction, its agents and state graph, the profile
// tests and the profile action, and its life cycle.
#include "stiffener/QARPrtStiffenerModifyCmd.h"

#include "framework/agents/RearmAgents.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/InputObjectCheck.h"
#include "framework/sketchbased/EditionBuildOperators.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "library/VelmorUIFramework.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "stiffener/QARPrtStiffenerDepthAgent.h"
#include "stiffener/QARPrtStiffenerPanel.h"
#include "stiffener/QARPrtStiffenerPanelVid.h"
#include "stiffener/QARPrtStiffenerPanelVidWidget.h"
#include "stiffener/QARPrtStiffenerThicknessAgent.h"
#include "stiffener/StiffenerSketchRemark.h"

// Drives the stiffener dialog as a graph of five states: idle, profile choice, sketch edition,
// profile edition and plane choice. BuildGraph creates states and transitions, then Initialize
// shows the panel, previews the shape and starts following the model. A pick passes a condition
// method first, and ActProfile then writes it to the stiffener. Leave actions rearm the agents,
// since an output left set would fire its transition again. The command has either the classic
// panel or the widget dialog, so both pointers are tested before use. Cancel gives back the
// display and lets go of the stiffener last.
QAR_IMPLEMENT_CLASS(QARPrtStiffenerModifyCmd, QARPrtModifySketchBasedFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtStiffenerModifyCmd::QARPrtStiffenerModifyCmd(QARISpecObject_var stiffener, int createFlag)
    : QARPrtModifySketchBasedFeatureCmd("QARPrtStiffenerModifyCmd", createFlag, QARCommandModeUndefined, nullptr,
                                        nullptr, "CreateStiffener"),
      createFlag_(createFlag),
      feature_(stiffener) {
  sketchAgent_ = new QARFeatureImportAgent("Prof");
  sketchAgent_->AddElementType("QARI3DSketchedGeometry");
  sketchAgent_->SetFilter(Filter(static_cast<QARFilterMethod>(&QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane)));
  sketchAgent_->SetPrompt("Select a Sketch");
  planarAgent_ = new QARFeatureImportAgent("PlanarProf");
  planarAgent_->AddElementType("QARIPrtMonoDimPlanarResult");
  planarAgent_->AddElementType("QARIMfMonoDimResult");
  planarAgent_->SetPrompt("Select a Profile");
  // Both import agents wait in ProfState at the same time, so one pick there may be a sketch or a
  // planar element.
  for (QARFeatureImportAgent* agent : {sketchAgent_, planarAgent_}) {
    agent->SetBehavior(kSelectionAgentBehavior);
    agent->SetRepeatMode(1);
  }
  profileSelection_ = new QARDialogAgent("ProfSel", QARAgentBhvNone, QARCommandModeUndefined);
  profileSelection_->SetRepeatMode(1);
  profileSelection_->AcceptOnNotify(nullptr, "QARPrtProfileNotification");
  sketchEdit_ = new QARDialogAgent("_SketchEdit", QARAgentBhvNone, QARCommandModeUndefined);
  sketchEdition_ = new QAREditAgent("SketchEdition");
  profileEdit_ = new QARDialogAgent("_ProfEdit", QARAgentBhvNone, QARCommandModeUndefined);
  profileEdit_->SetRepeatMode(1);
  profileEdit_->AcceptOnNotify(nullptr, "QARPrtEditProfileNotification");
  thicknessAgent_ = new QARPrtStiffenerThicknessAgent(QARIStiffener_var(feature_), this);
  depthAgent_ = new QARPrtStiffenerDepthAgent(QARIStiffener_var(feature_), this);
  // Just one of the two panels is created, and the other pointer stays null for the whole life of
  // the command.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtStiffenerPanelVid>(this);
  } else {
    panel_ = new QARPrtStiffenerPanel(QARIStiffener_var(feature_));
  }
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  if (panel_) {
    panel_->SetFatherCommand(this);
    panel_->SetFather(this);
  }
}

QARPrtStiffenerModifyCmd::~QARPrtStiffenerModifyCmd() {
  // Following the model ends first, so that no model event reaches the panel or the arrows while
  // they are being let go.
  SubscribeStiffenerEvents(0);
  for (QARCommand* object :
       std::initializer_list<QARCommand*>{sketchAgent_, planarAgent_, panel_, profileSelection_, sketchEdit_,
                                          sketchEdition_, profileEdit_, depthAgent_, thicknessAgent_})
    if (object) object->RequestDelayedDestruction();
  panel_ = nullptr;
  if (vidPanel_) {
    // Hidden at once because the destruction is only requested here and happens later.
    vidPanel_->SetVisibleFlag(0);
    vidPanel_->RequestDelayedDestruction();
  }
  // The widget belongs to the dialog, so the pointer is dropped without a destruction request.
  widget_ = nullptr;
  profileSelections_ = 0;
}

void QARPrtStiffenerModifyCmd::SetStiffenerFeature(QARISpecObject_var stiffener) {
  // Done while feature_ still names the former stiffener. A stiffener that is not null is not
  // followed from here: Initialize subscribes to its events.
  if (!stiffener) SubscribeStiffenerEvents(0);
  feature_ = stiffener;
  if (panel_) panel_->SetStiffener(QARIStiffener_var(feature_));
  thicknessAgent_->SetStiffener(QARIStiffener_var(feature_));
  depthAgent_->SetStiffener(QARIStiffener_var(feature_));
}

QARDlgDialog* QARPrtStiffenerModifyCmd::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtStiffenerModifyCmd::GiveMyVidPanel() { return vidPanel_; }

const char* QARPrtStiffenerModifyCmd::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtStiffenerModifyCmd", index, IndexBelowFirst::kHostChain);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtStiffenerModifyCmd::BuildGraph() {
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  // Without a stiffener the graph is only an idle state with an unconditional way to cancel.
  // states_ stays empty and Initialize does not run, so no panel is shown and no event followed.
  if (!feature_) {
    AddTransition(GetInitialState("IdleState"), GetCancelState(), nullptr);
    return;
  }
  if (!createFlag_) ManageSketchShowStatus(0, 0);
  // The order matters: the transitions link entries of states_, and Initialize reads
  // profileMissing_, which BuildStates sets.
  BuildStates();
  BuildTransitions();
  Initialize();
}

void QARPrtStiffenerModifyCmd::BuildStates() {
  QARIStiffener_var stiffener(feature_);
  QARIPrtProfile_var profile(stiffener ? stiffener->GetProfile() : QARISpecObject_var());
  // The initial state depends on the profile: with two elements the command starts in IdleState,
  // while with none, or with no profile, it starts in ProfState and profileMissing_ blocks preview
  // and OK.
  if (profile && profile->GetElementCount() != 0) {
    states_[IdleState] = GetInitialPanelState("IdleState");
    states_[ProfState] = AddPanelState("ProfState");
  } else {
    states_[ProfState] = GetInitialPanelState("ProfState");
    states_[IdleState] = AddPanelState("IdleState");
    profileMissing_ = 1;
  }
  states_[EditSketchState] = AddPanelState("EditSketchState");
  states_[EditProfState] = AddDialogState("EditProfState");
  states_[PlaneState] = AddPanelState("PlaneState");
  auto add = [this](StateIndex state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  // profileEdit_ sits in four of the five states, so each of them clears it on leaving. Otherwise
  // a request that opened EditProfState would still be set there and close it at once.
  add(IdleState,
      {thicknessAgent_, depthAgent_, profileSelection_, sketchEdit_, profileEdit_, GetSketchCreationAgent()});
  add(ProfState, {sketchAgent_, planarAgent_, profileEdit_, GetSketchCreationAgent()});
  add(EditSketchState, {sketchEdition_});
  add(PlaneState, {GetPlaneAgent(), profileSelection_, profileEdit_});
  // The profile edition that "_ProfEdit" starts ends when its request comes again.
  add(EditProfState, {profileEdit_});
  using Method = bool (QARPrtStiffenerModifyCmd::*)(void*);
  // Both methods of a state are cast to the host's action type, which holds as long as they are
  // members of this command, the object they are called on.
  auto actions = [this](StateIndex state, Method enter, Method leave) {
    states_[state]->SetEnterAction(Action(static_cast<QARActionMethod>(enter)));
    states_[state]->SetLeaveAction(Action(static_cast<QARActionMethod>(leave)));
  };
  actions(IdleState, &QARPrtStiffenerModifyCmd::AlwaysTrue, &QARPrtStiffenerModifyCmd::ActOutIdle);
  actions(ProfState, &QARPrtStiffenerModifyCmd::ActInProf, &QARPrtStiffenerModifyCmd::ActOutProf);
  actions(EditSketchState, &QARPrtStiffenerModifyCmd::ActInEditSketch, &QARPrtStiffenerModifyCmd::ActOutEditSketch);
  actions(EditProfState, &QARPrtStiffenerModifyCmd::ActInEditProf, &QARPrtStiffenerModifyCmd::ActOutEditProf);
  actions(PlaneState, &QARPrtStiffenerModifyCmd::AlwaysTrue, &QARPrtStiffenerModifyCmd::ActOutPlane);
}

void QARPrtStiffenerModifyCmd::BuildTransitions() {
  using Method = bool (QARPrtStiffenerModifyCmd::*)(void*);
  auto c = [this](Method method) { return Condition(static_cast<QARConditionMethod>(method)); };
  auto a = [this](Method method) { return Action(static_cast<QARActionMethod>(method)); };
  // Makes one transition for several source states: the first source creates it and the others are
  // added as initial states. The list must not be empty, since its first entry is read unchecked.
  // Example: {IdleState, PlaneState} to ProfState is one transition with two starts.
  auto from = [this](std::initializer_list<StateIndex> sources, StateIndex target, QARDialogCondition* condition,
                     QARDialogAction* action = nullptr) {
    auto it = sources.begin();
    QARDialogTransition* transition = AddTransition(states_[*it], states_[target], condition, action);
    for (++it; it != sources.end(); ++it) transition->AddInitialState(states_[*it]);
  };
  from({IdleState, PlaneState}, ProfState, IsOutputSetCondition(profileSelection_));
  from({IdleState}, EditSketchState, IsOutputSetCondition(sketchEdit_),
       a(&QARPrtStiffenerModifyCmd::ActRearmSketchEdit));
  from({IdleState, ProfState, PlaneState}, EditProfState, IsOutputSetCondition(profileEdit_));
  from({IdleState, ProfState}, PlaneState, IsOutputSetCondition(GetSketchCreationAgent()));
  // One action serves the three ways from ProfState to IdleState, so ActProfile must itself find
  // out which agent, if either, holds a pick.
  QARDialogAction* const profile = a(&QARPrtStiffenerModifyCmd::ActProfile);
  from({ProfState}, IdleState, c(&QARPrtStiffenerModifyCmd::CondSketch), profile);
  from({ProfState}, IdleState,
       Condition(static_cast<QARConditionMethod>(&QARPrtModifySketchBasedFeatureCmd::CondKeepSketch)), profile);
  from({ProfState}, IdleState, c(&QARPrtStiffenerModifyCmd::CondPlanar), profile);
  // The stiffener may be gone by the time the sketch edition ends, and IdleState has no use
  // without it, so a null feature_ leads to cancel.
  AddTransition(states_[EditSketchState], GetCancelState(), c(&QARPrtStiffenerModifyCmd::CondNoFeature));
  from({EditSketchState}, IdleState, IsOutputSetCondition(sketchEdition_));
  from({PlaneState}, EditSketchState, IsOutputSetCondition(GetPlaneAgent()),
       Action(static_cast<QARActionMethod>(&QARPrtStiffenerModifyCmd::ActCreateSketch)));
  // The same agent opens and closes the profile edition: the first notification enters this state,
  // the second returns to IdleState.
  from({EditProfState}, IdleState, IsOutputSetCondition(profileEdit_));
}

bool QARPrtStiffenerModifyCmd::CondSketch(void* data) { return TestSketchAcqValidity(sketchAgent_, data); }

bool QARPrtStiffenerModifyCmd::CondPlanar(void* data) { return TestPlanarAcqValidity(planarAgent_, data); }

bool QARPrtStiffenerModifyCmd::CondNoFeature(void*) { return !feature_; }

// A from-side stiffener takes a sketch its check has no remark on; a from-top one any sketch.
bool QARPrtStiffenerModifyCmd::TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) {
  // backFromSketcher_, set by Desactivate, goes along so that the check can tell a return from the
  // sketcher from an ordinary pick.
  return CheckSketchPick(agent, data, backFromSketcher_, [&] {
    QARISpecObject_var element(agent->GetElementValue());
    if (QARIPrtSketch_var sketch{element}) sketch->GetSketchReference();
    QARIStiffener_var stiffener(feature_);
    QARIPrtStiffenerSketch_var checked(element);
    int code = 0;
    // The check runs only for a from-side stiffener and an element that has the check interface;
    // if one of these is lacking, or Check itself fails, no remark is raised and the pick passes.
    if (stiffener && !stiffener->IsFromTop() && checked && SUCCEEDED(checked->Check(0, code)))
      RaiseStiffenerSketchRemark(code);
    return true;
  });
}

// Unlike the sketch test, this one does not look at the mode: a planar element is checked from the
// top as well as from the side.
bool QARPrtStiffenerModifyCmd::TestPlanarAcqValidity(QARFeatureImportAgent* agent, void*) {
  if (!agent || !agent->IsOutputSet()) return false;
  QARError* error = QARXHContext::Catch([&] {
    QARIPrtStiffenerMonoDimPlanarResult_var checked(agent->GetElementValue());
    int code = 0;
    if (checked && SUCCEEDED(checked->Check(0, code))) RaiseStiffenerSketchRemark(code);
  });
  // An element without the check interface, or whose Check fails, raises nothing and is accepted
  // here.
  if (!error) return true;
  // A refused pick is taken out of the HSO and the agent is rearmed before the message, so that
  // the user can pick again; false keeps the command in ProfState.
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
  ManageError(error);
  return false;
}

bool QARPrtStiffenerModifyCmd::ActProfile(void*) {
  // A sketch goes before a planar element when both are set. With neither set, as may happen on
  // the keep-sketch transition, nothing is written and only the focus step below runs.
  QARFeatureImportAgent* agent = sketchAgent_->IsOutputSet()   ? sketchAgent_
                                 : planarAgent_->IsOutputSet() ? planarAgent_
                                                               : nullptr;
  QARIStiffener_var stiffener(feature_);
  if (agent && stiffener) {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
    const bool taken = GuardedAction(agent, [&] {
      QARISpecObject_var element(agent->GetElementValue());
      // The show state is recorded before ShowPlanarProfile changes it further down, because
      // UpdateOKAction and Cancel give that state back. A value other than 1 counts as hidden.
      if (QARIPrtMonoDimPlanarResult_var(element)) planarProfileShown_ = ShowValue(element.get()) == 1 ? 1 : 0;
      if (IsFeatureJournaled())
        if (QARIPrtStiffenerAuto_var journal = Journal()) journal->LogProfileElement(element);
      // The constraints are removed from the profile as it stands before the new element is
      // written; the constraint event follows once the stiffener has its new profile.
      QARISpecObject_var profile = stiffener->GetProfile();
      RemoveConstraints(profile);
      stiffener->SetProfileElement(element);
      DispatchConstraintEvent(feature_.get(), true);
    });
    // A failed action neither counts as a selection nor updates the shape, yet the method still
    // returns true and the graph goes on to IdleState.
    if (taken) {
      ++profileSelections_;
      if (!KeepSketch()) UpdateShape(1, 1);
      HideThicknessFromTop();
      ShowPlanarProfile(1, nullptr);
    }
  }
  // The first profile taken makes the count 1 and moves the focus to the first thickness; the
  // second makes it 2, and the focus stays where the user put it.
  if (widget_ && profileSelections_ < 2) widget_->SetFocusInMainParameterEditor(1);
  return true;
}

void QARPrtStiffenerModifyCmd::ModifyFeatureProfile(const QARISpecObject_var& element) {
  if (QARIStiffener_var stiffener{feature_}) stiffener->SetProfileElement(element);
}

// ---------------------------------------------------------------------------------------------
// Enter and leave actions
// ---------------------------------------------------------------------------------------------
bool QARPrtStiffenerModifyCmd::ActRearmSketchEdit(void*) {
  sketchEdit_->InitializeAcquisition();
  return true;
}

bool QARPrtStiffenerModifyCmd::ActOutIdle(void*) {
  // The outputs that lead out of IdleState are cleared here, so that the next visit waits for a
  // new request.
  RearmAgents({profileSelection_, sketchEdit_, GetSketchCreationAgent(), profileEdit_});
  return true;
}

bool QARPrtStiffenerModifyCmd::ActInProf(void*) {
  // The keep-sketch mark is reset on entry, before its condition can be tested in this state.
  ResetKeepSketch();
  if (panel_) panel_->SetProfileSelectorFocus(1);
  if (widget_) widget_->ManageSelectorFocus(1);
  return true;
}

bool QARPrtStiffenerModifyCmd::ActOutProf(void*) {
  RearmAgents({profileSelection_, profileEdit_, GetSketchCreationAgent()});
  if (panel_) panel_->SetProfileSelectorFocus(0);
  if (widget_) widget_->ManageSelectorFocus(0);
  return true;
}

bool QARPrtStiffenerModifyCmd::ActInEditSketch(void*) {
  // This override hides the two arrows too, so neither can be clicked while the sketch is edited.
  DesactivateAgents();
  return true;
}

bool QARPrtStiffenerModifyCmd::ActOutEditSketch(void*) {
  sketchEdition_->InitializeAcquisition();
  // Without a stiffener the next state is cancel, so the agents stay off.
  if (feature_) ActivateAgents();
  return true;
}

bool QARPrtStiffenerModifyCmd::ActInEditProf(void*) {
  EmptySO();
  // PreUpdateShapeCondition reads this flag, so no shape update runs on a half-edited profile.
  updateAllowed_ = 0;
  return true;
}

bool QARPrtStiffenerModifyCmd::ActOutEditProf(void*) {
  profileEdit_->InitializeAcquisition();
  if (QARError* error = QARXHContext::Catch([&] {
        EmptyISO();
        // Must be set before UpdateShape, which PreUpdateShapeCondition would otherwise still
        // refuse.
        updateAllowed_ = 1;
        UpdateShape(1, 1);
      }))
    ManageError(error);
  return true;
}

bool QARPrtStiffenerModifyCmd::ActOutPlane(void*) {
  RearmAgents({profileSelection_, profileEdit_});
  return true;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
void QARPrtStiffenerModifyCmd::Initialize() {
  // The stiffener's builds while the command runs go through an operator manager of their own.
  HandEditionBuildOperators(feature_, true, true);
  // Only a stiffener that existed before the command is prepared for edition; one in creation
  // skips this.
  if (!createFlag_)
    if (QARIPrtStiffener_var modeled{feature_}) modeled->PrepareEdition();
  CheckStiffenerProfile();
  if (panel_) panel_->ShowPanel();
  RefreshStiffenerDimensions();
  RefreshStiffenerButtons();
  // There is nothing to preview without a profile, and a kept sketch leaves the shape alone as
  // well.
  if (!profileMissing_ && !KeepSketch()) UpdateShape(0, 1);
  if (QARIStiffener_var stiffener{feature_}; stiffener && panel_) panel_->SetFeatureProfile(stiffener->GetProfile());
  // The planar profile is shown for the run and its former state recorded, to be given back at OK
  // or Cancel.
  ShowPlanarProfile(1, &planarProfileShown_);
  SubscribeStiffenerEvents(1);
  depthAgent_->Initialize();
  thicknessAgent_->Initialize();
  // Comes after the thickness arrow's own Initialize, so that the arrow ends up hidden for a
  // from-top stiffener.
  HideThicknessFromTop();
  // Tells the Activate that follows that everything is fresh, so it does not check, place and
  // update a second time.
  initialised_ = 1;
  if (vidPanel_) {
    // The widget is known only once the dialog is shown for the feature, so subscribing to its
    // events and setting the focus come after.
    widget_ = ShowForFeature<QARPrtStiffenerPanelVidWidget>(vidPanel_, feature_);
    SubscribeWidgetEvents();
    if (widget_) widget_->SetFocusInMainParameterEditor(1);
  }
  if (prt_ui_modification) ProfileUnderCommandDisplay(1);
}

// The profile object shown as the command shows it (hidden) while it runs, and given back.
void QARPrtStiffenerModifyCmd::ProfileUnderCommandDisplay(int hide) {
  QARIStiffener_var stiffener(feature_);
  // Without a stiffener a null profile is passed on to SetGraphicProperties.
  QARISpecObject_var profile = stiffener ? stiffener->GetProfile() : QARISpecObject_var();
  SetGraphicProperties(profile, hide);
}

// A profile one of whose elements was deleted while the command was away says so; the command goes on.
void QARPrtStiffenerModifyCmd::CheckStiffenerProfile() {
  if (QARError* error = QARXHContext::Catch([&] {
        if (QARIStiffener_var stiffener{feature_}) CheckInputObject(stiffener->GetProfile().get());
      }))
    ManageError(error);
}

QARStatusChangeRC QARPrtStiffenerModifyCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  if (!feature_ || !GetPart()) return QARPrtModifyCmd::Activate(cmd, notification);
  QARXHContext::Guard([&] {
    // Example: Initialize leaves the flag at 1, so the first activation skips this block and sets
    // it to 0. Coming back from another command finds 0 and refreshes profile, arrows and shape,
    // which may have changed meanwhile.
    if (!initialised_) {
      CheckStiffenerProfile();
      if (panel_) panel_->RefreshProfile();
      depthAgent_->PlaceAndRedraw();
      thicknessAgent_->PlaceAndRedraw();
      UpdateShape(1, 1);
    }
    initialised_ = 0;
    if (widget_) widget_->SetSelectorIndicatorVisibility(1);
    // Picks and requests left from before the interruption are cleared, so that none fires a
    // transition on return.
    RearmAgents(
        {sketchAgent_, planarAgent_, GetPlaneAgent(), profileSelection_, profileEdit_, GetSketchCreationAgent()});
  });
  ActivateAgents();
  return QARPrtModifyCmd::Activate(cmd, notification);
}

void QARPrtStiffenerModifyCmd::DesactivateAgents() {
  QARPrtModifySketchBasedFeatureCmd::DesactivateAgents();
  thicknessAgent_->SetVisibility(0, 1);
  depthAgent_->SetVisibility(0, 1);
}

void QARPrtStiffenerModifyCmd::RefreshAgents() {
  if (panel_) panel_->RefreshProfile();
  thicknessAgent_->PlaceAndRedraw();
  depthAgent_->PlaceAndRedraw();
}

void QARPrtStiffenerModifyCmd::HideThicknessFromTop() {
  if (QARIStiffener_var stiffener{feature_}; stiffener && stiffener->IsFromTop()) thicknessAgent_->SetVisibility(0, 1);
}

QARStatusChangeRC QARPrtStiffenerModifyCmd::Desactivate(QARCommand* cmd, QARNotification* notification) {
  DesactivateAgents();
  // The name tells whether a sketcher command is at work; only its two names set
  // backFromSketcher_, which TestSketchAcqValidity passes on later.
  const QARUnicodeString name = GetZVNCmdName();
  // In a creation that the command stack started, the sketcher is no interruption to come back from.
  if (!IsStartedInCreationMode() && (name == "ZVNSketchStacked" || name == "PRTSketch")) backFromSketcher_ = 1;
  if (widget_) widget_->SetSelectorIndicatorVisibility(0);
  // Calls the panel command's version directly, passing over any in the classes between.
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

// OK is insensitive without a profile; an OK that reaches the command all the same confirms
// nothing.
bool QARPrtStiffenerModifyCmd::OkAction(void* data) {
  if (profileMissing_) return false;
  return QARPrtPanelCmd::OkAction(data);
}

bool QARPrtStiffenerModifyCmd::UpdateOKAction(void* data) {
  // The base confirms first; the planar profile's show state is given back afterwards whatever the
  // result, which is returned unchanged.
  const bool result = QARPrtPanelCmd::UpdateOKAction(data);
  ShowPlanarProfile(planarProfileShown_, nullptr);
  planarProfileShown_ = 0;
  return result;
}

QARStatusChangeRC QARPrtStiffenerModifyCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Without a stiffener there is no profile display to give back, so the base cancels alone.
  if (!feature_) return QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  // The display is given back while feature_ still names the stiffener, and before the base
  // cancels.
  ShowPlanarProfile(planarProfileShown_, nullptr);
  EmptySO();
  thicknessAgent_->SetVisibility(0, 1);
  depthAgent_->SetVisibility(0, 1);
  if (prt_ui_modification) ProfileUnderCommandDisplay(0);
  const QARStatusChangeRC result = QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
  // Comes last because the steps above still use feature_. It ends the event subscription and
  // leaves the panel and both arrows without a stiffener.
  SetStiffenerFeature(QARISpecObject_var());
  return result;
}
