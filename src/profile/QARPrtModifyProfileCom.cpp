// The profile definition command: its construction, its panels, what the panels call on it, the
// removal and restoration of elements, and its life cycle (activation, OK, the restoring Cancel).
#include "profile/QARPrtModifyProfileCom.h"

#include "framework/agents/RearmAgents.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "profile/QARPrtProfilePanel.h"
#include "profile/QARPrtProfilePanelVid.h"
#include "profile/QARPrtProfilePanelVidWidget.h"
#include "profile/QARPrtProfilePreviewAgent.h"
#include "profile/SubElementEdges.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/objectmodeler.h"
#include "qar/path.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/widgets.h"

// Edits the element list of one feature's profile and can put it back as it was. The elements live
// in the profile itself: each change made here raises a modification notification, to which the
// command subscribes, and OnProfileModified then refreshes the widget list, the OK button, the
// preview and the owner command's agents. One panel exists per command, classic or widget; the
// widget's handlers turn clicks into notifications that the dialog agents accept. SetProfile takes
// the restore point, the first Activate moves its undo mark, OkAction renews it, and CancelAction
// goes back to it.
QAR_IMPLEMENT_CLASS(QARPrtModifyProfileCom, QARPrtModifyInternalFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40c00;

// Sub-elements at load; kept from one profile command to the next, and back to sub-elements when
// the host's session is reset, as after a load.
constexpr int kSubElementModeAtLoad = 1;
int subElementMode = kSubElementModeAtLoad;
// The variable exists for its initialiser: the comma expression registers the hook while statics
// are initialised, then yields true.
const bool subElementModeResetHooked = (QARAddSessionResetHook([] { subElementMode = kSubElementModeAtLoad; }), true);

// The widget panel serves the profiles of these features only (and of functional ones when the
// host asks for it).
bool ownerTakesWidgetPanel(QARBaseUnknown* owner) {
  for (const char* kind : {"QARIPrism", "QARIRevol", "QARISweep", "QARISolidCombine", "QARIStiffener"})
    if (QARPathElement::Answers(owner, kind)) return true;
  return false;
}

}  // namespace

