// The draft definition command with the widget panel: the dialog, the agents' notifications and
// picks, and the widget's events, which become the notifications the graph waits for.
#include "draft/commands/QARPrtVidDraftModifyCom.h"

#include <new>

#include "draft/vid/QARPrtDraftPanelVid.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "framework/commands/OneElementList.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/errors.h"
#include "qar/statecommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtVidDraftModifyCom, QARPrtDraftModifyCom, TypeOfClass_Implementation, "QARNull")

namespace {

using Widget = QARPrtDraftPanelVidWidget;

// The type button that shows a draft type: 0 none.
int TypeButtonOf(int draftType) {
  // The buttons are numbered apart from the draft types, so the two must not be mixed: typeButton_
  // holds a button number and _DraftType a type. Types without a case show no button.
  switch (draftType) {
    case QARPrtDraftModifyCom::kStandard:
      return 1;
    case QARPrtDraftModifyCom::kReflectLine:
      return 3;
    case QARPrtDraftModifyCom::kBothSides:
      return 4;
    case QARPrtDraftModifyCom::kVariable:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// The command can live without its panel: when memory runs out panel_ stays null, and the methods
// that use the panel or the widget test for it first.
QARPrtVidDraftModifyCom::QARPrtVidDraftModifyCom(int createFlag, int draftType, int contextCode,
                                                 const QARString* context)
    : QARPrtDraftModifyCom(createFlag, draftType, contextCode, context) {
  try {
    panel_ = new QARPrtDraftPanelVid(this);
  } catch (const std::bad_alloc&) {
    panel_ = nullptr;
  }
  SetVidStatus(1);
  if (panel_) panel_->SetFatherCommand(this);
}

// The panel is hidden at once and its destruction only requested, so it may outlive this command
// for a while. The widget was obtained from the panel, so its pointer is dropped without
// destroying it.
QARPrtVidDraftModifyCom::~QARPrtVidDraftModifyCom() {
  if (panel_) {
    panel_->SetVisibleFlag(0);
    panel_->RequestDelayedDestruction();
  }
  panel_ = nullptr;
  widget_ = nullptr;
}

// This class puts its own resource file in front of those of its base: index 0 gives this name,
// and index 2 asks the base for its index 1.
const char* QARPrtVidDraftModifyCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtVidDraftModifyCom" : QARPrtDraftModifyCom::GetResourceFilename(index - 1);
}

QARVidFraDialog* QARPrtVidDraftModifyCom::GiveMyVidPanel() { return panel_; }

// The order matters: the panel is initialized and shown, its widget fetched, agents and events
// connected and the fields filled, and only then does the base build the graph.
void QARPrtVidDraftModifyCom::BuildGraph() {
  if (panel_) {
    panel_->SetContextType(GetContextType());
    panel_->SetFeature(QARISpecObject_var(GetDraft()));
    panel_->InitializeWithOkCancelPreview();
    panel_->SetVisibleFlag(1);
    // The widget is asked for only once the panel has been initialized. The cast gives null for a
    // widget of another class, and the steps that need it are then skipped.
    widget_ = dynamic_cast<QARPrtDraftPanelVidWidget*>(panel_->GetApplicativeWidget());
    // The agents are used here before the base's BuildGraph runs, so they have to exist by then.
    ConfigureAgents();
  }
  AddEventHandlers();
  if (widget_) {
    const int context = GetContextType();
    widget_->ManageReferenceElementField(
        context == QARPrtPanelCmd::VolumeContext || context == QARPrtPanelCmd::FunctionalContext ? 1 : 0);
    // The button is remembered as well as shown, because ChooseTypeButton compares the next click
    // with it. A variable draft, for example, starts with button 2.
    typeButton_ = TypeButtonOf(_DraftType);
    widget_->ManageDraftTypeBtn(typeButton_);
    widget_->UpdateDraftTypeBtnIcon(context);
    QARIPrtDraft_var sides = Sides();
    // Any propagation other than 0 is shown as 1, and a command without a draft shows 0.
    widget_->SetNeutralPropagation(sides && sides->GetNeutralPropagation(1) != 0 ? 1 : 0);
    ShowWidgetPullDir();
    ShowWidgetSelectionMode();
    widget_->SetLimiting(QARListValQARISpecObject_var());
    ShowWidgetPoints();
    // The same values as the type clicks use: 0 for a standard draft and 1 for a variable one.
    widget_->UpdatePartingCombo(_DraftType != kStandard ? 1 : 0);
    ShowWidgetPartingOption();
    if (context == QARPrtPanelCmd::FunctionalContext) widget_->HideShowDisplayOnlyParentsButton(1);
  }
  QARPrtDraftModifyCom::BuildGraph();
  // The focus is set last, after the base has built its graph.
  if (widget_) widget_->SetFocusInMainParameterEditor(1);
}

// Each agent is tied to the name of the notification it waits for. The widget handlers below send
// objects of these classes, so a name changed here must change in its handler too, or the click no
// longer reaches the agent.
void QARPrtVidDraftModifyCom::ConfigureAgents() {
  AcceptNotifications(this, {{_DraftConstantTypeAcq, "QARPrtConstantNotification", true, true},
                             {_DraftVariableTypeAcq, "QARPrtVariableNotification", true, true},
                             {_DraftReflectTypeAcq, "QARPrtReflectNotification", true, true},
                             {_SupportPanelAcq, "QARPrtSelectElementNotification", true, true},
                             {_NeutralPanelAcq, "QARPrtNeutralNotification", true, true},
                             {_NeutralPropagationAcq, "QARPrtNeutralPropagationNotification", true, true},
                             {_PullDirPanelAcq, "QARPrtPullDirNotification", true, true},
                             {_PullDirAssociativityAgent, "QARPrtPullDirAssociativityNotification", false, false},
                             {_PullingDirAgent, "QARPrtAxisRev2Notification", false, true},
                             {_PartingPanelAcq, "QARPrtPartingNotification", true, true},
                             {_LimitingPanelAcq, "QARPrtLimitingElementNotification", true, true},
                             {_PartingEqNeutralAgent, "QARPrtPartingEqNeutralNotification", true, true},
                             {_PartingEqNeutral2Agent, "QARPrtPartingEqNeutral2Notification", true, true},
                             {_SelectionModeAgent, "QARPrtSelectionByNeutralNotification", true, true},
                             {_DraftFormAcq, "QARPrtDraftFormNotification", true, true},
                             {_PointManip, "QARPrtPointManipulatorNotification", false, true},
                             {_Point, "QARPrtObjectNotification", true, false},
                             {_AxisRev, "QARPrtAxisRevNotification", false, true},
                             {_AddRemoveOptionAgent, "QARPrtAddRemoveOptionNotification", false, true},
                             {ClearSelectLimitingElts, "QARZVNUISelectorRemoveNotification", false, false},
                             {ClearSelectPoints, "QARZVNUISelectorRemoveNotification", false, false},
                             {ClearSelectNeutralElts, "QARZVNUISelectorRemoveNotification", false, false},
                             {ClearSelectDraftElts, "QARZVNUISelectorRemoveNotification", false, false},
                             {ClearSelectPartingElts, "QARZVNUISelectorRemoveNotification", false, false}});
  _PullingDirAgent->InitializeAcquisition();
  ConfigurePickAgents();
}

// Each widget event is paired with one member function of this command. Without a widget there is
// nothing to subscribe to, and the command runs on its agents alone.
void QARPrtVidDraftModifyCom::AddEventHandlers() {
  if (!widget_) return;
  using W = QARPrtDraftPanelVidWidget;
  using C = QARPrtVidDraftModifyCom;
  const struct {
    QARSYPEvent* event;
    QARPrtVidEventSubscription::Method<C> handler;
  } subscriptions[] = {{W::QARPrtDraftSimpleCheckClick(), &C::OnSimpleClick},
                       {W::QARPrtDraftVariableCheckClick(), &C::OnVariableClick},
                       {W::QARPrtDraftReflectCheckClick(), &C::OnReflectClick},
                       {W::QARPrtDraftBothSidesCheckClick(), &C::OnOtherTypeClick},
                       {W::QARPrtDraftAdvancedCheckClick(), &C::OnOtherTypeClick},
                       {W::QARPrtDraftFaceToDraftFieldEditorClick(), &C::OnFaceFieldClick},
                       {W::QARPrtDraftRemoveElementFaceToDraftField(), &C::OnFaceRemove},
                       {W::QARPrtDraftReplaceElementFaceToDraftField(), &C::OnFaceReplace},
                       {W::QARPrtDraftNeutralFieldEditorClick(), &C::OnNeutralFieldClick},
                       {W::QARPrtDraftRemoveElementNeutralField(), &C::OnNeutralRemove},
                       {W::QARPrtDraftReplaceElementNeutralField(), &C::OnNeutralReplace},
                       {W::QARPrtDraftPullDirFieldEditorClick(), &C::OnPullDirFieldClick},
                       {W::QARPrtDraftPartingFieldEditorClick(), &C::OnPartingFieldClick},
                       {W::QARPrtDraftLimitingFieldEditorClick(), &C::OnLimitingFieldClick},
                       {W::QARPrtDraftRemoveElementLimitingField(), &C::OnLimitingRemove},
                       {W::QARPrtDraftReplaceElementLimitingField(), &C::OnLimitingReplace},
                       {W::QARPrtDraftPointsFieldEditorClick(), &C::OnPointsFieldClick},
                       {W::QARPrtDraftRemoveElementPointsField(), &C::OnPointRemove},
                       {W::QARPrtDraftReplaceElementPointsField(), &C::OnPointReplace},
                       {W::QARPrtDraftSelectionByNeutralOptionClick(), &C::OnSelectionByNeutralClick},
                       {W::QARPrtDraftNeutralPropagOptionBtnClick(), &C::OnNeutralPropagationClick},
                       {W::QARPrtDraftFormComboSelected(), &C::OnDraftFormSelected},
                       {W::QARPrtDraftPartingOptionComboSelected(), &C::OnPartingOptionSelected},
                       {W::QARPrtDraftAddRemoveOptionComboSelected(), &C::OnAddRemoveOptionSelected},
                       {W::QARPrtDisplayOnlyParentsClick(), &C::OnDisplayOnlyParentsClick},
                       {W::QARPrtReversePullDirClick(), &C::OnReversePullDirClick}};
  // All subscriptions name this command as the receiver, so a new event needs only a new row in
  // the table.
  for (const auto& subscription : subscriptions)
    QARPrtVidEventSubscription::Subscribe(widget_, subscription.event, this, subscription.handler);
}

// The preferences are saved before the base handles OK, while the widget is still at hand.
bool QARPrtVidDraftModifyCom::OkAction(void* data) {
  if (widget_) widget_->SaveVidPreferences();
  return QARPrtDraftModifyCom::OkAction(data);
}

// The preview is built once: the host's own preview step after it only answers.
bool QARPrtVidDraftModifyCom::ApplyAction(void* data) {
  // The preview is built by these two calls, and the Preview button is then made insensitive,
  // since nothing has changed since.
  FunctionalPreview(data);
  InternalPreviewAction(data);
  ManagePREVIEWSensitivity(0);
  // The qualified call goes straight to the host's PreviewAction, past any override in the classes
  // between, which keeps the preview from being built a second time.
  return QARMMUIPanelStateCmd::PreviewAction(data);
}

// ---------------------------------------------------------------------------------------------
// Widget events
// ---------------------------------------------------------------------------------------------
void QARPrtVidDraftModifyCom::SendToSelf(QARNotification* notification) { SendNotification(this, this, notification); }

// The fields are numbered as the handlers below use them: 1 faces to draft, 2 neutral, 3 pulling
// direction, 4 parting, 5 limiting elements, 6 points.
void QARPrtVidDraftModifyCom::Focus(int field) {
  if (widget_) widget_->ManageFieldFocus(field, 1);
}

// True only when the click changes the type. A click on the current button sets it again, so it
// stays checked, and sends nothing. Without a widget the answer is false, so handlers may use
// widget_ untested after a true.
bool QARPrtVidDraftModifyCom::ChooseTypeButton(int button) {
  if (!widget_) return false;
  if (typeButton_ == button) {
    widget_->ManageDraftTypeBtn(button);
    return false;
  }
  typeButton_ = button;
  return true;
}

// The parting combo and its option are brought in line with the constant type before the
// notification starts the change in the draft.
void QARPrtVidDraftModifyCom::OnSimpleClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!ChooseTypeButton(1)) return;
  widget_->UpdatePartingCombo(0);
  ShowWidgetPartingOption();
  SendToSelf(new QARPrtConstantNotification);
}

