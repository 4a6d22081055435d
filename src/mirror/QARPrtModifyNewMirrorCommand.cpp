// The definition command of a mirror of objects: construction and the choice of panel, the state
// graph, activation with its keep-specification subscription, cancel and destruction, OK and
// Preview, the small field actions and the widget's events.
#include "mirror/QARPrtModifyNewMirrorCommand.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "mirror/MirrorAgentBehaviors.h"
#include "mirror/QARPrtCreateNewMirrorPanel.h"
#include "mirror/QARPrtMirrorPanelVid.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/profileservices.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"

// Runs the definition of a mirror from construction to delayed destruction. The constructors
// settle creation or edition and make one of two dialogs; BuildGraph reads those choices, so it
// must come after them. Picks, panel notifications and widget clicks reach agents, whose outputs
// fire the transitions between InitialState and SecondState. Activate fills the dialog from the
// mirror and subscribes to its keep-specification event, a subscription that Cancel and the
// destructor remove. OkAction leaves its verdict in lastOkValid_, which UpdateOKAction reads
// afterwards.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyNewMirrorCommand, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

QARPrtModifyNewMirrorCommand::QARPrtModifyNewMirrorCommand() : QARPrtModifyCmd("ModifyMirror", 1) {
  Construct(QARISpecObject_var());
}

QARPrtModifyNewMirrorCommand::QARPrtModifyNewMirrorCommand(const QARISpecObject_var& feature)
    : QARPrtModifyCmd("ModifyMirror", 1) {
  Construct(feature);
}

// Shared by both constructors. A null feature means creation: editionMode_ is 0, readCSOAtStart_
// is true and mirror_ stays null until _ReadCSO or Activate makes the mirror. A given feature
// means edition, and its preview is set up here at once.
void QARPrtModifyNewMirrorCommand::Construct(const QARISpecObject_var& feature) {
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
  mirror_ = QARIMirror_var(feature.get());
  editionMode_ = feature ? 1 : 0;
  readCSOAtStart_ = !feature;
  // The classic panel must exist before ShowWarningMark below, which acts on it. The widget is
  // still null at this point, so only the classic panel can receive the mark during construction.
  InitializePanelCreation();
  RegisterHeader("MirrorHeader", 0, QARString());
  preview_ = new QARPrtPatternPreview();
  preview_->SetFather(this);
  if (!feature) return;
  preview_->SetIfEditionInPreview(true);
  ShowWarningMark(false);
  preview_->SetVisibility(0);
  preview_->SetMode(0);
  preview_->OnModify();
  // A feature that is no pattern leaves the preview hidden. In mode 1 CheckValidity shows or hides
  // the warning mark but asks no question, so construction never stops on a dialog.
  if (const QARIPrtPattern_var pattern{feature}) {
    preview_->SetPattern(pattern);
    if (mirror_ && mirror_->GetMode() == 1) validity_ = CheckValidity();
    preview_->SetVisibility(1);
  }
}

// Makes either the widget dialog or the classic panel, never both. The other pointer stays null,
// which is why the code tests panel_, vidPanel_ and vidWidget_ before each use.
void QARPrtModifyNewMirrorCommand::InitializePanelCreation() {
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtMirrorPanelVid>(this);
    return;
  }
  panel_ = new QARPrtCreateNewMirrorPanel("MirrorPanel");
  panel_->SetFather(this);
}

QARPrtModifyNewMirrorCommand::~QARPrtModifyNewMirrorCommand() {
  // The callback captures this command, so it has to be removed before the object goes away.
  UnsubscribeFromKeepSpec();
  EmptyISO();
  mirror_ = nullptr;
  updateDone_ = false;
  HideAndDestroyLater(panel_, QARDlgHide);
  HideAndDestroyLater(preview_, 0);
  DestroyEachLater(acqMirrorElemAgent_, acqSelObjectAgent_, selectObjectAgent_, selectPlaneAgent_, closeCancelAgent_,
                   currentSolidAgent_, clearObjectAgent_);
  CloseWidgetDialogLater(vidPanel_);
  // The widget was obtained from the dialog that is being closed, so its pointer is only
  // forgotten, not destroyed.
  vidWidget_ = nullptr;
}

