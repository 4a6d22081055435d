// The variable fillet definition command with the widget display: the edge fillet widget panel and
// the widget intersect panel built and subscribed, their events turned into the notifications the
// classic panel sends (so that one state graph serves both panel generations), the removal and
// replacement events of the widget's lists, and the readers and setters through which the
// command's actions reach whichever panel it shows.
#include <utility>

#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtChangeFilletVariationNotification.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"

QARVidFraDialog* QARPrtModifyVarFilletCommand::GiveMyVidPanel() { return vidPanel_; }

// Allocates the notification and sends it from this command to itself, which is how a widget click
// reaches the state graph. Nothing here keeps or deletes the object after SendNotification has it.
// The template's body stands in this source file only, so a handler placed in another source
// cannot instantiate it and has to call SendNotification directly, as AnswerToolbarTangency does.
template <class N, class... A>
void QARPrtModifyVarFilletCommand::Notify(A&&... args) {
  SendNotification(this, this, new N(std::forward<A>(args)...));
}

// ---- Building and subscribing ------------------------------------------------------------------

void QARPrtModifyVarFilletCommand::InitializePanelDisplay() {
  // The classic panel and the widget panels are tested separately, and a missing one is skipped.
  // For the widget panels the order matters: the feature is set before InitializeWithOkCancel, the
  // applicative widget is fetched after it, and the events are subscribed last, once both widget
  // pointers have been filled in.
  if (filletPanel_) filletPanel_->Build();
  if (vidPanel_) {
    vidPanel_->SetFeature(GetFillet());
    vidPanel_->InitializeWithOkCancel();
    vidPanel_->SetVisibleFlag(1);
    // The cast gives null when the panel's widget is of another type. The handlers, readers and
    // setters below therefore test edgeVidWidget_ itself and do not take a non-null vidPanel_ as
    // proof that the widget is there.
    edgeVidWidget_ = dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(vidPanel_->GetApplicativeWidget());
  }
  if (intersectPanelVid_) {
    // The title is the catalog message, then " < ", then the fillet's alias: with a message
    // "Candidates" and an alias "Fillet.3" it reads "Candidates < Fillet.3". If the fillet gives
    // no alias interface, the title ends after " < ".
    const QARIAlias_var alias(GetFillet().get());
    QARUnicodeString title =
        QARMsgCatalog::BuildMessage("QARPrtDressUpIntersectPanelVidWidget", "Key_IntCandidate", nullptr, 0, "");
    title.Append(" < ");
    if (alias) title.Append(alias->GetAlias());
    intersectPanelVid_->SetDressUpPanelTitle(title);
    intersectPanelVid_->SetFeature(GetFillet());
    intersectPanelVid_->InitializeWithOkCancel();
    intersectPanelVidWidget_ =
        dynamic_cast<QARPrtDressUpIntersectPanelVidWidget*>(intersectPanelVid_->GetApplicativeWidget());
  }
  // The test is on the edge fillet panel alone, yet AddEventHandlers also subscribes the intersect
  // panel's events. An intersect panel without vidPanel_ would be shown with none of its buttons
  // answered.
  if (vidPanel_) AddEventHandlers();
}