QARISpecObject_var QARPrtSketchOfProfileElement(const QARISpecObject_var& element) {
  if (!element) return QARISpecObject_var();
  if (QARISketch_var(element)) return element;
  // An edge has no sketch of its own, so its support is taken; a support that is not a sketch
  // falls through to the null result.
  if (QARIMfBRep_var brep = QARIMfBRep_var(element)) {
    QARISpecObject_var support = brep->GetSupport();
    if (QARISketch_var(support)) return support;
  }
  return QARISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------------------------
QARPrtModifyProfileCom::QARPrtModifyProfileCom(int createFlag, QARISpecObject_var profile, QARCommandMode mode,
                                               QARPathElement* activeObjectPath, QARPathElement* workingPath)
    : QARPrtModifyInternalFeatureCmd("ModifyProfile", createFlag, mode, activeObjectPath, workingPath) {
  // A flag rather than a final choice: the owner's kind can clear it below, and the functional
  // test can set it again.
  int useWidget = IsVidDisplayRequired() ? 1 : 0;
  // The profile is required: without one the host's null-handle error leaves at once.
  QARISpecObject_var owner = profile->GetFather();
  if (useWidget && !ownerTakesWidgetPanel(owner.get())) useWidget = 0;
  // Must stay after the kind test, because it overrides it: a functional owner that is none of the
  // listed kinds has just cleared the flag and gets it back here.
  if (QARGetEnvValue("FQYR421_QMW_VID_CID", nullptr) == 0 && owner &&
      QARPathElement::Answers(owner.get(), "QARIFunctionalSpecification"))
    useWidget = 1;
  if (useWidget) {
    vidDialog_ = new QARPrtProfilePanelVid(this);
    SetVidStatus(useWidget);
  }

  edgeSelector_ = new QARFeatureImportAgent("REdge");
  sketchSelector_ = new QARFeatureImportAgent("Sketch");
  planarSelector_ = new QARFeatureImportAgent("Planar");
  // Built only without the widget dialog, so exactly one of panel_ and vidDialog_ is non-null for
  // the whole life of the command. That is why the methods below test each of them before use.
  if (!useWidget) panel_ = new QARPrtProfilePanel("ProfilePanel", this, kPanelStyle);
  previewAgent_ = new QARPrtProfilePreviewAgent();
  const auto dialogAgent = [](const char* name) {
    return new QARDialogAgent(name, QARAgentBhvNone, QARCommandModeUndefined);
  };
  addAgent_ = dialogAgent("_Add");
  removeAgent_ = dialogAgent("_Rem");
  selectAgent_ = dialogAgent("_Sel");
  subElementAgent_ = dialogAgent("_Sub");
  wholeGeometryAgent_ = dialogAgent("_NoSub");
  sketchEditAgent_ = dialogAgent("_SketchEdit");
  sketchEditionAgent_ = new QAREditAgent("ProfSketchEdition");
  // The one dialog agent that is given no notification class below; Activate accepts it directly.
  forcingAgent_ = dialogAgent("_FooForceCondTest");

  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  // Has to follow the creation of the panel and the preview agent: SetProfile hands the profile to
  // those that exist at that moment, and they would otherwise start without one.
  SetProfile(profile);

  const auto selector = [](QARFeatureImportAgent* agent, const char* type) {
    agent->SetRepeatMode(1);
    agent->SetBehavior(kSelectionAgentBehavior);
    agent->SetElementType(type);
  };
  selector(edgeSelector_, QARIWireREdge::ClassName());
  selector(sketchSelector_, QARISketch::ClassName());
  selector(planarSelector_, "QARIPrtMonoDimPlanarResult");
  edgeSelector_->SetPrompt("Select an Edge");
  sketchSelector_->SetPrompt("Select a Sketch");
  planarSelector_->SetPrompt("Select a Profile");

  // Ties each dialog agent to one notification class. Panel clicks are sent as these
  // notifications, so a handler and its agent must name the same class, as OnListElementClick and
  // addAgent_ do with QARPrtProfileAddNotification.
  const auto accepting = [](QARDialogAgent* agent, const char* className) {
    agent->SetRepeatMode(1);
    agent->AcceptOnNotify(nullptr, className);
  };
  accepting(addAgent_, QARPrtProfileAddNotification::ClassName());
  accepting(removeAgent_, QARPrtProfileRemNotification::ClassName());
  accepting(selectAgent_, QARPrtProfileNotification::ClassName());
  accepting(subElementAgent_, QARPrtSubEltNotification::ClassName());
  accepting(wholeGeometryAgent_, QARPrtNoSubEltNotification::ClassName());
  accepting(sketchEditAgent_, QARPrtRunSketcherNotification::ClassName());
  InitializeSketchListCommand(sketchEditionAgent_);
}

QARPrtModifyProfileCom::~QARPrtModifyProfileCom() {
  // The subscription calls back into this command: it must not outlive it.
  ManageProfileCallback(0);
  // One of panel_ and vidDialog_ is null here, since only one panel was built.
  DestroyEachLater(edgeSelector_, sketchSelector_, planarSelector_, wholeGeometryAgent_, subElementAgent_, addAgent_,
                   removeAgent_, selectAgent_, sketchEditAgent_, forcingAgent_, sketchEditionAgent_, previewAgent_,
                   panel_);
  CloseWidgetDialogLater(vidDialog_);
}

// ---------------------------------------------------------------------------------------------
// What the panels call
// ---------------------------------------------------------------------------------------------
void QARPrtModifyProfileCom::SetProfile(QARISpecObject_var profile) {
  // Set before anything else because KeepRestorePoint, at the end, reads the elements through
  // profile_.
  profile_ = QARBaseUnknown_var(profile.get());
  const QARIPrtProfile_var elements(profile);
  if (panel_) panel_->SetProfile(elements);
  if (vidDialog_) vidDialog_->SetProfile(profile);
  if (previewAgent_) previewAgent_->SetProfile(elements);
  KeepRestorePoint();
}

// Copies the element handles in list order, since CancelAction appends them again in that order.
// The lists of added and removed elements are left alone; OkAction and CancelAction empty those
// themselves.
void QARPrtModifyProfileCom::KeepRestorePoint() {
  initialElements_.RemoveAll();
  for (int i = 1; i <= ElementCount(); ++i) initialElements_.Append(ElementAt(i));
  const QARISpecObject_var profile(profile_.get());
  profileWasUpToDate_ = profile && profile->IsUpToDate();
  restoreMark_ = QARUndoLog::Get().GetMark();
}

int QARPrtModifyProfileCom::GetSubElementMode() { return subElementMode; }
void QARPrtModifyProfileCom::SetSubElementMode(int mode) { subElementMode = mode; }

void QARPrtModifyProfileCom::SetCurrentIndex(int index) {
  currentIndex_ = index;
  if (previewAgent_) previewAgent_->OnProfileModified();
}

void QARPrtModifyProfileCom::AddRemovedElement(const QARISpecObject_var& element) { removedElements_.Append(element); }

// Edits the profile's list attribute directly and does not record the removal. A caller that wants
// Cancel to bring the element back calls AddRemovedElement itself, as OnRemoveElementClick does;
// CancelAction empties the list through here without recording.
void QARPrtModifyProfileCom::RemoveFromProfileList(const QARBaseUnknown_var& element) {
  QARISpecAttrAccess_var attributes(profile_);
  if (!attributes || !element) return;
  const QARSpecAttrKey key = QARKeySetVelmor::GetKeyProfileProfileList();
  for (int i = 1; i <= attributes->GetListSize(key); ++i) {
    QARISpecObject_var listed = attributes->GetSpecObjectFromList(key, i);
    if (listed && listed->IsEqual(element.get())) {
      attributes->RemoveFromList(key, i);
      // Stops at the first match, as the later positions have just moved down by one; a second
      // entry equal to the element would stay listed.
      break;
    }
  }
  if (QARIRedrawEvent_var redraw = QARIRedrawEvent_var(ProfileOwner())) redraw->RaiseRedrawEvent();
  // Sent even when no entry matched, so subscribers may be told of a change that left the list as
  // it was.
  NotifyProfileModified();
  QARIPrtSketch_var sketch(element);
  // Wires and other elements that are not sketches end here; what follows, down to emptying the
  // highlight, concerns a sketch leaving the profile.
  if (!sketch) return;
  QARISpecObject_var sketchOwner = QARISpecObject_var(element)->GetFather();
  if (sketchOwner) DispatchConstraintEvent(sketchOwner->GetImpl(), false);
  sketch->SetOutOfProfile(1);
  if (QARIRedrawEvent_var redraw = QARIRedrawEvent_var(sketchOwner)) redraw->RaiseRedrawEvent();
  if (QARHSO* highlighted = GetHSO()) highlighted->Empty();
}

// Goes through the profile interface rather than the list attribute, and records the element
// itself, so callers must not also call AddRemovedElement. The record and the out-of-profile mark
// are made even if the element was not found in the list.
void QARPrtModifyProfileCom::RemoveWholeGeometry(const QARISpecObject_var& element) {
  QARIPrtProfile_var profile(profile_);
  if (!profile || !element) return;
  for (int i = 1; i <= profile->GetElementCount(); ++i)
    if (profile->GetElement(i)->IsEqual(element.get())) {
      profile->RemoveElement(i);
      break;
    }
  if (QARBaseUnknown_var owner = ProfileOwner()) DispatchConstraintEvent(owner->GetImpl(), false);
  if (QARIPrtSketch_var sketch = QARIPrtSketch_var(element)) sketch->SetOutOfProfile(1);
  AddRemovedElement(element);
  NotifyProfileModified();
}

// Appends at the end, so a caller that rebuilds the list must add the elements in their final
// order. For a wire, the feature it lies on is redrawn as well as the profile's owner.
void QARPrtModifyProfileCom::AddToProfileList(const QARISpecObject_var& element) {
  QARISpecAttrAccess_var attributes(profile_);
  if (!attributes || !element) return;
  attributes->AppendSpecObject(QARKeySetVelmor::GetKeyProfileProfileList(), element.get(), 0, 0);
  if (QARIMfWireRedge_var wire = QARIMfWireRedge_var(element))
    if (QARIRedrawEvent_var redraw = QARIRedrawEvent_var(wire->GetUnderlyingFeature())) redraw->RaiseRedrawEvent();
  if (QARIRedrawEvent_var redraw = QARIRedrawEvent_var(ProfileOwner())) redraw->RaiseRedrawEvent();
  NotifyProfileModified();
}

// Dispatches on the profile's implementation object, the same one ManageProfileCallback subscribes
// to, so this command's own OnProfileModified is among the receivers.
void QARPrtModifyProfileCom::NotifyProfileModified() {
  if (!profile_) return;
  QARHandle<QARPrtModifyProfileNotification> event =
      QARHandle<QARPrtModifyProfileNotification>::Adopt(new QARPrtModifyProfileNotification(profile_->GetImpl()));
  QARInterfaceEvents::Dispatch(profile_->GetImpl(), event.get());
}

QARPathElement* QARPrtModifyProfileCom::GiveSketchPath(const char*) {
  // Index 0 means that no element is chosen; the list itself counts from 1.
  if (currentIndex_ == 0) return nullptr;
  QARISpecObject_var sketch = QARPrtSketchOfProfileElement(ElementAt(currentIndex_));
  return sketch ? QARSktEditorToolbox::BuildPath(sketch) : nullptr;
}

// Reads the count afresh from the profile, so it does not matter which change raised the event. An
// empty profile disables OK, and the first element added enables it again.
void QARPrtModifyProfileCom::OnProfileModified() {
  if (QARPrtProfilePanelVidWidget* widget = Widget()) widget->InitializeSelectedList();
  const int count = ElementCount();
  SetOKEnabled(count != 0);
  if (previewAgent_) previewAgent_->OnProfileModified();
  if (auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>()) owner->RefreshAgents();
}

// Can be called repeatedly with the same value: profileCallback_ is 0 exactly when there is no
// subscription, so a second 1 adds nothing and a second 0 removes nothing. InitPanels and Activate
// both rely on this, as each may subscribe.
void QARPrtModifyProfileCom::ManageProfileCallback(int on) {
  if (!profile_) return;
  if (on == 1) {
    if (profileCallback_ == 0)
      profileCallback_ = QARInterfaceEvents::AddCallback(
          profile_->GetImpl(), QARPrtModifyProfileNotification::ClassName(), [this] { OnProfileModified(); });
  } else if (profileCallback_ != 0) {
    QARInterfaceEvents::RemoveCallback(profile_->GetImpl(), profileCallback_);
    profileCallback_ = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// Panels
// ---------------------------------------------------------------------------------------------
QARDlgDialog* QARPrtModifyProfileCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyProfileCom::GiveMyVidPanel() { return vidDialog_; }

QARPrtProfilePanelVidWidget* QARPrtModifyProfileCom::Widget() const {
  return vidDialog_ ? vidDialog_->GetWidget() : nullptr;
}

void QARPrtModifyProfileCom::InitPanels() {
  try {
    if (panel_) panel_->Initialize();
    if (previewAgent_) previewAgent_->Initialize();
    ManageProfileCallback(1);
    // Tells the next Activate that the subscription is already made. It is set after the calls
    // above, so if one of them throws, the flag keeps its earlier value and a 0 makes Activate
    // subscribe instead.
    panelsInitialised_ = 1;
    if (vidDialog_) {
      vidDialog_->Initialize();
      vidDialog_->SetVisibleFlag(1);
      if (QARPrtProfilePanelVidWidget* widget = Widget()) {
        // The first element decides the mode for a profile that already has some: an edge wire
        // gives 1, a whole sketch gives 0. An empty profile keeps the mode left by the previous
        // command. This must come before the radio button is set from that mode.
        if (ElementCount() > 0) SetSubElementMode(IsSubElement(ElementAt(1)) ? 1 : 0);
        widget->InitializeRadioButton(subElementMode);
      }
      // Only the empty case needs handling here; OnProfileModified switches the button from then
      // on.
      if (ElementCount() == 0) vidDialog_->SetButtonEnableFlag(QARVidButtonOK, false);
      AddEventHandlers();
    }
  } catch (QARError* error) {
    error->Flush();
  }
}

void QARPrtModifyProfileCom::AddEventHandlers() {
  using VidWidget = QARPrtProfilePanelVidWidget;
  VidWidget* widget = Widget();
  const auto subscribe = [widget, this](QARSYPEvent* event,
                                        QARPrtVidEventSubscription::Method<QARPrtModifyProfileCom> method) {
    QARPrtVidEventSubscription::Subscribe(widget, event, this, method);
  };
  subscribe(VidWidget::QARPrtGotoProfileButtonClick(), &QARPrtModifyProfileCom::OnGotoProfileButtonClick);
  subscribe(VidWidget::QARPrtCheckWholeGeometryClick(), &QARPrtModifyProfileCom::OnCheckWholeGeometryClick);
  subscribe(VidWidget::QARPrtCheckSubElementClick(), &QARPrtModifyProfileCom::OnCheckSubElementClick);
  subscribe(VidWidget::QARPrtListElementClick(), &QARPrtModifyProfileCom::OnListElementClick);
  subscribe(VidWidget::QARPrtRemoveElementClick(), &QARPrtModifyProfileCom::OnRemoveElementClick);
}

// ---------------------------------------------------------------------------------------------
// The widget's events: the same notifications the classic panel sends
// ---------------------------------------------------------------------------------------------
void QARPrtModifyProfileCom::OnGotoProfileButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Writes the list's row straight into currentIndex_, without the preview redraw of
  // SetCurrentIndex. It must be done before the notification is sent, because GiveSketchPath uses
  // that index to find the sketch to edit.
  if (QARPrtProfilePanelVidWidget* widget = Widget()) widget->GetCurrentIndexList(currentIndex_);
  SendToMyself(new QARPrtRunSketcherNotification());
}

void QARPrtModifyProfileCom::OnCheckWholeGeometryClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // A click on the choice already in force sends nothing, so the agents see real changes of mode
  // only.
  if (subElementMode == 0) return;
  subElementMode = 0;
  SendToMyself(new QARPrtNoSubEltNotification());
}

void QARPrtModifyProfileCom::OnCheckSubElementClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (subElementMode != 0) return;
  subElementMode = 1;
  SendToMyself(new QARPrtSubEltNotification());
}