// As for the constant type, but the combo gets 1. The base may still refuse the variable angle
// when it handles the notification.
void QARPrtVidDraftModifyCom::OnVariableClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!ChooseTypeButton(2)) return;
  widget_->UpdatePartingCombo(1);
  ShowWidgetPartingOption();
  SendToSelf(new QARPrtVariableNotification);
}

// The parting combo is left as it is, unlike for the constant and variable types.
void QARPrtVidDraftModifyCom::OnReflectClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (ChooseTypeButton(3)) SendToSelf(new QARPrtReflectNotification);
}

// The widget has no both-sides or advanced type of its own: the current type stays checked.
void QARPrtVidDraftModifyCom::OnOtherTypeClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widget_) widget_->ManageDraftTypeBtn(typeButton_);
}

// The widget's getter is passed as a member pointer, so one function serves the removal and
// replacement lists of every field. The result stays null without a widget or when the getter
// fills in nothing, and callers must expect that.
QARISpecObject_var QARPrtVidDraftModifyCom::ListedElement(ListRead read) const {
  QARISpecObject_var element;
  if (widget_) (widget_->*read)(element);
  return element;
}

void QARPrtVidDraftModifyCom::OnFaceFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(1);
  // A click on the field starts an ordinary selection, so a face chosen earlier for replacement is
  // dropped before the notification is sent.
  ResetFaceToReplace();
  SendToSelf(new QARPrtSelectElementNotification);
}