void QARPrtModifyVarFilletCommand::AddEventHandlers() {
  using W = QARPrtEdgeFilletPanelVidWidget;
  using C = QARPrtModifyVarFilletCommand;
  if (edgeVidWidget_) {
    // The table is static, so it is built on the first call and shared by the commands that
    // follow. It may hold only event and member function pointers; whatever belongs to one command
    // has to come through the this pointer given to SubscribeEventTable. A new widget event needs
    // a row here and a handler with the same two-argument signature.
    static const WidgetEventRow<C> kRows[] = {
        {&W::QARPrtVidEdgeFilletVariableBtnClick, &C::ClickInVariableBtnVID},
        {&W::QARPrtVidEdgeFilletConstantBtnClick, &C::ClickInConstantBtnVID},
        {&W::QARPrtVidEdgeFilletEdgeEditorClick, &C::ClickInEdgeEditorVID},
        {&W::QARPrtVidEdgeFilletRemoveObjectToFillet, &C::RemoveObjectToFilletVID},
        {&W::QARPrtVidEdgeFilletReplaceObjectToFillet, &C::ReplaceObjectToFilletVID},
        {&W::QARPrtVidEdgeFilletChordalRadiusBtnClick, &C::ClickInChordalOrRadiusBtnVID},
        {&W::QARPrtVidEdgeFilletComboPropagationClick, &C::ClickInComboPropagationVID},
        {&W::QARPrtVidEdgeFilletSelectedFeatureEditorClick, &C::ClickInSelectedFeatureEditorVID},
        {&W::QARPrtVidEdgeFilletRemoveSelectedFeature, &C::RemoveSelectedFeatureVID},
        {&W::QARPrtVidEdgeFilletReplaceSelectedFeature, &C::ReplaceSelectedFeatureVID},
        {&W::QARPrtVidEdgeFilletComboVariationModeClick, &C::ClickInComboVariationModeVID},
        {&W::QARPrtVidEdgeFilletVariationPointEditorClick, &C::ClickInVariationPointEditorVID},
        {&W::QARPrtVidEdgeFilletRemoveVariationPoint, &C::RemoveVariationPointVID},
        {&W::QARPrtVidEdgeFilletReplaceVariationPoint, &C::ReplaceVariationPointVID},
        {&W::QARPrtVidKeepEdgeRemoveButtonClick, &C::RemoveKeepEdgeFromMSVID},
        {&W::QARPrtVidKeepEdgeReplaceButtonClick, &C::ReplaceKeepEdgeFromMSVID},
        {&W::QARPrtVidEdgeFilletPartingElementEditorClick, &C::ClickInPartingElementEditorVID},
        {&W::QARPrtVidEdgeFilletRemovePartingElementIndicatorClick, &C::ClickInRemovePartingElementIndicatorVID},
        {&W::QARPrtVidEdgeFilletSpineCircleCheckClick, &C::ClickInSpineCircleCheckVID},
        {&W::QARPrtVidEdgeFilletSpineEditorClick, &C::ClickInSpineEditorVID},
        {&W::QARPrtVidFilletConicParameterCheckClick, &C::ClickInConicParameterCheckVID},
        {&W::QARPrtVidEdgeFilletTrimRibbonCheckClick, &C::ClickInTrimRibbonCheckVID},
        {&W::QARPrtVidEdgeFilletInternalEdgeCheckClick, &C::ClickInInternalEdgeCheckVID},
        {&W::QARPrtVidEdgeFilletBlendEditorClick, &C::ClickInBlendEditorVID},
        {&W::QARPrtVidEdgeFilletRemoveCorner, &C::RemoveBlendCornerVID},
        {&W::QARPrtVidEdgeFilletTracksEdgeCheckClick, &C::ClickInTracksActivationVID},
        {&W::QARPrtVidEdgeFilletRelativeSetbackCheckClick, &C::ClickInRelativeSetbackCheckVID},
        {&W::QARPrtVidEdgeFilletnValuesBtnClick, &C::ClickInnValuesBtnVID},
        {&W::QARPrtVidEdgeFilletG1RibbonCheckClick, &C::ClickInG1RibbonBtnVID}};
    SubscribeEventTable(edgeVidWidget_, this, kRows);
  }
  // These events come from two objects: OK and Cancel belong to the dialog, while the click in the
  // selector belongs to the widget inside it. That is why they are subscribed one by one and not
  // through the table above.
  if (intersectPanelVid_ || intersectPanelVidWidget_) {
    QARPrtVidEventSubscription::Subscribe(intersectPanelVid_, QARVidFraDialog::AcceptButtonClicked(), this,
                                          &C::ClickOkInIntersectPanelVID);
    QARPrtVidEventSubscription::Subscribe(intersectPanelVid_, QARVidFraDialog::RejectButtonClicked(), this,
                                          &C::ClickCancelInIntersectPanelVID);
    QARPrtVidEventSubscription::Subscribe(intersectPanelVidWidget_,
                                          QARPrtDressUpIntersectPanelVidWidget::QARPrtDressUpIntersectClickInSelector(),
                                          this, &C::ClickInIntersectSelectorPanelVID);
  }
  AddMasterEventHandlers(vidPanel_, edgeVidWidget_);
}

