// The limited-face sub-command: its three forms, its agents and state graph, the loading of a
// limited face to edit, activation, OK, Cancel and destruction. The picks, colours and arrow are in
// the Picks file, the rows of the tables in the Rows file.
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "removeface/limited/ClassicLimitedFaceTable.h"
#include "removeface/limited/QARPrtLimitedFacePanel.h"
#include "removeface/limited/QARPrtLimitingFaceInvertor.h"
#include "removeface/limited/VidLimitedFaceTable.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"
#include "thickening/OffsetCommandAgents.h"

// Lets the user give a face to limit, a limiting element and an orientation, through a graph of
// states. Each constructor settles the form once by the pointers it sets: panel_ alone, table_
// alone, or table_ together with vidWidget_. BuildGraph makes a face state and an element state,
// plus an idle state for the widget, and MakeTransitions ties them to the agents made by the
// constructors. Activate empties the picks at each start. OkAction either writes the one limited
// face or lets go of the table, whose picks are written as they are made.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyLimitedFaceCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kLimitingBehavior = 0x200000800810;
constexpr const char* kModifyLimitedFaceComCatalog = "QARPrtModifyLimitedFaceCom";

QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage(kModifyLimitedFaceComCatalog, key); }

}  // namespace

// Begin must come first, since SetUpAgents works on agents it makes, and vidWidget_ must be set
// before SubscribeWidgetEvents, which returns at once without it. Although table_ is set here,
// TableForm() is false in this form, so code meant for both tables has to test table_ itself.
QARPrtModifyLimitedFaceCom::QARPrtModifyLimitedFaceCom(int& created, QARISpecObject_var& feature, int& context,
                                                       QARPrtCreateRemoveFacePanelVidWidget* widget,
                                                       QARPrtCreateRemoveFacePanelVid* dialog, unsigned char newUI)
    : QARPrtModifyCmd("ModifyLimitedFace", created, QARCommandModeShared) {
  Begin(feature, context, newUI);
  createLimitedFaceAgent_ = NewPanelAgent("CreateLimitedFace", QARPrtCreateLimitiedFaceNotif::ClassName());
  widgetExitAgent_ = new QARDialogAgent("LimitedFaceExitAgent", kDialogAgentBehavior, QARCommandModeUndefined);
  idleAgent_ = new QARDialogAgent("LimitedFaceIdleAgent", kDialogAgentBehavior, QARCommandModeUndefined);
  vidWidget_ = widget;
  vidDialog_ = dialog;
  if (vidWidget_) table_ = std::make_unique<VidLimitedFaceTable>(vidWidget_);
  // Run under the remove-face command: what it does not take goes on to that command.
  if (vidDialog_ && vidDialog_->GetFatherCommand()) SetFather(vidDialog_->GetFatherCommand());
  SetUpAgents();
  SubscribeWidgetEvents();
}

// NewLayout() reads newUI_, which Begin sets, so the form can only be chosen after that call.
// Either panel_ is made and table_ stays null, or the reverse; the agents for rows and the table
// exit exist only in the second case.
QARPrtModifyLimitedFaceCom::QARPrtModifyLimitedFaceCom(int& created, QARISpecObject_var& feature,
                                                       QARISpecObject_var& limitedFace, int& context,
                                                       QARPrtCreateRemoveFacePanel* panel, unsigned char newUI)
    : QARPrtModifyCmd("ModifyLimitedFace", created, QARCommandModeShared) {
  Begin(feature, context, newUI);
  editedLimitedFace_ = limitedFace;
  removeFacePanel_ = panel;
  if (!NewLayout() || !panel) {
    panel_ = new QARPrtLimitedFacePanel(this, "LimitingElements");
  } else {
    table_ = std::make_unique<ClassicLimitedFaceTable>(panel);
    if (panel->GetFatherCommand()) SetFather(panel->GetFatherCommand());
    tableExitAgent_ = NewPanelAgent("LimitedFaceExitAgent", QARPrtExitLimitedFaceCmdNotif::ClassName());
    createLimitedFaceAgent_ = NewPanelAgent("CreateLimitedFace", QARPrtCreateLimitiedFaceNotif::ClassName());
    removeLimitRowAgent_ = NewPanelAgent("RemoveLimitRow", QARPrtRemoveLimitiedFaceNotif::ClassName());
    clearAllLimitRowAgent_ = NewPanelAgent("ClearAllLimitRow", QARPrtClearAllLimitiedFaceNotif::ClassName());
    fullFilledRowAgent_ = NewPanelAgent("FullFilledRow", QARPrtLimitedRowFullFilledNotif::ClassName());
    replaceLimitAgent_ = NewPanelAgent("ReplaceLimit", QARPrtEditLimitiedFaceNotif::ClassName());
  }
  SetUpAgents();
}