// Removal acts on the draft directly, without a notification, and does nothing when the list names
// no face.
void QARPrtVidDraftModifyCom::OnFaceRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (QARISpecObject_var face = ListedElement(&Widget::GetRemovalFaceFromFaceToDraftList)) RemoveFaceToDraft(face);
}

// Only marks the face to be replaced. A null from the list is passed on as well, while a missing
// widget leaves the earlier choice untouched.
void QARPrtVidDraftModifyCom::OnFaceReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widget_) SetFaceToReplace(ListedElement(&Widget::GetReplaceFaceFromFaceToDraftList));
}

void QARPrtVidDraftModifyCom::OnNeutralFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(2);
  ResetNeutralToReplace();
  SendToSelf(new QARPrtNeutralNotification);
}

void QARPrtVidDraftModifyCom::OnNeutralRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (QARISpecObject_var neutral = ListedElement(&Widget::GetRemovalFaceFromNeutralList)) RemoveNeutralElement(neutral);
}

void QARPrtVidDraftModifyCom::OnNeutralReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widget_) SetNeutralToReplace(ListedElement(&Widget::GetReplaceFaceFromNeutralList));
}

// The pulling direction and parting fields have no replacement event in the table, so there is no
// pending choice to drop here.
void QARPrtVidDraftModifyCom::OnPullDirFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(3);
  SendToSelf(new QARPrtPullDirNotification);
}