// These four requests arrive as notifications, not as widget events, so their handlers take a
// command, a notification and a user pointer. No sender and no user data are given at
// registration, and the handlers read neither: they ask the widget for its current lists.
void QARPrtModifyVarFilletCommand::AddPanelVidNotification() {
  using C = QARPrtModifyVarFilletCommand;
  AddAnalyseNotificationCB(nullptr, QARPrtEditBlendNotification::ClassName(), &C::EditBlendCornerValuesPanelVID,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARKstClearAllBlendNotificationCtx::ClassName(), &C::RemoveAllBlendCornerPanelVID,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtCreateBlendByEdgeNotification::ClassName(), &C::CreateBlendFromCtxMenuVID,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARKstClearAllVariationPointNotificationCtx::ClassName(),
                           &C::RemoveAllVariationPointsPanelVID, nullptr);
}

// ---- Widget events sent on as the classic panel's notifications ----------------------------------

void QARPrtModifyVarFilletCommand::ClickInConstantBtnVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The three variation buttons share one notification class and differ only in the number it
  // carries: 0 from the constant button, 1 from the variable button, 2 from the nValues button.
  // Whoever handles the notification must tell them apart by that number.
  Notify<QARPrtChangeFilletVariationNotification>(0);
}
void QARPrtModifyVarFilletCommand::ClickInVariableBtnVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtChangeFilletVariationNotification>(1);
}
void QARPrtModifyVarFilletCommand::ClickInnValuesBtnVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtChangeFilletVariationNotification>(2);
}
void QARPrtModifyVarFilletCommand::ClickInChordalOrRadiusBtnVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // Unlike the variation buttons, this sends no value. The type now chosen has to be read back
  // from the panel, for which GetDialogVidChordalRadiusType serves.
  Notify<QARPrtChangeFilletTypeNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInEdgeEditorVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // Null is passed on purpose here, whereas ReplaceObjectToFilletVID passes the element of a
  // chosen row. The call precedes the notification, so the command's reaction to the notification
  // finds it already done.
  ReplaceFilletElt(nullptr);
  Notify<QARPrtObjectNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInVariationPointEditorVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // A click in the editor itself drops any point chosen earlier for replacement, together with its
  // highlight. Without this, the next point picked could still be taken as the substitute for a
  // row chosen before.
  pointToReplace_ = nullptr;
  ManagePointHighlight(QARListValQARISpecObject_var());
  Notify<QARPrtSelectElementNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInComboVariationModeVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtModeStandardNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInComboPropagationVID(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!edgeVidWidget_) return;
  // This is a row index in the combo. GetDialogVidCurrentPropagation goes through another widget
  // reader, GetVidComboCurrentPropagation, so the two numbers should not be exchanged without
  // checking that they agree.
  const int line = edgeVidWidget_->GetCurrentIndexPropagationCombo();
  // The frame is hidden for every row, including rows 2 to 6, which send the selected-features
  // notification; this handler does not show it again.
  edgeVidWidget_->SetVidSelectedFeaturesFrameVisibility(0);
  // Row 1 is the only one that also unchecks the trim ribbon button, and it does so before hiding
  // it, so that no checked option stays behind out of the user's sight.
  if (line == 1) {
    edgeVidWidget_->SetCheckStateOfTrimRibbonBtn(0);
    edgeVidWidget_->SetVisibilityOfTrimRibbonBtn(0);
    Notify<QARPrtMinimalPropagNotification>();
    return;
  }
  // Row 2 leaves the button's visibility as it was: going from row 1 to row 2 keeps it hidden,
  // while going from row 1 to row 3 shows it again, still unchecked.
  if (line != 2) edgeVidWidget_->SetVisibilityOfTrimRibbonBtn(1);
  // Row 0 gives tangency, rows 2 to 6 give selected features, and whatever remains, such as row 7
  // or a negative index, falls to the last notification. A row inserted in the combo shifts these
  // bounds.
  if (line == 0)
    Notify<QARPrtTangencyPropagNotification>();
  else if (line >= 2 && line <= 6)
    Notify<QARPrtFilletSelectedFeaturesNotification>();
  else
    Notify<QARPrtInterTanPropagNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInSelectedFeatureEditorVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtSelAgainstFeaturesPanelNotification>();
}
void QARPrtModifyVarFilletCommand::ClickInPartingElementEditorVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtPartingNotification>();
}
// The parting state is entered first, so that the removal empties the parting element.
void QARPrtModifyVarFilletCommand::ClickInRemovePartingElementIndicatorVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtPartingNotification>();
  Notify<QARZVNUISelectorRemoveNotification>();
}
void QARPrtModifyVarFilletCommand::ClickInSpineEditorVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtFilletSpineNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInSpineCircleCheckVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // A missing widget counts as an unchecked box, so the call then takes the removal path below.
  const bool checked = edgeVidWidget_ && edgeVidWidget_->GetSpineCircleCheckState() != 0;
  QARIEdgeFillet_var edge(GetFillet().get());
  // Without an edge fillet interface the kind is 0, so both tests on kinds 0 and 1 hold. For
  // example, a checked box with kind 1 sets the circle and returns, while a checked box with kind
  // 2 goes on to the removal path, exactly as an unchecked one does.
  const int kind = edge ? edge->GetRadiusType() : 0;
  if (checked && (kind == 0 || kind == 1 || !edge)) {
    if (edge) edge->SetCircle(1);
    Notify<QARPrtFilletTypeNotification>();
    return;
  }
  // The removal path empties the spine field in the panels before it touches the fillet, then
  // clears the circle flag. Kinds 0 and 1 send two notifications from here, the type one first;
  // other kinds send only the object one.
  SetDialogVidSpine(nullptr);
  if (edge) edge->SetCircle(0);
  // A constant fillet journals its circle as a variable one does: the circle taken away is
  // journaled too, or the replay would keep it.
  if (kind == 0 || kind == 1) Notify<QARPrtFilletTypeNotification>();
  // This is the notification that a click in the edge editor sends, so the command is led back to
  // selecting edges. TakeSpineAway runs only after it has been sent.
  Notify<QARPrtObjectNotification>();
  TakeSpineAway();
}