QARDialogAgent* QARPrtModifyLimitedFaceCom::NewPanelAgent(const char* name, const char* notification,
                                                          QARAgentBehavior behavior) {
  auto* agent = new QARDialogAgent(name, behavior, QARCommandModeUndefined);
  agent->AcceptOnNotify(nullptr, notification);
  return agent;
}

void QARPrtModifyLimitedFaceCom::Begin(const QARISpecObject_var& feature, int context, unsigned char newUI) {
  feature_ = feature;
  context_ = context;
  newUI_ = newUI;
  SetStackPanelAvailability(false);
  MakeCommonAgents();
}

// The limiting element has two agents because it can be picked as a whole two-dimensional result
// or as a single face. Each has its own action, and both actions end in TakeLimitingElement unless
// the pick is refused.
void QARPrtModifyLimitedFaceCom::MakeCommonAgents() {
  limitFaceAgent_ = NewPanelAgent("LimitFace", QARPrtSelectLimitingFaceNotif::ClassName());
  limitFaceSupAgent_ = NewPanelAgent("LimitFaceSup", QARPrtSelectLimitingSupportNotif::ClassName());
  reverseOrientationAgent_ = NewPanelAgent("ReverseOrientation", QARPrtReverseOrientationNotif::ClassName());
  clearFaceToLimitAgent_ = NewPanelAgent("ClearFaceToLimit", QARPrtClearFaceToLimitNotif::ClassName());
  clearSupportAgent_ = NewPanelAgent("ClearSupport", QARPrtClearLimitingElemNotif::ClassName());
  faceAgent_ = new QARPathElementAgent("Face", kSelectionAgentBehavior);
  biDimSkinAgent_ = new QARFeatureImportAgent("BiDimSkin", QARIMfBiDimResult::ClassName(), kLimitingBehavior);
  rSurSkinAgent_ = new QARFeatureImportAgent("RSurSkin", QARIRSur::ClassName(), kLimitingBehavior);
}

void QARPrtModifyLimitedFaceCom::SetUpAgents() {
  faceAgent_->SetElementType(QARIRSur::ClassName());
  for (QARFeatureImportAgent* agent : {biDimSkinAgent_, rSurSkinAgent_}) {
    agent->SetRepeatMode(1);
    agent->SetPrompt("Select a Limiting Face Support");
  }
}

void QARPrtModifyLimitedFaceCom::SubscribeWidgetEvents() {
  using C = QARPrtModifyLimitedFaceCom;
  using W = QARPrtCreateRemoveFacePanelVidWidget;
  if (!vidWidget_) return;
  // The rows hold only member pointers, so one static table serves all instances; the receiving
  // object is the one passed to SubscribeEventTable. In the classic table, row changes arrive
  // through agents such as removeLimitRowAgent_ instead.
  static const WidgetEventRow<C> kRows[] = {{&W::QARKstVidRemoveFaceRemoveRowInMultiTable, &C::OnRemoveRow},
                                            {&W::QARKstVidFullFilledNewRowInMultiTable, &C::OnFullFilledNewRow},
                                            {&W::QARKstVidRemoveAllRowOfMultiTable, &C::OnRemoveAllRows},
                                            {&W::QARKstVidSelectRowInMultiTable, &C::OnSelectRow}};
  SubscribeEventTable(vidWidget_, this, kRows);
}