void QARPrtVidDraftModifyCom::OnPartingFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(4);
  SendToSelf(new QARPrtPartingNotification);
}

void QARPrtVidDraftModifyCom::OnLimitingFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(5);
  ResetLimitingToReplace();
  SendToSelf(new QARPrtLimitingElementNotification);
}

void QARPrtVidDraftModifyCom::OnLimitingRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARISpecObject_var limiting = ListedElement(&Widget::GetRemovalFaceFromLimitingList);
  if (!limiting) return;
  // Uses the same removal as for several elements, which looks the element up in the draft and
  // refreshes the preview itself.
  RemoveLimitingElements(OneElementList(limiting));
  UpdateLightPreview(false);
}

// As with removal, the light preview is updated at once, although the limiting elements change
// only with the next pick.
void QARPrtVidDraftModifyCom::OnLimitingReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  SetLimitingToReplace(ListedElement(&Widget::GetReplaceFaceFromLimitingList));
  UpdateLightPreview(false);
}

void QARPrtVidDraftModifyCom::OnPointsFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(6);
  ResetPointToReplace();
  SendToSelf(new QARPrtObjectNotification);
}

// The points field is filled again after the removal, so that it shows the points the draft still
// has.
void QARPrtVidDraftModifyCom::OnPointRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARISpecObject_var point = ListedElement(&Widget::GetRemovalFaceFromPointsList);
  if (!point) return;
  RemoveVariablePoints(OneElementList(point));
  ShowWidgetPoints();
}

void QARPrtVidDraftModifyCom::OnPointReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  const QARISpecObject_var point = ListedElement(&Widget::GetReplaceFaceFromPointsList);
  SetPointToReplace(point);
  // The handles are refreshed with just the point to be replaced. When the list names none, they
  // get an empty list.
  QARListValQARISpecObject_var points;
  if (point) points.Append(point);
  RefreshPointHandles(points);
}

void QARPrtVidDraftModifyCom::OnSelectionByNeutralClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtSelectionByNeutralNotification);
}

void QARPrtVidDraftModifyCom::OnNeutralPropagationClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtNeutralPropagationNotification);
}

// The event arguments are not read and the notification carries no value; it only tells the graph
// that a choice was made.
void QARPrtVidDraftModifyCom::OnDraftFormSelected(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtDraftFormNotification);
}

void QARPrtVidDraftModifyCom::OnPartingOptionSelected(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtPartingEqNeutralNotification);
}

void QARPrtVidDraftModifyCom::OnAddRemoveOptionSelected(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtAddRemoveOptionNotification);
}

// This one goes out through the panel instead of SendToSelf, so it is the panel that is tested
// here and not the widget.
void QARPrtVidDraftModifyCom::OnDisplayOnlyParentsClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (panel_) panel_->SendNotification(this, new QARPrtContextNotification);
}

// The notification must be the one bound to _PullingDirAgent. The similarly named
// QARPrtAxisRevNotification belongs to _AxisRev, which serves the sides of the limiting arrows.
void QARPrtVidDraftModifyCom::OnReversePullDirClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtAxisRev2Notification);
}