void QARPrtModifyVarFilletCommand::ClickInConicParameterCheckVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The mode is written into the fillet before the notification goes out, so that whatever reacts
  // to it reads the new mode. The internal edge check below works the other way round and leaves
  // the writing to the state.
  const int conic = GetDialogVidConicMode();
  if (QARIPrtEdgeFillet_var prt{GetFillet().get()}) prt->SetConicMode(conic);
  Notify<QARPrtConicNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInTrimRibbonCheckVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtTrimRibbonNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInInternalEdgeCheckVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The upgrade comes before the notification because the notification leads to a write into the
  // fillet, which must by then be in its upgraded form.
  UpgradeOldFillet(GetContextType());
  // The command writes the check's state into the fillet when the notification reaches its
  // state, with the journal entry, so that neither is made without the other.
  Notify<QARPrtInternalSharpEdgeNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInBlendEditorVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The flag is raised before sending, so that the command's reaction to the notification already
  // sees that a blend selection is under way.
  inBlendSelection_ = 1;
  Notify<QARPrtBlendPanelNotification>();
}

void QARPrtModifyVarFilletCommand::ClickInTracksActivationVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtTracksNotification>();
}
void QARPrtModifyVarFilletCommand::ClickInG1RibbonBtnVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtG1Notification>();
}
void QARPrtModifyVarFilletCommand::ClickInRelativeSetbackCheckVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtModeChangeNotification>();
}
void QARPrtModifyVarFilletCommand::ClickOkInIntersectPanelVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtFilletOkInIntersectPanelVidNotification>();
}
void QARPrtModifyVarFilletCommand::ClickCancelInIntersectPanelVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtFilletCancelInIntersectPanelVidNotification>();
}
void QARPrtModifyVarFilletCommand::ClickInIntersectSelectorPanelVID(QARBaseUnknown*, QARSYPEventArgs*) {
  Notify<QARPrtSelFeatNotification>();
}