// Levels walk up the chain of resource files. Level 0 gives this command's own file and level 1
// that of QARPrtModifyCmd; from 2 on the count restarts in QARMMUIPanelStateCmd, so level 3 asks
// it for its level 1.
const char* QARPrtModifyNewMirrorCommand::GetResourceFilename(int level) const {
  if (level < 1) return "QARPrtModifyNewMirrorCommand";
  if (level == 1) return "QARPrtModifyCmd";
  return QARMMUIPanelStateCmd::GetResourceFilename(level - 2);
}

QARDlgDialog* QARPrtModifyNewMirrorCommand::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyNewMirrorCommand::GiveMyVidPanel() { return vidPanel_; }

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyNewMirrorCommand::BuildGraph() {
  using C = QARPrtModifyNewMirrorCommand;
  ManageInWorkObjectWarning(this, 0);
  selectObjectAgent_ = new QARDialogAgent("SelectObject", kDialogAgentBehavior, QARCommandModeUndefined);
  selectPlaneAgent_ = new QARDialogAgent("SelectPlane", kDialogAgentBehavior, QARCommandModeUndefined);
  closeCancelAgent_ = new QARDialogAgent("CloseCancel", QARAgentBhvNone, QARCommandModeUndefined);
  clearObjectAgent_ = new QARDialogAgent("ClearSelObjectToMirror", kDialogAgentBehavior, QARCommandModeUndefined);
  currentSolidAgent_ = new QARDialogAgent("ActCurrentSolid", kDialogAgentBehavior, QARCommandModeUndefined);
  acqMirrorElemAgent_ = new QARFeatureImportAgent("_pAcqMirrorElemAgent");
  acqSelObjectAgent_ = new QARPathElementAgent("_pAcqSelObjectAgent");
  // With the classic panel, the two field agents listen to that panel as the sender of the
  // notifications.
  if (panel_) {
    selectObjectAgent_->AcceptOnNotify(panel_, QARPrtItemNotification::ClassName());
    selectPlaneAgent_->AcceptOnNotify(panel_, QARPrtObjectNotification::ClassName());
  }
  // No panel is named as sender here: ClickMirroringEltEditor and ClickObjectToMirrorEditor send
  // the same two notifications from the command itself. The clear and current solid notifications
  // have different classes in the two kinds of dialog.
  if (IsVidDisplayRequired()) {
    selectPlaneAgent_->AcceptOnNotify(nullptr, QARPrtObjectNotification::ClassName());
    selectObjectAgent_->AcceptOnNotify(nullptr, QARPrtItemNotification::ClassName());
    clearObjectAgent_->AcceptOnNotify(nullptr, QARKstClearSelectionNotificationCtx::ClassName());
    currentSolidAgent_->AcceptOnNotify(nullptr, QARKstGetCurrentSolidNotificationCtx::ClassName());
  } else {
    clearObjectAgent_->AcceptOnNotify(nullptr, QARPrtRemoveClearNotification::ClassName());
    currentSolidAgent_->AcceptOnNotify(nullptr, QARPrtCurrentSolidNotification::ClassName());
  }
  acqSelObjectAgent_->SetElementType(QARIGeometricalElement::ClassName());
  acqSelObjectAgent_->AddElementType(QARIShape::ClassName());
  acqSelObjectAgent_->SetFilter(Filter(&C::_IsASolidItem));
  acqSelObjectAgent_->SetBehavior(kObjectsToMirrorBehavior);
  acqMirrorElemAgent_->SetElementType(QARPlane::ClassName());
  acqMirrorElemAgent_->AddElementType(QARIMfPlane::ClassName());
  // This filter reads the agent's current value, turns down what is not planar, and turns down a
  // face that the edited mirror itself produced.
  acqMirrorElemAgent_->SetFilter(Filter(&C::_IsNotSameMirrorElementAtEdition));
  acqMirrorElemAgent_->SetBehavior(kMirroringElementBehavior);

  QARDialogState* initial = GetInitialPanelState("InitialState");
  initial->AddDialogAgent(closeCancelAgent_);
  initial->AddDialogAgent(acqMirrorElemAgent_);
  // In edition the objects can be picked in SecondState only, so a pick made in InitialState goes
  // to the mirroring element alone.
  if (editionMode_ == 0) initial->AddDialogAgent(acqSelObjectAgent_);
  for (QARDialogAgent* agent : {selectObjectAgent_, currentSolidAgent_, clearObjectAgent_})
    initial->AddDialogAgent(agent);
  // In creation the first state is entered through _ReadCSO, which takes the preselection and
  // makes the mirror if there is none yet. In edition it only updates the panel.
  initial->SetEnterAction(editionMode_ == 0 && readCSOAtStart_ ? Action(&C::_ReadCSO) : Action(&C::EnterInitialState));
  QARDialogState* second = AddPanelState("SecondState");
  // SecondState has no acqMirrorElemAgent_, so a plane picked here cannot replace the mirroring
  // element. selectPlaneAgent_ is here instead, as the way back to InitialState.
  for (QARDialogAgent* agent : {closeCancelAgent_, selectObjectAgent_, static_cast<QARDialogAgent*>(acqSelObjectAgent_),
                                selectPlaneAgent_, currentSolidAgent_, clearObjectAgent_})
    second->AddDialogAgent(agent);
  second->SetEnterAction(Action(&C::EnterSecondState));

  AddTransition(initial, GetCancelState(), IsOutputSetCondition(closeCancelAgent_), Action(&C::ExecuteUndo));
  AddTransition(second, GetCancelState(), IsOutputSetCondition(closeCancelAgent_), Action(&C::ExecuteUndo));
  AddTransition(initial, initial, IsOutputSetCondition(acqMirrorElemAgent_), Action(&C::ActSelMirroringElement));
  AddTransition(initial, initial, IsOutputSetCondition(acqSelObjectAgent_), Action(&C::ActSelObjectToMirror));
  // This transition waits for no agent output: it fires on the flag that _ReadCSO sets, so
  // preselected objects are taken without a further pick. Edition does not read the preselection
  // and has no such transition.
  if (editionMode_ == 0)
    AddTransition(initial, initial, Condition(&C::_IsNotEmptyCSO), Action(&C::ActSelObjectToMirror));
  AddTransition(initial, second, IsOutputSetCondition(selectObjectAgent_), Action(&C::ActSelObjectToMirrorField));
  AddTransition(second, second, IsOutputSetCondition(acqSelObjectAgent_), Action(&C::ActSelObjectToMirror));
  AddTransition(second, initial, IsOutputSetCondition(selectPlaneAgent_), Action(&C::ActSelMirrorElemField));
  // Clearing the objects and taking the current solid both end in SecondState, whichever state
  // they start from, so the next pick is again an object.
  AddTransition(second, second, IsOutputSetCondition(clearObjectAgent_), Action(&C::ClearObjectToMirror));
  AddTransition(initial, second, IsOutputSetCondition(clearObjectAgent_), Action(&C::ClearObjectToMirror));
  AddTransition(initial, second, IsOutputSetCondition(currentSolidAgent_), Action(&C::ActCurrentSolid));
  AddTransition(second, second, IsOutputSetCondition(currentSolidAgent_), Action(&C::ActCurrentSolid));
}

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyNewMirrorCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  // _ReadCSO may have made the mirror already, since the first state is entered before activation.
  // The test on mirror_ keeps a second, empty mirror from being created, also when the command is
  // activated again.
  if (editionMode_ == 0 && !mirror_) CreateNewMirror(mirror_);
  auto* activation = dynamic_cast<QARStateActivateNotification*>(notification);
  // Only an activation of type 0 builds and fills the dialog. Any other one leaves the dialog as
  // it stands and goes on to the agents and the subscription.
  if (activation && activation->GetType() == 0) {
    const QARIPrtMirror_var prt(mirror_.get());
    const bool older = prt && prt->IsOlderKind();
    if (panel_) {
      panel_->SetFatherCommand(this);
      panel_->SetMirror(mirror_);
      panel_->BuildLayout();
      panel_->Initialize();
      panel_->SetVisibility(QARDlgShow);
      SetFeatureInPanel();
      // The restriction comes after SetFeatureInPanel, which sets the state and the sensitivity of
      // the option and could otherwise override it.
      if (older) panel_->GiveRestrictedNewPanelForOldMirror();
    }
    if (vidPanel_) {
      vidPanel_->SetFeature(QARISpecObject_var(mirror_.get()));
      vidPanel_->InitializeWithOkCancelPreview();
      vidPanel_->SetVisibleFlag(1);
      // From here on vidWidget_ can be used; until this line, calls such as ShowWarningMark skip
      // the widget.
      vidWidget_ = dynamic_cast<QARPrtMirrorPanelVidWidget*>(vidPanel_->GetApplicativeWidget());
      // The warning shows only the result of a check that failed.
      if (vidWidget_ && validity_) vidWidget_->ManageDisplayWarningButton(0);
      // Needed in addition to the call inside SetFeatureInVidPanel, which returns early when the
      // mirror has no objects, as is the case for a newly created one.
      ManageOkPreviewVIDSensibility();
      SetFeatureInVidPanel();
      AddEventHandlers();
      if (older && vidWidget_) vidWidget_->RestrictedDisplayForOldMirror();
    }
  }
  // Objects read from the preselection wait for their transition.
  if (acqSelObjectAgent_ && !objectsPreselected_) acqSelObjectAgent_->InitializeAcquisition();
  if (selectObjectAgent_) selectObjectAgent_->InitializeAcquisition();
  // Comes after the creation above, because without a mirror there is nothing to subscribe to.
  SubscribeToKeepSpec();
  return QARPrtModifyCmd::Activate(cmd, notification);
}