void QARPrtModifyProfileCom::OnListElementClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToMyself(new QARPrtProfileAddNotification());
}

void QARPrtModifyProfileCom::OnRemoveElementClick(QARBaseUnknown*, QARSYPEventArgs*) {
  int row = 0;
  // Takes the row under the pointer, which need not be the current element. Without a widget the
  // row stays 0.
  if (QARPrtProfilePanelVidWidget* widget = Widget()) widget->GetFlyingOverIndexList(row);
  // The list may be shorter than the row reported: with two elements, row 3 removes nothing,
  // though the notification at the end is still sent.
  if (row <= ElementCount()) {
    if (QARISpecObject_var element = ElementAt(row)) {
      if (subElementMode == 0) {
        RemoveWholeGeometry(element);
      } else {
        // Recorded here because RemoveFromProfileList does not do it, whereas RemoveWholeGeometry
        // in the other branch records for itself.
        AddRemovedElement(element);
        RemoveFromProfileList(QARBaseUnknown_var(element.get()));
      }
      // The elements after the removed one have moved down a position, so an index kept from
      // before could point at a different element.
      SetCurrentIndex(0);
    }
  }
  SendToMyself(new QARPrtProfileRemNotification());
}

void QARPrtModifyProfileCom::SetOKEnabled(bool enabled) {
  if (panel_) panel_->SetOKSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
  if (vidDialog_) vidDialog_->SetButtonEnableFlag(QARVidButtonOK, enabled);
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyProfileCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // The edition begins once the command it runs over was set aside: what that one did then is its
  // own and stays when the edition is taken back.
  auto* start = dynamic_cast<QARStateActivateNotification*>(notification);
  if (start && start->GetType() == QARActivateFirstStart) restoreMark_ = QARUndoLog::Get().GetMark();
  // Without a profile or a part there is nothing to subscribe to or preview, so only the base
  // activation runs.
  if (!profile_ || !GetPart()) return QARPrtPanelCmd::Activate(cmd, notification);
  try {
    // Skipped on the activation that follows InitPanels, which has already subscribed. The flag is
    // then cleared, so a later activation, such as a return from another command, makes sure of
    // the subscriptions and refreshes the preview.
    if (!panelsInitialised_) {
      ManageProfileCallback(1);
      if (panel_) panel_->ManageProfileCallback(1);
      if (previewAgent_) {
        previewAgent_->ManageProfileCallback(1);
        previewAgent_->OnProfileModified();
      }
    }
    panelsInitialised_ = 0;
    RearmAgents({edgeSelector_, sketchSelector_, planarSelector_, addAgent_, removeAgent_, subElementAgent_,
                 selectAgent_, wholeGeometryAgent_, sketchEditAgent_, forcingAgent_});
    // Accepted by the code on each activation that gets this far, and only after the rearming
    // above, which covers this agent too.
    forcingAgent_->Accept(nullptr, 0);
  } catch (QARError* error) {
    error->Flush();
  }
  // Outside the try block, so the current element is reset and the owner's agents are made active
  // even after a flushed error.
  ResetCurrentElement();
  return QARPrtPanelCmd::Activate(cmd, notification);
}

