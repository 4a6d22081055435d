// The element fields of the draft widget panel: their set-up, their contextual menus by state,
// what the command shows in them, their focus and the selector events they raise.
#include "draft/vid/DraftPanelVidWidgetCatalog.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/guimenus.h"

namespace {

using Widget = QARPrtDraftPanelVidWidget;
using Menu = QARGuiContextualMenuData;

const char* const kWireframe = kWireframeCategory;
const char* const kOperations = kOperationsCategory;

// Texts of this panel come from its own message catalog: callers hand over a key, so changing what
// the user reads is a catalog change, while renaming a key has to be done in both places.
QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kDraftPanelVidWidgetCatalog, key); }

// These three items act on something already in a field, so the menus below add them only in the
// filled state and leave them out of the menu of an empty field.
const Menu kRemove("", "QARZVNRemoveMenu");
const Menu kRemoveUnused("", "QARZVNRemoveUnusedCtxFeatsMenu");
const Menu kDefaultPullDir("", "QARPrtDraftDefaultPullDirCtxMenu");

// The part of a menu that concerns the element already held. It is put first in the filled menus,
// ahead of the remove and creation items.
Menu view() { return QARPrtVidSelectorMenus::SelectedElementMenu(); }

// The widest creation menu, built by joining operations, surfaces and reference planes with the |
// operator. The neutral field uses it as it stands and the parting field extends it, so an item
// added here shows up in both.
Menu creation() {
  return ContextualItemsMenu(kOperations,
                             {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNExtractC0Menu", "QARZVNExtractC1Menu",
                              "QARZVNExtractMultiMenu", "QARZVNAssembleMenu", "QARZVNExtrapolMenu"}) |
         ContextualItemsMenu("QARZVNSurfacesCategory", {"QARZVNExtrudeMenu", "QARZVNFillMenu", "QARZVNLoftMenu",
                                                        "QARZVNOffsetMenu", "QARZVNRevolMenu", "QARZVNSweepMenu"}) |
         QARPrtVidSelectorMenus::ReferencePlanesMenu();
}

// Parting accepts what creation() offers plus the plane browser item, which is added here so that
// the neutral field does not get it.
Menu partingCreation() { return creation() | Menu(kWireframe, kPlaneBrowserItem); }

// Limiting elements get a narrower choice than creation(): planes and reference planes, and of the
// operations just the assemble and extrapol items. It is kept separate, so a change to creation()
// does not reach the limiting field.
Menu limitingCreation() {
  return QARPrtVidSelectorMenus::PlaneMenu() | ContextualItemsMenu(kWireframe, kReferencePlaneItems) |
         ContextualItemsMenu(kOperations, {"QARZVNAssembleMenu", "QARZVNExtrapolMenu"});
}

Menu pointsCreation() {
  return ContextualItemsMenu(kWireframe, {"QARZVNPointMenu", "QARZVNMidpointMenu", "QARZVNEndpointMenu",
                                          "QARZVNPlaneMenu", "QARZVNIntersectMenu", "QARZVNProjectMenu"});
}

// Menu of the pulling direction, which is given by a line, a reference axis or a plane. SetPullDir
// offers it in both states, so a direction can be replaced without clearing the field first.
Menu directionCreation() {
  return Menu(kWireframe, kLineItem) | QARPrtVidSelectorMenus::ReferenceAxesMenu() | Menu(kWireframe, kPlaneItem);
}

// Single place where the limiting menu is chosen, shared by the set-up and by the set, add and
// remove methods. With filled false the user sees creation items alone; with true the view and the
// two remove items come before them.
Menu limitingMenu(bool filled) {
  return filled ? view() | kRemoveUnused | kRemove | limitingCreation() : limitingCreation();
}

// The selectors take lists of base objects while the command hands over feature lists, so each
// entry is converted in order. The lists count from 1: three objects are read at 1, 2 and 3, and
// an empty list gives an empty result.
QARListValQARBaseUnknown_var unknowns(const QARListValQARISpecObject_var& objects) {
  QARListValQARBaseUnknown_var list;
  for (int i = 1; i <= objects.Size(); ++i) list.Append(QARBaseUnknown_var(objects[i].get()));
  return list;
}

// Wraps the raw pointer a selector gives back in the feature handle type that the command's out
// parameters use.
QARISpecObject_var specObject(QARBaseUnknown* object) { return QARISpecObject_var(object); }