// One subscription at a time: an activation after a deactivation takes the place of the previous
// one, so that a push of the option refreshes the preview once.
void QARPrtModifyNewMirrorCommand::SubscribeToKeepSpec() {
  UnsubscribeFromKeepSpec();
  if (!mirror_) return;
  // The publisher is kept apart from mirror_, so the callback is removed from the very object it
  // was added to, even if mirror_ has changed since.
  keepSpecPublisher_ = QARISpecObject_var(mirror_.get());
  keepSpecSubscription_ =
      QARInterfaceEvents::AddCallback(keepSpecPublisher_.get(), QARPrtMirrorPushKeepSpecNotification::ClassName(),
                                      [this] { CallToShowMirrorPreviewLite(); });
}

// May be called any number of times: the identifier goes back to 0 and the publisher to null, so a
// second call, for instance from the destructor after Cancel, removes nothing.
void QARPrtModifyNewMirrorCommand::UnsubscribeFromKeepSpec() {
  if (keepSpecSubscription_ != 0 && keepSpecPublisher_)
    QARInterfaceEvents::RemoveCallback(keepSpecPublisher_.get(), keepSpecSubscription_);
  keepSpecSubscription_ = 0;
  keepSpecPublisher_ = nullptr;
}

// The keep-specification subscription stays in place here; the next Activate replaces it. With
// objectsPreselected_ cleared, that Activate also resets the object agent.
QARStatusChangeRC QARPrtModifyNewMirrorCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  if (acqSelObjectAgent_) acqSelObjectAgent_->InitializeAcquisition();
  objectsPreselected_ = false;
  EmptyISO();
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyNewMirrorCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (panel_) panel_->SetVisibility(QARDlgHide);
  EmptyISO();
  // However it ends, the command leaves nothing highlighted.
  EmptySO();
  // Done before the undo below, so changes made while undoing cannot call back into the preview.
  UnsubscribeFromKeepSpec();
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  // Only a cancel notification of type 1 rolls the changes back; an ending of another type, or
  // with another notification, keeps them.
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