// Must be defined where LimitedFaceTable is a complete type, because the header only declares it
// and unique_ptr deletes it here. Agents the current form never made are passed as null. The own
// panel is hidden at once but only asked to destroy itself later, and ShowArrow(0) likewise
// requests a delayed end for the arrow.
QARPrtModifyLimitedFaceCom::~QARPrtModifyLimitedFaceCom() {
  EmptyISO();
  RemoveIndicators();
  ReleaseAgents(limitFaceAgent_, limitFaceSupAgent_, reverseOrientationAgent_, createLimitedFaceAgent_,
                clearFaceToLimitAgent_, clearSupportAgent_, removeLimitRowAgent_, clearAllLimitRowAgent_,
                fullFilledRowAgent_, replaceLimitAgent_, faceAgent_, biDimSkinAgent_, rSurSkinAgent_, tableExitAgent_,
                widgetExitAgent_, idleAgent_);
  if (panel_) {
    panel_->SetVisibility(QARDlgHide);
    panel_->RequestDelayedDestruction();
  }
  panel_ = nullptr;
  vidWidget_ = nullptr;
  vidDialog_ = nullptr;
  table_.reset();
  ShowArrow(0);
  candidateFaces_ = QARListValQARISpecObject_var();
  editedLimitedFace_ = currentLimitedFace_ = replacedLimitedFace_ = nullptr;
}

// Both the caller's flag and the setting must be on: newUI 1 with the setting at 0 still gives the
// older layout.
bool QARPrtModifyLimitedFaceCom::NewLayout() const { return newUI_ != 0 && prt_removeface_new_ui != 0; }

// Index 0 is this class's own file and higher ones go up reduced by one, so index 1 asks
// QARPrtModifyCmd for its index 0.
const char* QARPrtModifyLimitedFaceCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyLimitedFaceCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyLimitedFaceCom::GiveMyPanel() {
  if (NewLayout() && TableForm()) return table_->GetClassicPanel();
  return panel_;
}

QARVidFraDialog* QARPrtModifyLimitedFaceCom::GiveMyVidPanel() { return vidDialog_; }

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyLimitedFaceCom::BuildGraph() {
  using C = QARPrtModifyLimitedFaceCom;
  if (vidDialog_) {
    vidDialog_->SetVisibleFlag(1);
    SetVidStatus(1);
    QARPrtVidEventSubscription::Subscribe(
        vidWidget_, QARPrtCreateRemoveFacePanelVidWidget::QARPrtExitLimitedFaceCmdEvent(), this, &C::OnExit);
  } else if (TableForm() && NewLayout()) {
    table_->ShowPanel();
  }
  QARPrtModifyCmd::BuildGraph();
  const QARUnicodeString facePrompt = Message("SelFaceToLimit");
  const QARUnicodeString elementPrompt = Message("SelLimitingElement");
  if (panel_) panel_->Build();
  QARDialogState* faceState = nullptr;
  QARDialogState* elementState = nullptr;
  // The initial state decides what is asked first: the limiting element in the new layout, the
  // face to limit in the older one. Both variables keep their meaning, so the code below needs no
  // second test.
  if (NewLayout()) {
    elementState = GetInitialPanelState(elementPrompt.ConvertToChar());
    faceState = AddPanelState(facePrompt.ConvertToChar());
  } else {
    faceState = GetInitialPanelState(facePrompt.ConvertToChar());
    elementState = AddPanelState(elementPrompt.ConvertToChar());
  }
  QARDialogState* idleState = vidWidget_ ? AddPanelState(Message("IdleState").ConvertToChar()) : nullptr;
  // A transition can only fire on an agent held by the state it starts from, so these lists and
  // MakeTransitions must be changed together. Each state gets its own picks, the other field's
  // agent to leave by, the reversal and its own clear button.
  AddAgents(faceState, {faceAgent_, limitFaceSupAgent_, reverseOrientationAgent_, clearFaceToLimitAgent_});
  AddAgents(elementState,
            {biDimSkinAgent_, rSurSkinAgent_, limitFaceAgent_, reverseOrientationAgent_, clearSupportAgent_});
  // Both fields of a row can be used from either state, so each state also takes the field and
  // clear agents that otherwise belong to the other one.
  if (TableForm()) {
    AddAgents(faceState, {createLimitedFaceAgent_, limitFaceAgent_, clearSupportAgent_, removeLimitRowAgent_,
                          clearAllLimitRowAgent_, fullFilledRowAgent_, tableExitAgent_, replaceLimitAgent_});
    AddAgents(elementState, {createLimitedFaceAgent_, limitFaceSupAgent_, clearFaceToLimitAgent_, removeLimitRowAgent_,
                             clearAllLimitRowAgent_, fullFilledRowAgent_, tableExitAgent_, replaceLimitAgent_});
  }
  // The idle state holds faceAgent_ but neither agent for the limiting element: a face can be
  // picked straight from idle, a limiting element only after its field has been entered.
  if (vidWidget_) {
    AddAgents(faceState, {createLimitedFaceAgent_, limitFaceAgent_, clearSupportAgent_, widgetExitAgent_, idleAgent_});
    AddAgents(elementState,
              {createLimitedFaceAgent_, limitFaceSupAgent_, clearFaceToLimitAgent_, widgetExitAgent_, idleAgent_});
    AddAgents(idleState, {createLimitedFaceAgent_, widgetExitAgent_, idleAgent_, reverseOrientationAgent_,
                          limitFaceAgent_, limitFaceSupAgent_, clearFaceToLimitAgent_, clearSupportAgent_, faceAgent_});
  }
  // An exit agent still valued from an earlier exit would satisfy its condition again once a state
  // is entered, and end the sub-command at once.
  if (table_)
    for (QARDialogState* state : {faceState, elementState, idleState})
      if (state) state->SetEnterAction(Action(&C::ResetExitAgents));
  MakeTransitions(faceState, elementState, idleState);
  // Needs the built panel, whose fields it fills, and must precede the OK update, which for the
  // own panel looks at the two picks loaded here.
  LoadEditedLimitedFace();
  UpdateOkSensitivity();
}