// The counterpart of ResetCurrentElement: it hides the preview and stops the owner's agents, while
// the profile subscriptions stay in place until Cancel or destruction.
QARStatusChangeRC QARPrtModifyProfileCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  if (previewAgent_) previewAgent_->SetVisibility(0);
  if (auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>()) owner->DesactivateAgents();
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyProfileCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  try {
    // An Escape gives the elements back as the panel's Cancel does; a sketch taken whole is listed
    // in neither list, but only an empty profile takes one.
    const bool takenWhole = initialElements_.Size() == 0 && ElementCount() > 0;
    // Runs before the subscriptions are dropped, so the panels and the preview still hear of the
    // restored elements. Example: a profile that began empty and took one sketch whole has 0
    // initial elements and a count of 1, so it is given back although both lists are empty.
    if (addedElements_.Size() > 0 || removedElements_.Size() > 0 || takenWhole) CancelAction(nullptr);
    if (previewAgent_) previewAgent_->SetVisibility(0);
    ManageProfileCallback(0);
    if (panel_) panel_->ManageProfileCallback(0);
    if (previewAgent_) previewAgent_->ManageProfileCallback(0);
  } catch (QARError* error) {
    error->Flush();
  }
  return QARPrtPanelCmd::Cancel(cmd, notification);
}