// ---------------------------------------------------------------------------------------------
// OK and Preview
// ---------------------------------------------------------------------------------------------
// A mirror of a list whose check failed is not validated: the OK answers false, so the command
// stays open with the warning shown, rather than reporting a validation that did not happen.
bool QARPrtModifyNewMirrorCommand::OkAction(void* data) {
  // A mirror in mode 1 is not checked again, since CheckValidity answers true for it in any case
  // and ShowMirrorPreviewLite already runs the check for its warning mark. A null mirror also
  // gives true.
  if (!mirror_ || mirror_->GetMode() != 1) validity_ = CheckValidity();
  bool result = false;
  if (IsMirrorOfList()) {
    result = validity_ ? QARPrtModifyCmd::OkAction(data) : false;
    lastOkValid_ = validity_;
  } else {
    // Outside a list, the base OK runs even after a failed check. The verdict still counts: with
    // validity_ false, UpdateOKAction then skips the update.
    lastOkValid_ = validity_;
    result = QARPrtModifyCmd::OkAction(data);
  }
  // Allows one update for this OK, whatever its result.
  updateDone_ = false;
  return result;
}

bool QARPrtModifyNewMirrorCommand::UpdateOKAction(void* data) {
  // Worked out before the flag is set on the next line. After a valid OK, the first call finds
  // updateDone_ false and runs the base update; a second call finds it true and answers false
  // until OkAction resets it.
  const bool run = !updateDone_ && lastOkValid_;
  updateDone_ = true;
  return run ? QARPrtModifyCmd::UpdateOKAction(data) : false;
}