// The three states are those for the face, the element and idle; the last is null outside the
// widget form. A null target ends the sub-command.
void QARPrtModifyLimitedFaceCom::MakeTransitions(QARDialogState* fl, QARDialogState* le, QARDialogState* id) {
  using C = QARPrtModifyLimitedFaceCom;
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // CheckFaceToLimit does more than test: it takes the pick into faceToLimit_ or refuses it. The
  // transition's action only passes an accepted face on, so after a refusal the state stays as it
  // is.
  QARDialogCondition* face = AndCondition(valued(faceAgent_), Condition(&C::CheckFaceToLimit));
  // The exits end the sub-command through the panel command's OK path.
  QARDialogAction* ok = Action(&QARMMUIPanelStateCmd::UpdateOK);
  if (id) {
    AddTransition(fl, id, valued(idleAgent_), Action(&C::IdleAction));
    AddTransition(le, id, valued(idleAgent_), Action(&C::IdleAction));
    AddTransition(id, id, valued(idleAgent_), Action(&C::IdleAction));
    AddTransition(id, nullptr, valued(widgetExitAgent_), ok);
    AddTransition(fl, id, valued(reverseOrientationAgent_), Action(&C::ReverseOrientationAction));
    AddTransition(le, id, valued(reverseOrientationAgent_), Action(&C::ReverseOrientationAction));
    AddTransition(id, id, valued(reverseOrientationAgent_), Action(&C::ReverseOrientationAction));
    AddTransition(id, fl, valued(limitFaceAgent_), Action(&C::LimitFaceFieldAction));
    AddTransition(id, le, valued(limitFaceSupAgent_), Action(&C::LimitingElementFieldAction));
    AddTransition(id, id, valued(clearSupportAgent_), Action(&C::ClearSupportAction));
    AddTransition(id, id, valued(clearFaceToLimitAgent_), Action(&C::ClearFaceToLimitAction));
    AddTransition(id, le, face, Action(&C::FaceToLimitSelectedAction));
  }
  AddTransition(le, fl, valued(limitFaceAgent_), Action(&C::LimitFaceFieldAction));
  AddTransition(fl, le, valued(limitFaceSupAgent_), Action(&C::LimitingElementFieldAction));
  AddTransition(fl, le, face, Action(&C::FaceToLimitSelectedAction));
  AddTransition(le, le, valued(biDimSkinAgent_), Action(&C::BiDimSkinSelectedAction));
  AddTransition(le, le, valued(rSurSkinAgent_), Action(&C::RSurSkinSelectedAction));
  if (!id) {
    AddTransition(fl, fl, valued(reverseOrientationAgent_), Action(&C::ReverseOrientationAction));
    AddTransition(le, le, valued(reverseOrientationAgent_), Action(&C::ReverseOrientationAction));
  }
  AddTransition(fl, fl, valued(clearFaceToLimitAgent_), Action(&C::ClearFaceToLimitAction));
  AddTransition(le, le, valued(clearSupportAgent_), Action(&C::ClearSupportAction));
  // With its own panel the sub-command needs no more. In a table the user may clear the other
  // field or press the active one again, for instance after moving to another row, so these cases
  // get transitions that keep the state.
  if (!table_) return;
  AddTransition(fl, fl, valued(clearSupportAgent_), Action(&C::ClearSupportAction));
  AddTransition(le, le, valued(clearFaceToLimitAgent_), Action(&C::ClearFaceToLimitAction));
  AddTransition(fl, fl, valued(limitFaceAgent_), Action(&C::LimitFaceFieldAction));
  AddTransition(le, le, valued(limitFaceSupAgent_), Action(&C::LimitingElementFieldAction));
  if (TableForm()) {
    for (QARDialogState* state : {fl, le}) {
      AddTransition(state, state, valued(removeLimitRowAgent_), Action(&C::RemoveLimitRowAction));
      AddTransition(state, state, valued(replaceLimitAgent_), Action(&C::ReplaceLimitAction));
      AddTransition(state, state, valued(clearAllLimitRowAgent_), Action(&C::ClearAllLimitRowAction));
      AddTransition(state, state, valued(fullFilledRowAgent_), Action(&C::FullFilledRowAction));
    }
    for (QARDialogState* state : {fl, le}) AddTransition(state, nullptr, valued(tableExitAgent_), ok);
    return;
  }
  for (QARDialogState* state : {fl, le}) AddTransition(state, nullptr, valued(widgetExitAgent_), ok);
}