// ---- The widget's lists ----------------------------------------------------------------------------

void QARPrtModifyVarFilletCommand::RemoveObjectToFilletVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // Without the widget an empty list is passed on and the call is still made, so RemoveFilletElts
  // has to accept an empty list.
  RemoveFilletElts(edgeVidWidget_ ? edgeVidWidget_->GetListOfObjectToFilletToRemove() : QARListValQARISpecObject_var());
}

void QARPrtModifyVarFilletCommand::ReplaceObjectToFilletVID(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARISpecObject_var chosen = edgeVidWidget_ ? edgeVidWidget_->GetObjectToFilletToReplace() : nullptr;
  // A row that gives no element must stop here: ReplaceFilletElt with null is the call the edge
  // editor's click makes, and a failed lookup would act like that click.
  if (!chosen) return;
  ReplaceFilletElt(chosen);
}

void QARPrtModifyVarFilletCommand::RemoveSelectedFeatureVID(QARBaseUnknown*, QARSYPEventArgs*) {
  RemoveIntersectedFeatures(edgeVidWidget_ ? edgeVidWidget_->GetListOfSelectedFeatureToRemove()
                                           : QARListValQARISpecObject_var());
}

void QARPrtModifyVarFilletCommand::ReplaceSelectedFeatureVID(QARBaseUnknown*, QARSYPEventArgs*) {
  if (QARISpecObject_var chosen = edgeVidWidget_ ? edgeVidWidget_->GetSelectedFeatureToReplace() : nullptr)
    ReplaceIntersectedFeature(chosen);
}

void QARPrtModifyVarFilletCommand::RemoveVariationPointVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The points to remove are passed on even when the list is empty, unlike in
  // RemoveAllVariationPointsPanelVID, which calls RemovePoints only when there is something to
  // remove.
  RemovePoints(edgeVidWidget_ ? edgeVidWidget_->GetListOfVariationPointToRemove() : QARListValQARISpecObject_var());
}

// A row that gives no point highlights no handle and keeps the point to replace chosen before.
void QARPrtModifyVarFilletCommand::ReplaceVariationPointVID(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARISpecObject_var chosen = edgeVidWidget_ ? edgeVidWidget_->GetVariationPointToReplace() : nullptr;
  QARListValQARISpecObject_var highlighted;
  if (chosen) highlighted.Append(chosen);
  ManagePointHighlight(highlighted);
  if (chosen) ReplacePoint(chosen);
}

void QARPrtModifyVarFilletCommand::RemoveKeepEdgeFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The keep edge events are subscribed on the edge widget, but their lists are read from
  // masterVidWidget_. The two pointers are tested separately and must not be taken for one
  // another.
  if (!masterVidWidget_) return;
  RemoveKeepElts(masterVidWidget_->GetKeepEdgeListToRemove());
  // The widget's list is set again after the removal, so that the rows shown match the keep edges
  // that are left.
  masterVidWidget_->SetKeepEdgeList();
}

void QARPrtModifyVarFilletCommand::ReplaceKeepEdgeFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // Unlike the other replace handlers, this one calls on even when there is no element, so
  // ReplaceKeepElt has to cope with null.
  ReplaceKeepElt(masterVidWidget_ ? masterVidWidget_->GetKeepEdgeElementToReplace() : nullptr);
}

void QARPrtModifyVarFilletCommand::RemoveBlendCornerVID(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!edgeVidWidget_) return;
  // Only the corners deleted in the widget are taken here, whereas RemoveAllBlendCornerPanelVID
  // takes the full list. In both, the menu and current setback are refreshed even when the list
  // was empty.
  if (const QARListValQARISpecObject_var deleted = edgeVidWidget_->GetVidListOfDeletedBlendCorner(); deleted.Size() > 0)
    RemoveBlendSpec(deleted);
  edgeVidWidget_->UpdateVidBlendCtxMenuAndCurrentSetBack();
}