// The result of ApplyAction is dropped, so the preview answers true in every case.
bool QARPrtModifyNewMirrorCommand::PreviewAction(void* data) {
  QARPrtPanelCmd::ApplyAction(data);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Field actions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyNewMirrorCommand::EnterInitialState(void*) {
  // UpdateDisplay takes 1 while the mirroring element is being picked and 2 while the objects are;
  // the field actions use the same values. The widget dialog has no counterpart here.
  if (panel_) panel_->UpdateDisplay(1);
  return true;
}

bool QARPrtModifyNewMirrorCommand::EnterSecondState(void*) {
  if (panel_) panel_->UpdateDisplay(2);
  return true;
}

bool QARPrtModifyNewMirrorCommand::ActSelObjectToMirrorField(void*) {
  // Both field agents are reset, because an output left set would satisfy its transition again.
  // The graph calls this action, so the agents exist and are not tested.
  selectObjectAgent_->InitializeAcquisition();
  selectPlaneAgent_->InitializeAcquisition();
  if (panel_) panel_->UpdateDisplay(2);
  return true;
}

bool QARPrtModifyNewMirrorCommand::ActSelMirrorElemField(void*) {
  selectPlaneAgent_->InitializeAcquisition();
  selectObjectAgent_->InitializeAcquisition();
  if (panel_) panel_->UpdateDisplay(1);
  // InitialState has a transition that depends on this flag alone, so it is dropped on the way
  // back there.
  objectsPreselected_ = false;
  return true;
}

bool QARPrtModifyNewMirrorCommand::ExecuteUndo(void*) {
  ExecuteUndoAtEnd();
  return true;
}

// Reads the flag, not the selection itself. _ReadCSO sets it only if there is at least one object,
// each is a 3D result and the object agent accepts the first.
bool QARPrtModifyNewMirrorCommand::_IsNotEmptyCSO(void*) { return objectsPreselected_; }

// ---------------------------------------------------------------------------------------------
// The widget's events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyNewMirrorCommand::AddEventHandlers() {
  if (!vidWidget_) return;
  using W = QARPrtMirrorPanelVidWidget;
  using C = QARPrtModifyNewMirrorCommand;
  // Each row ties a widget event to the method that handles it. The methods share one signature,
  // so handling a further event takes one more row.
  const std::pair<QARSYPEvent*, QARPrtVidEventSubscription::Method<C>> events[] = {
      {W::QARPrtMirrorKeepSpecClick(), &C::ClickKeepSpecBox},
      {W::QARPrtMirroringEltEditorClick(), &C::ClickMirroringEltEditor},
      {W::QARPrtObjectToMirrorEditorClick(), &C::ClickObjectToMirrorEditor},
      {W::QARPrtMultiSelectorRemoveButtonClick(), &C::ClickButtonToRemove},
      {W::QARPrtMultiSelectorReplaceButtonClick(), &C::ClickButtonToReplace}};
  for (const auto& [event, method] : events) QARPrtVidEventSubscription::Subscribe(vidWidget_, event, this, method);
}

void QARPrtModifyNewMirrorCommand::ClickMirroringEltEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // selectPlaneAgent_ picks this up and leads from SecondState back to InitialState. It is not
  // among the agents of InitialState, where the element is already being picked.
  SendNotification(this, this, new QARPrtObjectNotification());
}

void QARPrtModifyNewMirrorCommand::ClickObjectToMirrorEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // A click on the field drops the object remembered by ClickButtonToReplace, so a replacement
  // left pending does not carry over to the next pick.
  objectToReplace_ = nullptr;
  SendNotification(this, this, new QARPrtItemNotification());
}

// The event brings its sender as a base type; one that is not the mirror widget is ignored. The
// single object is wrapped in a list because RemoveObjectToMirror takes one.
void QARPrtModifyNewMirrorCommand::ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs*) {
  auto* widget = dynamic_cast<QARPrtMirrorPanelVidWidget*>(sender);
  if (!widget) return;
  QARISpecObject_var object;
  widget->GetFeatureToRemove(object);
  QARListValQARISpecObject_var objects;
  objects.Append(object);
  RemoveObjectToMirror(objects);
}

void QARPrtModifyNewMirrorCommand::ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs*) {
  auto* widget = dynamic_cast<QARPrtMirrorPanelVidWidget*>(sender);
  // Only remembers the object to replace: the mirror is unchanged and no notification is sent.
  if (widget) widget->GetFeatureToReplace(objectToReplace_);
}