bool QARPrtModifyLimitedFaceCom::ResetExitAgents(void*) {
  if (tableExitAgent_ && NewLayout()) tableExitAgent_->InitializeAcquisition();
  if (widgetExitAgent_) widgetExitAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyLimitedFaceCom::IdleAction(void*) {
  // Idle can follow idle, so the agent is emptied at once; left valued, it would satisfy the same
  // condition again without a new request.
  idleAgent_->InitializeAcquisition();
  return true;
}

// Does nothing in the widget form or when no limited face was given for editing; the two picks
// then stay null and the orientation stays 1.
void QARPrtModifyLimitedFaceCom::LoadEditedLimitedFace() {
  const bool onPanel = (NewLayout() && TableForm()) || panel_;
  const QARIPrtLimitedFace_var limited(editedLimitedFace_);
  if (!onPanel || !limited) return;
  limited->GetFace(faceToLimit_);
  // A face that is not available is reported, but loading goes on, so the limiting element and the
  // orientation are still filled in.
  if (const QARIMfBRep_var brep(faceToLimit_); brep && FAILED(brep->IsAvailable()))
    ManageError(new QARPrtShellInputError(0x20003, "PrtShellInp3", "QARPrtErrorMsg"));
  limited->GetLimitingElement(limitingElement_);
  if (TableForm()) {
    table_->SetLimitingFace(faceToLimit_);
    table_->SetLimitingFaceSupport(limitingElement_);
  } else {
    panel_->SetLimitingFace(faceToLimit_);
    panel_->SetLimitingFaceSupport(limitingElement_);
  }
  // Read before ShowArrow, which copies orientation_ into the arrow: a stored -1 would otherwise
  // be drawn as the default 1.
  limited->GetOrientation(orientation_);
  if (faceToLimit_ && limitingElement_) ShowArrow(1);
  RefreshHighlightAndColours(1, 1, 0);
  int field = 1;
  if (TableForm())
    table_->SetFocusOnLimitSelector(field);
  else
    panel_->SetFocusOnLimitSelector(field);
}

// ---------------------------------------------------------------------------------------------
// Activation and the end
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyLimitedFaceCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // Values left from an earlier run could fire transitions before the user does anything.
  // idleAgent_ is null outside the widget form, hence the test, and the casts give the list a
  // single element type.
  for (QARDialogAgent* agent :
       {limitFaceAgent_, limitFaceSupAgent_, reverseOrientationAgent_, static_cast<QARDialogAgent*>(faceAgent_),
        static_cast<QARDialogAgent*>(biDimSkinAgent_), static_cast<QARDialogAgent*>(rSurSkinAgent_), idleAgent_})
    if (agent) agent->InitializeAcquisition();
  if (const auto* activation = dynamic_cast<QARStateActivateNotification*>(notification)) {
    if (activation->GetType() == 1) {
      ShowArrow(1);
      if (panel_) {
        panel_->SetLimitingFace(faceToLimit_);
        panel_->SetLimitingFaceSupport(limitingElement_);
      }
    }
    UpdateOkSensitivity();
  }
  const QARStatusChangeRC status = QARPrtModifyCmd::Activate(cmd, notification);
  const auto* start = dynamic_cast<QARStateActivateNotification*>(notification);
  // Replayed only after the base class has activated the command, and only at the first start, so
  // that a later return does not repeat the action.
  if (table_ && start && start->GetType() == QARActivateFirstStart) table_->ReplayPendingAction();
  if (vidDialog_) {
    const QARIAlias_var alias(feature_);
    if (alias && alias->GetAlias().GetLengthInChar() > 0) vidDialog_->SetTitle(alias->GetAlias());
  }
  // Making the last limited face current lets WriteIntoCurrentLimitedFace complete the half-filled
  // row; with none current it would add another one. Lists count from 1, so of three limited faces
  // limitedFaces[3] is taken.
  if (TableForm() && NewLayout() && table_->IsLastRowIncomplete()) {
    QARListValQARIPrtLimitedFace_var limitedFaces;
    if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetLimitedFaces(limitedFaces);
    if (limitedFaces.Size() > 0) currentLimitedFace_ = QARISpecObject_var(limitedFaces[limitedFaces.Size()]);
  }
  return status;
}