bool QARPrtModifyProfileCom::OkAction(void*) {
  removedElements_.RemoveAll();
  // Makes the accepted state the new baseline. After one sketch is accepted, initialElements_
  // holds 1 element and both lists are empty, so a following Cancel finds nothing to give back.
  KeepRestorePoint();
  addedElements_.RemoveAll();
  return true;
}

bool QARPrtModifyProfileCom::CancelAction(void*) {
  // The feature journaled each element as it was given one; the journal cannot take a line back,
  // so the edition's changes are rolled back with their lines before the elements are given back,
  // and what is confirmed later replays as it was made.
  QARUndoLog::Get().RollbackTo(restoreMark_);
  QARIPrtProfile_var profile(profile_);
  if (panel_) panel_->SetSketchNULL();
  if (QARPrtProfilePanelVidWidget* widget = Widget()) widget->SetSketchNULL();
  if (profile)
    for (int i = 1; i <= addedElements_.Size(); ++i)
      for (int j = profile->GetElementCount(); j >= 1; --j)
        if (profile->GetElement(j)->IsEqual(addedElements_[i].get())) {
          profile->RemoveElement(j);
          break;
        }
  if (QARBaseUnknown_var owner = ProfileOwner()) DispatchConstraintEvent(owner->GetImpl(), false);
  // The list is emptied and refilled rather than patched, to keep the order and avoid duplicates.
  // Example: A, B, C with B removed leaves A, C; appending B would give A, C, B, while refilling
  // from initialElements_ gives A, B, C, whether or not the rollback had already put B back.
  if (removedElements_.Size() > 0 && profile) {
    // A removal that leaves the count as it was would never end the loop.
    for (int count = profile->GetElementCount(); count > 0;) {
      // Always takes element 1, as the rest move down after each removal: a count of 2 goes to 1,
      // then 0, and the loop ends.
      RemoveFromProfileList(QARBaseUnknown_var(profile->GetElement(1).get()));
      const int left = profile->GetElementCount();
      if (left >= count) break;
      count = left;
    }
    for (int i = 1; i <= initialElements_.Size(); ++i) {
      // The try block is inside the loop so that one element that cannot be added back does not
      // keep the others out.
      try {
        AddToProfileList(initialElements_[i]);
      } catch (QARError* error) {
        ManageError(error);
      }
    }
  }
  // A sketch the list holds again is no longer out of the profile, though rebuilding the list took
  // it out on the way. Its display was not touched by the removal, so hiding it here would not
  // give the model back as it was.
  for (int i = 1; i <= initialElements_.Size(); ++i)
    if (QARIPrtSketch_var sketch = QARIPrtSketch_var(initialElements_[i])) sketch->SetOutOfProfile(0);
  NotifyProfileModified();
  // Rebuilding the element list is a change of the profile: built before, it is built again.
  const QARISpecObject_var rebuilt(profile_.get());
  // A profile that was not up to date at the restore point is left that way, as building it would
  // be a change of its own.
  if (profileWasUpToDate_ && rebuilt && !rebuilt->IsUpToDate()) rebuilt->Update();
  // Emptied last, since the steps above read both lists; a Cancel that follows then no longer
  // finds recorded changes to undo.
  addedElements_.RemoveAll();
  removedElements_.RemoveAll();
  return true;
}