// A multi-selector field: title of its list, flag label, indicator location, focus.
void setUpList(QARKstVidMultiSelector* selector, Widget* widget, const char* titleKey, const char* flagKey,
               int indicatorLocation, bool focus) {
  // The same sequence serves the four list fields. They differ in their message keys, in the
  // indicator location (0 for the points, 1 for the others) and in the focus, which
  // InitializeFields gives to the faces alone.
  selector->SetFatherWidget(widget);
  selector->SetColumnTitleOfSingleList(message(titleKey));
  selector->InitializeAllTitlesOfColumnsInMultiTable();
  selector->SetFlagLabel(message(flagKey));
  selector->SetMultiSelectorIndicatorLocation(indicatorLocation);
  selector->SetHasFocus(focus ? 1 : 0);
}

// Counterpart of setUpList for the pulling direction and parting fields, which hold one element
// and have no column titles. Neither starts with the focus, because the faces field has it.
void setUpSingle(QARKstVidSelector* selector, Widget* widget, const char* key) {
  selector->SetFatherWidget(widget);
  selector->SetHasFocus(0);
  selector->SetFlagLabel(message(key));
  selector->SetIndicatorVisibility(1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and subscriptions
// ---------------------------------------------------------------------------------------------
void QARPrtDraftPanelVidWidget::InitializeFields() {
  // Each field is looked up on its own and skipped when it is not there, so a panel with fewer
  // fields still sets up the rest. The label is initialized inside the selector's block, so a
  // label without its selector is left alone.
  if (auto* faces = Get<QARKstVidMultiSelector>(FaceToDraftSelectorSyp)) {
    // The last argument makes this the field with the focus when the panel opens. The other
    // set-ups pass false or go through setUpSingle, so that one field at most starts with it.
    setUpList(faces, this, "ColumnFacesToDraftTitle", "FaceToDraft", 1, true);
    InitializeLabelWithNLS(Get<QARVidGPLabel>(FaceToDraftLabel), "FaceToDraft", kDraftPanelVidWidgetCatalog);
  }
  if (auto* neutral = Get<QARKstVidMultiSelector>(NeutralSelector)) {
    setUpList(neutral, this, "ColumnNeutralsTitle", "NeutralElement", 1, false);
    InitializeLabelWithNLS(Get<QARVidGPLabel>(NeutralLabel), "NeutralElement", kDraftPanelVidWidgetCatalog);
  }
  if (auto* pullDir = Get<QARKstVidSelector>(PullDirSelector)) {
    setUpSingle(pullDir, this, "PullDir");
    InitializeLabelWithNLS(Get<QARVidGPLabel>(PullDirLabel), "PullDir", kDraftPanelVidWidgetCatalog);
  }
  if (auto* points = Get<QARKstVidMultiSelector>(PointsSelectorSyp)) {
    setUpList(points, this, "ColumnPointsTitle", "Points", 0, false);
    InitializeLabelWithNLS(Get<QARVidGPLabel>(PointsLabel), "Points", kDraftPanelVidWidgetCatalog);
  }
  if (auto* limiting = Get<QARKstVidMultiSelector>(LimitingSelector)) {
    setUpList(limiting, this, "ColumnLimitingsTitle", "Limiting", 1, false);
    InitializeLabelWithNLS(Get<QARVidGPLabel>(LimitingElement), "Limiting", kDraftPanelVidWidgetCatalog);
    // The limiting list is the one field given a menu during set-up, the one for an empty list.
    // The others receive theirs when the command first shows their content through the Set
    // methods.
    limiting->SetContextualMenu(limitingMenu(false));
  }
  if (auto* parting = Get<QARKstVidSelector>(PartingSelector)) {
    setUpSingle(parting, this, "Parting");
    InitializeLabelWithNLS(Get<QARVidGPLabel>(PartingElementLabel), "Parting", kDraftPanelVidWidgetCatalog);
  }
}

void QARPrtDraftPanelVidWidget::AddEventHandlers() {
  // List fields take three handlers, in the order click, remove, replace. The handlers all have
  // the same signature, so two of them swapped here would still compile and would raise the wrong
  // event.
  SubscribeMultiSelectorList(Get<QARKstVidMultiSelector>(NeutralSelector), this, &Widget::OnNeutralFieldClick,
                             &Widget::OnRemoveElementNeutralField, &Widget::OnReplaceElementNeutralField);
  SubscribeMultiSelectorList(Get<QARKstVidMultiSelector>(FaceToDraftSelectorSyp), this,
                             &Widget::OnFaceToDraftFieldClick, &Widget::OnRemoveElementFaceToDraftField,
                             &Widget::OnReplaceElementFaceToDraftField);
  // A single-element field has no per-row remove or replace buttons, so only its click is
  // subscribed.
  SubscribeSelectorClicks(Get<QARKstVidSelector>(PullDirSelector), this, &Widget::OnPullDirFieldClick);
  SubscribeSelectorClicks(Get<QARKstVidSelector>(PartingSelector), this, &Widget::OnPartingFieldClick);
  SubscribeMultiSelectorList(Get<QARKstVidMultiSelector>(LimitingSelector), this, &Widget::OnLimitingFieldClick,
                             &Widget::OnRemoveElementLimitingField, &Widget::OnReplaceElementLimitingField);
  SubscribeMultiSelectorList(Get<QARKstVidMultiSelector>(PointsSelectorSyp), this, &Widget::OnPointsFieldClick,
                             &Widget::OnRemoveElementPointsField, &Widget::OnReplaceElementPointsField);
}

// ---------------------------------------------------------------------------------------------
// What the command shows
// ---------------------------------------------------------------------------------------------
void QARPrtDraftPanelVidWidget::ShowList(Child field, const QARListValQARISpecObject_var& list, const Menu& menu) {
  // The caller works out the menu from the size of the same list it passes, which keeps the menu
  // and the content in step. A missing field makes the call do nothing.
  auto* selector = Get<QARKstVidMultiSelector>(field);
  if (!selector) return;
  selector->SetContextualMenu(menu);
  selector->SetObjectList(unknowns(list));
}

// An empty list keeps the menu the field had.
void QARPrtDraftPanelVidWidget::SetFacesToDraft(const QARListValQARISpecObject_var& faces) {
  auto* selector = Get<QARKstVidMultiSelector>(FaceToDraftSelectorSyp);
  if (!selector) return;
  // This field has no creation items, so there is no menu to offer for an empty list. With two
  // faces the menu becomes view plus remove; with none only the list itself changes.
  if (faces.Size() > 0) selector->SetContextualMenu(view() | kRemove);
  selector->SetObjectList(unknowns(faces));
}

void QARPrtDraftPanelVidWidget::SetNeutral(const QARListValQARISpecObject_var& neutrals) {
  // With no neutral element the menu has creation items alone. With one or more, the view and
  // remove items come first and creation stays available, so further elements can still be made.
  ShowList(NeutralSelector, neutrals, neutrals.Size() == 0 ? creation() : view() | kRemove | creation());
}

void QARPrtDraftPanelVidWidget::SetPullDir(const QARISpecObject_var& element) {
  auto* selector = Get<QARKstVidSelector>(PullDirSelector);
  if (!selector) return;
  // The old element is taken out before either branch, so an empty direction leaves nothing behind
  // and a new one does not join the previous one.
  selector->RemoveElement();
  // An empty direction shows the field's own message as text in place of an element, and its menu
  // is reduced to the ways of creating a direction.
  if (!element) {
    const QARUnicodeString text = message("PullDir");
    selector->SetText(text, 0, 0);
    selector->SetContextualMenu(directionCreation());
    selector->SetText(text, 0, 1);
    selector->SetSelectorTextOpacity(255);
    return;
  }
  // The default direction item is offered here, when an element is held. This field uses the
  // remove-unused item and, unlike the parting field, not the plain remove item.
  selector->SetContextualMenu(view() | kDefaultPullDir | kRemoveUnused | directionCreation());
  selector->AddElement(element.get());
}

void QARPrtDraftPanelVidWidget::SetParting(const QARISpecObject_var& element) {
  auto* selector = Get<QARKstVidSelector>(PartingSelector);
  if (!selector) return;
  // Clearing first lets the same method serve to set, replace and empty the field: a null element
  // stops after the menu for an empty field has been put back.
  selector->RemoveElement();
  if (!element) {
    selector->SetContextualMenu(partingCreation());
    return;
  }
  selector->AddElement(element.get());
  selector->SetContextualMenu(view() | kRemove | partingCreation());
}

void QARPrtDraftPanelVidWidget::SetLimiting(const QARListValQARISpecObject_var& limitings) {
  // The size test feeds limitingMenu: 0 limitings give the creation items alone, 1 or more give
  // the filled menu.
  ShowList(LimitingSelector, limitings, limitingMenu(limitings.Size() > 0));
}

// The elements already listed stay: the new one comes after them.
void QARPrtDraftPanelVidWidget::AddLimiting(const QARISpecObject_var& element) {
  auto* selector = Get<QARKstVidMultiSelector>(LimitingSelector);
  if (!selector) return;
  // After an addition the list cannot be empty, so the filled menu is right whatever the count was
  // before. This matters for the first element, when the field still has its empty menu.
  selector->SetContextualMenu(limitingMenu(true));
  selector->AddObjectToMultiSelector(element.get());
}

void QARPrtDraftPanelVidWidget::RemoveLimitingElement(const QARISpecObject_var& element) {
  auto* selector = Get<QARKstVidMultiSelector>(LimitingSelector);
  if (!selector) return;
  // The count is read before the removal, so 1 means the list is about to become empty and gets
  // the creation menu. With 3 elements, 2 remain and the filled menu stays. Moving this line below
  // the removal would require comparing with 0 instead.
  selector->SetContextualMenu(limitingMenu(selector->GetObjectList().Size() != 1));
  selector->RemoveObjectFromMultiSelector(element.get());
}

void QARPrtDraftPanelVidWidget::ReplaceLimitingElement(const QARISpecObject_var& element,
                                                       const QARISpecObject_var& replacement) {
  Replace(LimitingSelector, element, replacement);
}

// Second name for the same operation; it forwards, so a change to the replacement belongs in
// ReplaceLimitingElement or Replace.
void QARPrtDraftPanelVidWidget::ReplaceLimitingBy(const QARISpecObject_var& element,
                                                  const QARISpecObject_var& replacement) {
  ReplaceLimitingElement(element, replacement);
}

void QARPrtDraftPanelVidWidget::SetPoints(const QARListValQARISpecObject_var& points) {
  // Follows the pattern of SetNeutral with the points' own creation items: the view and remove
  // items appear once the list has at least one point.
  ShowList(PointsSelectorSyp, points, points.Size() == 0 ? pointsCreation() : view() | kRemove | pointsCreation());
}

void QARPrtDraftPanelVidWidget::DeletePoints() {
  // Empties the list without touching the menu, unlike SetPoints with an empty list, which also
  // switches the field to its creation items.
  if (auto* selector = Get<QARKstVidMultiSelector>(PointsSelectorSyp)) selector->EmptyListObject();
}

void QARPrtDraftPanelVidWidget::Replace(Child field, const QARISpecObject_var& element,
                                        const QARISpecObject_var& replacement) {
  // A replacement leaves the number of elements as it was, so the menu needs no new choice and is
  // not set here.
  if (auto* selector = Get<QARKstVidMultiSelector>(field)) selector->ReplaceObjectBy(element.get(), replacement.get());
}

void QARPrtDraftPanelVidWidget::Remove(Child field, const QARISpecObject_var& element) {
  // Takes out the element and leaves the menu alone. The limiting field does not come through
  // here, because its removal also picks the menu from the remaining count.
  if (auto* selector = Get<QARKstVidMultiSelector>(field)) selector->RemoveObjectFromMultiSelector(element.get());
}

void QARPrtDraftPanelVidWidget::RemoveFaceToDraftElement(const QARISpecObject_var& element) {
  Remove(FaceToDraftSelectorSyp, element);
}

void QARPrtDraftPanelVidWidget::ReplaceFaceToDraftElement(const QARISpecObject_var& element,
                                                          const QARISpecObject_var& replacement) {
  Replace(FaceToDraftSelectorSyp, element, replacement);
}

void QARPrtDraftPanelVidWidget::RemoveNeutralElement(const QARISpecObject_var& element) {
  Remove(NeutralSelector, element);
}

void QARPrtDraftPanelVidWidget::RemoveNeutralList() {
  // Clears the neutral elements in one call and keeps the current menu; SetNeutral is the method
  // that sets both.
  if (auto* selector = Get<QARKstVidMultiSelector>(NeutralSelector)) selector->EmptyListObject();
}

void QARPrtDraftPanelVidWidget::ReplaceNeutralElement(const QARISpecObject_var& element,
                                                      const QARISpecObject_var& replacement) {
  Replace(NeutralSelector, element, replacement);
}

void QARPrtDraftPanelVidWidget::ReplacePointElement(const QARISpecObject_var& element,
                                                    const QARISpecObject_var& replacement) {
  Replace(PointsSelectorSyp, element, replacement);
}

// The element whose remove (or replace) button the user pressed; left as it was without the field.
void QARPrtDraftPanelVidWidget::Designated(Child field, bool removal, QARISpecObject_var& element) const {
  auto* selector = Get<QARKstVidMultiSelector>(field);
  if (!selector) return;
  // The two questions are separate in the selector, so the flag has to match the event being
  // answered: true after a remove event, false after a replace event. The caller's handle is
  // overwritten with the answer.
  element = specObject(removal ? selector->GetFeatureToRemove() : selector->GetFeatureToReplace());
}

// This and the seven getters after it are how the command learns which element an event is about,
// since the remove and replace events are raised without one. Each fixes the field and the
// direction for Designated.
void QARPrtDraftPanelVidWidget::GetRemovalFaceFromFaceToDraftList(QARISpecObject_var& element) const {
  Designated(FaceToDraftSelectorSyp, true, element);
}

void QARPrtDraftPanelVidWidget::GetRemovalFaceFromNeutralList(QARISpecObject_var& element) const {
  Designated(NeutralSelector, true, element);
}

void QARPrtDraftPanelVidWidget::GetRemovalFaceFromLimitingList(QARISpecObject_var& element) const {
  Designated(LimitingSelector, true, element);
}

void QARPrtDraftPanelVidWidget::GetRemovalFaceFromPointsList(QARISpecObject_var& element) const {
  Designated(PointsSelectorSyp, true, element);
}

void QARPrtDraftPanelVidWidget::GetReplaceFaceFromFaceToDraftList(QARISpecObject_var& element) const {
  Designated(FaceToDraftSelectorSyp, false, element);
}

void QARPrtDraftPanelVidWidget::GetReplaceFaceFromNeutralList(QARISpecObject_var& element) const {
  Designated(NeutralSelector, false, element);
}

void QARPrtDraftPanelVidWidget::GetReplaceFaceFromLimitingList(QARISpecObject_var& element) const {
  Designated(LimitingSelector, false, element);
}

void QARPrtDraftPanelVidWidget::GetReplaceFaceFromPointsList(QARISpecObject_var& element) const {
  Designated(PointsSelectorSyp, false, element);
}

void QARPrtDraftPanelVidWidget::SetFaceToDraftSensitivity(unsigned char sensitive) {
  QARVidWidget* selector = children_[FaceToDraftSelectorSyp];
  QARVidWidget* label = children_[FaceToDraftLabel];
  // Both widgets must be there before either is changed, so the label and its selector cannot end
  // up with different states.
  if (!selector || !label) return;
  selector->SetEnableFlag(sensitive);
  label->SetEnableFlag(sensitive);
}

// A field taking the focus takes it from the others and closes the lists that would hide it.
void QARPrtDraftPanelVidWidget::ManageFieldFocus(int field, unsigned char focus) {
  // The order here is the field numbering used by the caller, shifted by one: field 1 is entry 0,
  // the faces, and field 6 is entry 5, the points. Reordering the entries would send the focus to
  // the wrong field.
  static constexpr Child fields[] = {FaceToDraftSelectorSyp, NeutralSelector,  PullDirSelector,
                                     PartingSelector,        LimitingSelector, PointsSelectorSyp};
  QARKstVidSelectorBase* selectors[6] = {};
  for (int i = 0; i < 6; ++i) {
    selectors[i] = Get<QARKstVidSelectorBase>(fields[i]);
    // All six selectors are collected before anything changes. If one is missing the method
    // returns with the focus untouched, so no partial move of the focus can result.
    if (!selectors[i]) return;
  }
  // Fields are numbered from 1, so 0 and 7 are both refused; without this test the index field - 1
  // below would fall outside the array.
  if (field < 1 || field > 6) return;
  selectors[field - 1]->SetHasFocus(focus);
  // Losing the focus concerns the named field alone. Only a gain goes on to clear the others, so
  // taking the focus from one field does not hand it to another.
  if (focus != 1) return;
  for (int i = 0; i < 6; ++i)
    if (i != field - 1) selectors[i]->SetHasFocus(0);
  // Fields 3 and 4 are the pulling direction and the parting element, single selectors without a
  // pop-up list. When one of them takes the focus, the lists that are open stay open.
  if (field == 3 || field == 4) return;
  for (Child list : {FaceToDraftSelectorSyp, NeutralSelector, LimitingSelector, PointsSelectorSyp}) {
    auto* selector = Get<QARKstVidMultiSelector>(list);
    // The list of the field that took the focus is spared. With field 2, the neutral list stays as
    // it is, while the faces, limiting and points lists are closed if they are open.
    if (list != fields[field - 1] && selector->GetPopUpListVisibility()) selector->SetPopUpListVisibility(0);
  }
}

void QARPrtDraftPanelVidWidget::ManageReferenceElementField(unsigned char show) {
  auto* label = Get<QARVidGPLabel>(ReferenceEltLabel);
  auto* selector = Get<QARKstVidSelector>(ReferenceEltSelector);
  QARVidWidget* spacer = children_[Spacer_Ref];
  // Label, selector and spacer are handled as one group: if one is missing, none is changed, which
  // keeps the layout consistent.
  if (!label || !selector || !spacer) return;
  // The texts are filled in when the group is about to be shown; hiding it skips them and only
  // switches the visibility.
  if (show) {
    InitializeLabelWithNLS(label, "ReferenceElement", kDraftPanelVidWidgetCatalog);
    selector->SetFlagLabel(message("ReferenceElement"));
    selector->SetIndicatorVisibility(1);
  }
  label->SetVisibleFlag(show);
  selector->SetVisibleFlag(show);
  // The selector is disabled whether it is shown or hidden: the reference element is displayed for
  // information and is not picked through this field.
  selector->SetEnableFlag(0);
  spacer->SetVisibleFlag(show);
}

void QARPrtDraftPanelVidWidget::SetReferenceElement(const QARISpecObject_var& element) {
  auto* selector = Get<QARKstVidSelector>(ReferenceEltSelector);
  if (!selector) return;
  // Clearing first means a null element simply empties the field, and a new one takes the place of
  // the old one.
  selector->RemoveElement();
  if (element) selector->AddElement(element.get());
}

// ---------------------------------------------------------------------------------------------
// Selector events
// ---------------------------------------------------------------------------------------------
void QARPrtDraftPanelVidWidget::OnFaceToDraftFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The click handlers translate a selector event into a notification of the panel. The sender and
  // the arguments are ignored, since the notification's class alone tells which field was clicked.
  DispatchNew(QARPrtDraftFaceToDraftFieldEditorClick());
}

void QARPrtDraftPanelVidWidget::OnNeutralFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftNeutralFieldEditorClick());
}