void QARPrtModifyVarFilletCommand::EditBlendCornerValuesPanelVID(QARCommand*, QARNotification*, void*) {
  if (!edgeVidWidget_) return;
  if (const QARListValQARISpecObject_var corners = edgeVidWidget_->GetVidListOfBlendCorner(); corners.Size() > 0)
    EditBlend(corners);
}

void QARPrtModifyVarFilletCommand::RemoveAllBlendCornerPanelVID(QARCommand*, QARNotification*, void*) {
  if (!edgeVidWidget_) return;
  if (const QARListValQARISpecObject_var corners = edgeVidWidget_->GetVidListOfBlendCorner(); corners.Size() > 0)
    RemoveBlendSpec(corners);
  edgeVidWidget_->UpdateVidBlendCtxMenuAndCurrentSetBack();
}

void QARPrtModifyVarFilletCommand::CreateBlendFromCtxMenuVID(QARCommand*, QARNotification*, void*) {
  Notify<QARPrtBlendNotification>();
}

void QARPrtModifyVarFilletCommand::RemoveAllVariationPointsPanelVID(QARCommand*, QARNotification*, void*) {
  if (!edgeVidWidget_) return;
  if (const QARListValQARISpecObject_var points = edgeVidWidget_->GetVidListOfVariationsPoint(); points.Size() > 0)
    RemovePoints(points);
}

// ---- Readers ---------------------------------------------------------------------------------------

int QARPrtModifyVarFilletCommand::GetDialogVidCurrentPropagation() {
  // The readers share one pattern: start from a default, let the classic panel replace it, then
  // let the widget have the last word. With both present the widget's answer wins; with neither,
  // the default comes back, here 0.
  int propagation = filletPanel_ ? filletPanel_->GetCurrentPropagation() : 0;
  if (edgeVidWidget_) propagation = edgeVidWidget_->GetVidComboCurrentPropagation();
  return propagation;
}

double QARPrtModifyVarFilletCommand::GetDialogVidCurrentValue() {
  double value = filletPanel_ ? filletPanel_->GetCurrentValue() : 0.0;
  if (edgeVidWidget_) value = edgeVidWidget_->GetVidCurrentValue();
  return value;
}

QARIQvoParm_var QARPrtModifyVarFilletCommand::GetDialogVidCurrentValueParm() {
  // The result is a null handle when neither panel is there, so callers must test it before use.
  QARIQvoParm_var parameter = filletPanel_ ? filletPanel_->GetCurrentValueParm() : QARIQvoParm_var();
  if (edgeVidWidget_) parameter = edgeVidWidget_->GetVidCurrentValueParm();
  return parameter;
}

int QARPrtModifyVarFilletCommand::GetDialogVidCurrentVariationMode() {
  int law = filletPanel_ ? filletPanel_->GetCurrentVariationMode() : 0;
  if (edgeVidWidget_) law = edgeVidWidget_->GetVidComboCurrentVariationMode();
  return law;
}

void QARPrtModifyVarFilletCommand::GetDialogVidChordalRadiusType(int& type) {
  // The argument is written only by a panel that exists. With neither, it keeps the caller's
  // value, so the caller must initialise it.
  if (filletPanel_) filletPanel_->GetChordalRadiusType(type);
  if (edgeVidWidget_) type = edgeVidWidget_->GetVidChordalRadiusType();
}

int QARPrtModifyVarFilletCommand::GetDialogVidConicMode() {
  // The classic panel's answer is reduced to 0 or 1, but the widget's is returned as it comes. It
  // is read from masterVidWidget_, not from the edge widget the neighbouring readers use.
  int mode = filletPanel_ && filletPanel_->GetConicMode() ? 1 : 0;
  if (masterVidWidget_) mode = masterVidWidget_->GetConicParameterMode();
  return mode;
}