const char* QARPrtModifyProfileCom::GetResourceFilename(int index) const {
  // Indexes 0 and 1 name this command and its base; later ones are passed on shifted by two, so
  // index 2 asks for 0 and index 3 for 1.
  if (index <= 0) return "QARPrtModifyProfileCom";
  if (index == 1) return "QARPrtModifyInternalFeatureCmd";
  return QARMMUIPanelStateCmd::GetResourceFilename(index - 2);
}

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------
void QARPrtModifyProfileCom::ResetCurrentElement() {
  // Assigned directly because SetCurrentIndex would send the preview through its modification
  // path, while here only its visibility needs updating.
  currentIndex_ = 0;
  if (previewAgent_) previewAgent_->UpdateVisibility();
  if (auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>()) owner->ActivateAgents();
}

// Asks the profile each time instead of keeping a count, so loops and tests made just after a
// change see the new number.
int QARPrtModifyProfileCom::ElementCount() const {
  QARIPrtProfile_var profile(profile_);
  return profile ? profile->GetElementCount() : 0;
}

// Positions start at 1 and are not checked here; the caller compares with ElementCount first.
QARISpecObject_var QARPrtModifyProfileCom::ElementAt(int index) const {
  QARIPrtProfile_var profile(profile_);
  return profile ? profile->GetElement(index) : QARISpecObject_var();
}

// Null without a profile or when the profile has no father, so callers test the result before
// dispatching to it.
QARBaseUnknown_var QARPrtModifyProfileCom::ProfileOwner() const {
  QARISpecObject_var profile(profile_);
  QARISpecObject_var owner = profile ? profile->GetFather() : QARISpecObject_var();
  return QARBaseUnknown_var(owner.get());
}

// Takes out only the agent's current value and leaves the rest of the highlight, unlike
// RemoveFromProfileList, which empties it for a sketch. It must run while the agent still holds
// that value.
void QARPrtModifyProfileCom::DropFromHighlight(QARPathElementAgent* agent) {
  QARHSO* highlighted = GetHSO();
  if (highlighted && agent && agent->GetValue()) highlighted->RemoveElement(agent->GetValue());
}

// The command is both sender and receiver, which is how the widget's handlers reach the dialog
// agents.
void QARPrtModifyProfileCom::SendToMyself(QARNotification* notification) { SendNotification(this, notification); }