void QARPrtDraftPanelVidWidget::OnPullDirFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftPullDirFieldEditorClick());
}

void QARPrtDraftPanelVidWidget::OnPartingFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftPartingFieldEditorClick());
}

void QARPrtDraftPanelVidWidget::OnLimitingFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftLimitingFieldEditorClick());
}

void QARPrtDraftPanelVidWidget::OnPointsFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftPointsFieldEditorClick());
}

void QARPrtDraftPanelVidWidget::OnRemoveElementFaceToDraftField(QARBaseUnknown*, QARSYPEventArgs*) {
  // The notification does not carry the element. Its receiver asks for it through the matching
  // GetRemoval method, here GetRemovalFaceFromFaceToDraftList.
  DispatchNew(QARPrtDraftRemoveElementFaceToDraftField());
}

void QARPrtDraftPanelVidWidget::OnRemoveElementNeutralField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftRemoveElementNeutralField());
}

void QARPrtDraftPanelVidWidget::OnRemoveElementLimitingField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftRemoveElementLimitingField());
}

void QARPrtDraftPanelVidWidget::OnRemoveElementPointsField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftRemoveElementPointsField());
}

void QARPrtDraftPanelVidWidget::OnReplaceElementFaceToDraftField(QARBaseUnknown*, QARSYPEventArgs*) {
  // Works like the remove events, but the element is read back with the GetReplace methods. The
  // command then reports the outcome with the field's Replace method, which updates the list.
  DispatchNew(QARPrtDraftReplaceElementFaceToDraftField());
}

void QARPrtDraftPanelVidWidget::OnReplaceElementNeutralField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftReplaceElementNeutralField());
}

void QARPrtDraftPanelVidWidget::OnReplaceElementLimitingField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftReplaceElementLimitingField());
}

void QARPrtDraftPanelVidWidget::OnReplaceElementPointsField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftReplaceElementPointsField());
}