bool QARPrtModifyVarFilletCommand::GetDialogVidSharpEdgeRemovalSensitivity() {
  bool sensitive = VarPanel() && VarPanel()->GetSharpEdgeRemovalSensitivity() == QARDlgEnable;
  // The widget reports visibility where the classic panel reports sensitivity: a value of 1 means
  // the option can be used, anything else that it cannot.
  if (edgeVidWidget_) sensitive = edgeVidWidget_->GetVidSharpEdgeRemovalVisibility() == 1;
  return sensitive;
}

bool QARPrtModifyVarFilletCommand::GetDialogVidIntersectPanelVisibility() {
  bool shown = intersectPanel_ && intersectPanel_->GetVisibility() == QARDlgShow;
  if (intersectPanelVid_) shown = intersectPanelVid_->GetVisibleFlag() == 1;
  return shown;
}

void QARPrtModifyVarFilletCommand::GetDialogVidSelectedFeature(QARISpecObject_var& feature) {
  // Both calls write to the same handle, the widget's last. If neither intersect panel exists, the
  // handle keeps what the caller put in it.
  if (intersectPanel_) intersectPanel_->GetCurrentFeature(feature);
  if (intersectPanelVidWidget_) intersectPanelVidWidget_->GetVidSelectedFeature(feature);
}

void QARPrtModifyVarFilletCommand::GetDialogVidStoredSpecs(QARListValQARISpecObject_var** features) {
  // The classic panel fills the caller's own list in place, so *features must point to an existing
  // list whenever that panel is there.
  if (intersectPanel_) intersectPanel_->GetFeatures(*features);
  if (!intersectPanelVidWidget_) return;
  QARListValQARISpecObject_var* listed = nullptr;
  intersectPanelVidWidget_->GetVidStoredSpecs(listed);
  if (!listed) return;
  // The widget supplies another list, which takes the place of the caller's. The old one is
  // deleted, so it must have been created with new and no other pointer to it may be used
  // afterwards. The caller has to read *features again after the call and owns whichever list it
  // finds there. If the widget gave no list, the early return above keeps the caller's.
  delete *features;
  *features = listed;
}

bool QARPrtModifyVarFilletCommand::GetDialogVidTracks() {
  bool on = false;
  if (filletPanel_) filletPanel_->GetTracks(on);
  if (edgeVidWidget_) on = edgeVidWidget_->GetVidFilletTracksEdge() != 0;
  return on;
}

bool QARPrtModifyVarFilletCommand::GetDialogVidSharpEdgeRemoval() {
  bool on = false;
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) panel->GetSharpEdgeRemoval(on);
  // Only the value 1 counts as on here, while the tracks and G1 readers accept any non-zero value:
  // a 2 from the widget would read as off in this method and as on in those.
  if (edgeVidWidget_) on = edgeVidWidget_->GetVidFilletInternalEdge() == 1;
  return on;
}

bool QARPrtModifyVarFilletCommand::GetDialogVidG1Ribbon() {
  bool on = false;
  if (filletPanel_) filletPanel_->GetG1Ribbon(on);
  if (edgeVidWidget_) on = edgeVidWidget_->GetVidFilletG1Ribbon() != 0;
  return on;
}

// ---- Setters ---------------------------------------------------------------------------------------

void QARPrtModifyVarFilletCommand::SetDialogVidButtonVariationType(int type) {
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) panel->SetButtonVariationType(type);
  if (edgeVidWidget_) edgeVidWidget_->SetButtonVariationType(type);
}

void QARPrtModifyVarFilletCommand::SetDialogVidComboCurrentPropagation(int& propagation) {
  // The propagation comes in through a non-const reference, so a caller needs a named variable and
  // cannot pass a literal; UpdatePanelWithToolbar keeps its local value for this.
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) panel->SetComboCurrentPropagation(propagation);
  if (edgeVidWidget_) edgeVidWidget_->SetVidComboCurrentPropagation(propagation);
}

void QARPrtModifyVarFilletCommand::UpdateDialogVidComboCurrentPropagation(int& listType) {
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) panel->UpdateComboCurrentPropagation(listType);
  if (edgeVidWidget_) edgeVidWidget_->UpdateVidComboCurrentPropagation(listType);
}