bool QARPrtModifyLimitedFaceCom::OkAction(void* data) {
  // Table picks are already in the feature, so only the colours, the current limited face and the
  // link to the table are dropped. table_ is set whenever either test holds, so it needs no check.
  if (TableForm() || vidWidget_) {
    UncolourCandidates();
    currentLimitedFace_ = nullptr;
    table_->Detach();
  } else if (const QARIRemoveFace_var removeFace = RemoveFace()) {
    QARListValQARIPrtLimitedFace_var limitedFaces;
    removeFace->GetLimitedFaces(limitedFaces);
    // Position 0 asks for a new limited face. When one is being edited, the position is its place
    // counted from 1, so the second of three gives 2.
    int position = 0;
    for (int i = 1; i <= limitedFaces.Size() && editedLimitedFace_; ++i)
      if (QARISpecObject_var(limitedFaces[i]).get() == editedLimitedFace_.get()) position = i;
    removeFace->AddLimitedFace(position, faceToLimit_, limitingElement_, orientation_);
    editedLimitedFace_ = nullptr;
  }
  return QARPrtModifyCmd::OkAction(data);
}

QARStatusChangeRC QARPrtModifyLimitedFaceCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The -1 takes the colour off the rows without putting it back. This must run before Detach()
  // and while faceToLimit_ is still set, since both supply the faces to uncolour.
  RefreshHighlightAndColours(0, 0, -1);
  ShowArrow(0);
  if (NewLayout()) UncolourCandidates();
  // A table must not go on talking to a sub-command that ends this way.
  if (table_) table_->Detach();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

bool QARPrtModifyLimitedFaceCom::CancelAction(void* data) {
  // With the own panel only OkAction writes a limited face, so there is none to restore here.
  editedLimitedFace_ = nullptr;
  return QARPrtModifyCmd::CancelAction(data);
}