void QARPrtModifyVarFilletCommand::SetDialogVidSpine(const QARISpecObject_var& spine) {
  if (filletPanel_ && spine) filletPanel_->SetSpine(spine);
  // A null spine means removal. The classic panel needs two calls for it, one to unset the spine
  // and one to drop the field's selection, whereas the widget is given the null handle itself.
  if (filletPanel_ && !spine) {
    filletPanel_->UnsetSpine();
    filletPanel_->ClearSpineFieldSelection();
  }
  // The widget setter receives a local handle, so whatever it does to its argument cannot reach
  // the caller's const one.
  QARISpecObject_var shown = spine;
  if (edgeVidWidget_) edgeVidWidget_->SetVidSpine(shown);
}

void QARPrtModifyVarFilletCommand::SetDialogVidPartingField(const QARISpecObject_var& element) {
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) panel->SetPartingField(element);
  if (!edgeVidWidget_) return;
  // The HSO is emptied only on the widget path, since the return above ends the call when just the
  // classic panel is there.
  EmptyFilletHSO();
  QARISpecObject_var shown = element;
  edgeVidWidget_->SetVidPartingField(shown);
}

void QARPrtModifyVarFilletCommand::SetDialogVidReferenceElementList(const QARISpecObject_var& element) {
  // The element list is set first and the button icon and title icon refreshed after it, so that
  // they are drawn from the new state.
  SetReferenceElementListVidDialog(element);
  if (edgeVidWidget_) edgeVidWidget_->RefreshVariableConstantBtnIcon();
  if (vidPanel_) vidPanel_->UpdateIconTitlePanelVid();
}

// The list type is not read: both panels refill their list from the fillet.
void QARPrtModifyVarFilletCommand::SetDialogVidObjectToFilletList(const QARString&) {
  if (filletPanel_) filletPanel_->SetFaceToFilletField("Edge");
  if (!edgeVidWidget_) return;
  edgeVidWidget_->SetObjectToFilletMultiSelector();
  EmptyFilletHSO();
}

void QARPrtModifyVarFilletCommand::UpdateDialogVidBlendCtxMenu() {
  if (filletPanel_) filletPanel_->UpdateBlendList();
  if (edgeVidWidget_) edgeVidWidget_->UpdateVidBlendCtxMenuAndCurrentSetBack();
}

void QARPrtModifyVarFilletCommand::SetDialogVidPointList(const QARString&) {
  if (filletPanel_) filletPanel_->SetPointList();
  if (edgeVidWidget_) edgeVidWidget_->SetVidPointList();
}

void QARPrtModifyVarFilletCommand::UpdateDialogVidPanel() {
  if (filletPanel_) filletPanel_->UpdatePanel();
  if (!edgeVidWidget_) return;
  // The propagation is read before the update and the button decision below uses that earlier
  // value, even if UpdateVidPanel changes the combo.
  const int propagation = edgeVidWidget_->GetVidComboCurrentPropagation();
  // Starts at 0, so if UpdateVidPanel leaves it alone the fillet counts as incomplete. With
  // propagation 3 and 0 here, OK and Preview are both disabled; with propagation 0 or 1 the
  // buttons are not touched at all, not even enabled again.
  unsigned char complete = 0;
  edgeVidWidget_->UpdateVidPanel(complete);
  // A fillet of features can be confirmed and previewed only once the widget holds all it needs.
  if (vidPanel_ && propagation > 1) vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, complete != 0);
  // Until the edges state is first left the main value is what the user types.
  if (inEdgeState_ && edgeStateExits_ < 1) edgeVidWidget_->SetFocusInMainParameterEditor(1);
}

void QARPrtModifyVarFilletCommand::SetDialogVidPropagComboSensitivity(bool sensitive) {
  if (filletPanel_) filletPanel_->SetPropagComboSensitivity(sensitive);
  if (edgeVidWidget_) edgeVidWidget_->SetVidPropagComboSensitivity(sensitive ? 1 : 0);
}
