// The automatic fillet widget's selection fields: their set-up, the clicks in them, the elements
// the user removes or replaces, the switch of the selection type, the refresh from the fillet and
// the rules of OK, Preview and the buttons.
#include <utility>

#include "autofillet/AutoFilletPanelVidWidgetCatalog.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/catalogs.h"
#include "qar/guimenus.h"

namespace {

// InitializeSelectTypeFrame reads this key of this repository to choose whether the help viewer's
// expander starts open.
constexpr const char* kFieldsRepository = "VelmorVid";
constexpr const char* kFieldsExpanderKey = "AutoFillet_HelpPictureExp";
constexpr int kIndicatorLocation = 1;
constexpr int kIndicatorStyle = 1;
constexpr const char* kOperations = "QARZVNOperationsCategory";

QARUnicodeString Text(const char* key) {
  return QARMsgCatalog::BuildMessage(kAutoFilletPanelVidWidgetCatalog, key, nullptr, 0, "");
}

// A null category becomes an empty string, so the entry is built without handing on a null pointer
// for it.
QARGuiContextualMenuData Entry(const char* category, const char* item) {
  return QARGuiContextualMenuData(category ? category : "", item);
}

QARGuiContextualMenuData EmptyMenu() { return QARGuiContextualMenuData(); }

QARGuiContextualMenuData ElementMenu() { return QARPrtVidSelectorMenus::SelectedElementMenu(); }

QARGuiContextualMenuData PlanesMenu() {
  return QARPrtVidSelectorMenus::ReferencePlanesMenu() | Entry(kOperations, "QARZVNAssembleMenu") |
         Entry(kOperations, "QARZVNExtrapolMenu");
}

// The feature lists count from 1, hence the loop from 1 to Size() inclusive. The order is kept,
// and an empty list gives an empty list, which UpdatePanel uses to clear a selector.
QARListValQARBaseUnknown_var Objects(const QARListValQARISpecObject_var& elements) {
  QARListValQARBaseUnknown_var objects;
  for (int i = 1; i <= elements.Size(); ++i) objects.Append(QARBaseUnknown_var(elements[i].get()));
  return objects;
}

// Common set-up of the two face lists; a selector the style does not provide is skipped. The
// slivers list is set up apart in InitializeOptionalParameters, because it goes without the
// indicator placed here.
void InitializeList(QARKstVidMultiSelector* selector, QARVidWidget* father, const QARUnicodeString& title) {
  if (!selector) return;
  selector->SetFatherWidget(father);
  selector->SetColumnTitleOfSingleList(title);
  selector->SetFlagLabel(title);
  selector->InitializeAllTitlesOfColumnsInMultiTable();
  selector->SetMultiSelectorIndicatorLocation(kIndicatorLocation);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------------
void QARPrtAutoFilletPanelVidWidget::InitializeSupportFrame() {
  InitializeLabelWithNLS(supportLabel_, "Support", kAutoFilletPanelVidWidgetCatalog);
  if (supportSelector_) {
    supportSelector_->SetTooltipShortHelp(Text("SupportToolTip"));
    // A solid fillet (type 0) takes no support, so its selector is hidden. The type must therefore
    // be known before this set-up runs.
    if (type_ == 0) supportSelector_->SetVisibleFlag(0);
    supportSelector_->SetFatherWidget(this);
    supportSelector_->SetContextualMenu(EmptyMenu());
    supportSelector_->SetSelectorWithoutIndicator();
  }
  // Run even without the support selector, because the button's state depends on the fillet and
  // not on that field.
  ManageInvertMaterialBtn();
}

// The help viewer's expander opens exactly when the stored state is 1.
void QARPrtAutoFilletPanelVidWidget::InitializeSelectTypeFrame() {
  // Starting from 0 leaves the expander collapsed when the read does not change the value. A
  // stored value other than 1, such as 2, collapses it as well.
  int expanded = 0;
  unsigned char found = 1;
  ReadPanelPreference(kFieldsRepository, kFieldsExpanderKey, expanded, found);
  if (expander_) expander_->SetExpandedFlag(expanded == 1 ? 1 : 0);
  InitializeLabelWithNLS(selectionTypeLabel_, "SelectionType", kAutoFilletPanelVidWidgetCatalog);
  InitializeLabelWithNLS(facesToFilletLabel_, "FacesToFillet", kAutoFilletPanelVidWidgetCatalog);
  InitializeList(facesToFilletSelector_, this, Text("FacesToFillet"));
  InitializeLabelWithNLS(funcFacesLabel_, "FunctionalFaces", kAutoFilletPanelVidWidgetCatalog);
  if (funcFacesSelector_) funcFacesSelector_->SetNoSelectionText(Text("NoMandatorySelector"), 255, 0, 0);
  InitializeList(funcFacesSelector_, this, Text("FunctionalFaces"));
  if (selectionTypeCombo_) selectionTypeCombo_->SetTooltipShortHelp(Text("SelectionTypeToolTip"));
  if (facesToFilletSelector_) facesToFilletSelector_->SetTooltipShortHelp(Text("FacesToFilletToolTip"));
  if (funcFacesSelector_) funcFacesSelector_->SetTooltipShortHelp(Text("FunctionalFacesToolTip"));
  if (!selectionTypeCombo_) return;
  // The lines are emptied first so that a second set-up does not leave four lines in place of two.
  if (selectionTypeCombo_->GetLineCount() > 0) selectionTypeCombo_->RemoveAllLines();
  // The order of the two lines is a rule for the rest of the widget: index 0 is the whole solid or
  // all faces, index 1 the selected faces. ModifySelectionCtrl, UpdateButtons and GetSliversAuto
  // test these indexes, so a line inserted before them would change their meaning.
  selectionTypeCombo_->SetLine(Text(type_ == 1 ? "SelectAllFaces" : "SelectCurrentSolid"), nullptr, -1, 0, "");
  selectionTypeCombo_->SetLine(Text("SelectFacesSelection"), nullptr, -1, 0, "");
  selectionTypeCombo_->SetMaxVisibleItems(2);
}

void QARPrtAutoFilletPanelVidWidget::InitializeOptionalParameters() {
  if (sliversButton_) sliversButton_->SetLabel(Text("SliversCracksBtn"));
  InitializeLabelWithNLS(sliversLabel_, "SliversCracks", kAutoFilletPanelVidWidgetCatalog);
  if (sliversSelector_) {
    sliversSelector_->SetTooltipShortHelp(Text("SliversCracksToolTip"));
    sliversSelector_->SetNoSelectionText(Text("NoMandatorySelector"), 255, 0, 0);
    sliversSelector_->SetFatherWidget(this);
    sliversSelector_->SetColumnTitleOfSingleList(Text("SliversCracks"));
    sliversSelector_->InitializeAllTitlesOfColumnsInMultiTable();
    sliversSelector_->SetMultiSelectorWithoutIndicator();
  }
  InitializeLabelWithNLS(partingLabel_, "PartingElement", kAutoFilletPanelVidWidgetCatalog);
  if (partingSelector_) {
    partingSelector_->SetTooltipShortHelp(Text("PartingElementToolTip"));
    partingSelector_->SetNoSelectionText(Text("NoMandatorySelector"), 255, 0, 0);
    partingSelector_->SetFatherWidget(this);
    // The field starts without an element, so it gets the same menu that SetPartingMenu(false)
    // would give it.
    partingSelector_->SetContextualMenu(PlanesMenu());
    partingSelector_->SetIndicatorStyle(kIndicatorStyle);
    partingSelector_->SetFlagLabel(Text("PartingElement"));
  }
}

// ---------------------------------------------------------------------------------------------
// Focus and menus
// ---------------------------------------------------------------------------------------------
void QARPrtAutoFilletPanelVidWidget::ManageSelectorFocus(int code) {
  // The position in this array is the focus code less one: code 4, for example, reaches fields[3],
  // the slivers. Reordering the entries would send the focus of the click handlers and of
  // SelectField to the wrong field.
  QARKstVidSelectorBase* fields[] = {supportSelector_, facesToFilletSelector_, funcFacesSelector_, sliversSelector_,
                                     partingSelector_};
  // Every field loses the focus before one gets it, so no more than one of the five holds it
  // afterwards. A code outside 1 to 5, or a selector that is missing, leaves them all without.
  for (QARKstVidSelectorBase* field : fields)
    if (field) field->SetHasFocus(0);
  if (code >= 1 && code <= 5 && fields[code - 1]) fields[code - 1]->SetHasFocus(1);
  // Must come after the focus is set, since the lists to close are found by asking each one
  // whether it has the focus.
  CloseUnfocusedLists();
}

// Only closes lists: the one with the focus keeps its pop-up as it was, open or not.
void QARPrtAutoFilletPanelVidWidget::CloseUnfocusedLists() {
  for (QARKstVidMultiSelector* list : {facesToFilletSelector_, funcFacesSelector_, sliversSelector_})
    if (list && !list->GetHasFocus()) list->SetPopUpListVisibility(0);
}

void QARPrtAutoFilletPanelVidWidget::SelectField(QARPrtAutoFilletPanelStateEnum field) {
  // The widget's own numbering of the fields, by panel state.
  constexpr int kFocusCode[] = {3, 4, 5, 2, 1};
  // The range test guards the array index. The slivers state, for example, has index 1 and gives
  // code 4; a state outside the range leaves the focus where it is.
  if (field >= AutoFilletFunctionalFaces && field <= AutoFilletSupport) ManageSelectorFocus(kFocusCode[field]);
}

// With no element there is nothing to act on; with one, the element's own entries and the removal
// are offered; with two or more, only the removal. The count comes from the selector and not from
// the fillet, so call this after the selector's list has been brought up to date.
void QARPrtAutoFilletPanelVidWidget::SetMenuByCount(QARKstVidMultiSelector* selector) {
  if (!selector) return;
  const int count = selector->GetObjectList().Size();
  selector->SetContextualMenu(count == 0   ? EmptyMenu()
                              : count == 1 ? ElementMenu() | QARPrtVidSelectorMenus::RemoveMenu()
                                           : QARPrtVidSelectorMenus::RemoveMenu());
}

// Goes by what the selector holds at the moment of the call, so it has to follow a change of the
// element, as in UpdateSuppSurfField.
void QARPrtAutoFilletPanelVidWidget::SetSupportMenu() {
  if (supportSelector_)
    supportSelector_->SetContextualMenu(supportSelector_->GetFeatureInSelector() ? ElementMenu() : EmptyMenu());
}

// The caller says whether there is an element. The plane entries stay in both cases, so that a
// plane can be chosen for an empty field as well as in place of the current element.
void QARPrtAutoFilletPanelVidWidget::SetPartingMenu(bool hasElement) {
  if (partingSelector_)
    partingSelector_->SetContextualMenu(hasElement ? ElementMenu() | QARPrtVidSelectorMenus::RemoveMenu() | PlanesMenu()
                                                   : PlanesMenu());
}

// ---------------------------------------------------------------------------------------------
// Clicks in the fields
// ---------------------------------------------------------------------------------------------
void QARPrtAutoFilletPanelVidWidget::ModifySuppSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(1);
  Raise(QARPrtVidSuppSurfSelectorClick());
  // The menu is chosen after the event has been raised, from the element the selector holds by
  // then.
  SetSupportMenu();
}

void QARPrtAutoFilletPanelVidWidget::ModifyFacesToFillet(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(2);
  Raise(QARPrtVidFacesToFilletSelectorClick());
}

void QARPrtAutoFilletPanelVidWidget::ModifyFuncSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(3);
  Raise(QARPrtVidFuncSurfSelectorClick());
}

void QARPrtAutoFilletPanelVidWidget::ModifySlivers(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(4);
  Raise(QARPrtVidSliversButtonClick());
}

void QARPrtAutoFilletPanelVidWidget::ModifyPartElem(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(5);
  Raise(QARPrtVidPartElemSelectorClick());
}

// The element and field are stored before the event goes out because Raise receives the event
// alone: whoever handles it asks GetFaceToRemove or GetFaceToReplace for them. There is a single
// slot, so the next record overwrites this one.
void QARPrtAutoFilletPanelVidWidget::Record(QARBaseUnknown* element, QARPrtAutoFilletPanelStateEnum field,
                                            QARSYPEvent* event) {
  RemoveFace(QARISpecObject_var(element), field);
  Raise(event);
}

// Removal and replacement share these two members, and only the event raised afterwards tells
// which was asked for. A null face is stored like any other and replaces the earlier one.
void QARPrtAutoFilletPanelVidWidget::RemoveFace(QARISpecObject_var face, QARPrtAutoFilletPanelStateEnum field) {
  lastFace_ = std::move(face);
  lastField_ = field;
}

void QARPrtAutoFilletPanelVidWidget::RemoveFacesToFillet(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!facesToFilletSelector_) return;
  Record(facesToFilletSelector_->GetFeatureToRemove(), AutoFilletFacesToFillet, QARPrtVidFacesToRemove());
  // UpdateButtons counts the faces of the fillet itself, so it has to follow the event on which
  // the command removes one. Called before it, removing the last face would still find one and
  // leave OK and Preview on.
  UpdateButtons(1);
  SetMenuByCount(facesToFilletSelector_);
}

void QARPrtAutoFilletPanelVidWidget::RemoveFuncSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!funcFacesSelector_) return;
  Record(funcFacesSelector_->GetFeatureToRemove(), AutoFilletFunctionalFaces, QARPrtVidFacesToRemove());
  SetMenuByCount(funcFacesSelector_);
  RefreshUpdate();
}

void QARPrtAutoFilletPanelVidWidget::RemoveSlivers(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!sliversSelector_) return;
  Record(sliversSelector_->GetFeatureToRemove(), AutoFilletSlivers, QARPrtVidFacesToRemove());
  UpdateButtons(1);
  SetMenuByCount(sliversSelector_);
  RefreshUpdate();
}

void QARPrtAutoFilletPanelVidWidget::RemovePartingElem(QARBaseUnknown*, QARSYPEventArgs*) {
  if (partingSelector_) {
    // The element is read and recorded before RemoveElement empties the selector; in the other
    // order there would be nothing left to tell the command.
    Record(partingSelector_->GetFeatureInSelector(), AutoFilletPartingElement, QARPrtVidFacesToRemove());
    partingSelector_->RemoveElement();
    SetPartingMenu(false);
  }
  UpdateButtons(1);
}

void QARPrtAutoFilletPanelVidWidget::ReplaceFacesToFillet(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!facesToFilletSelector_) return;
  Record(facesToFilletSelector_->GetFeatureToReplace(), AutoFilletFacesToFillet, QARPrtVidFacesToReplace());
  UpdateButtons(1);
}

void QARPrtAutoFilletPanelVidWidget::ReplaceFuncSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  if (funcFacesSelector_)
    Record(funcFacesSelector_->GetFeatureToReplace(), AutoFilletFunctionalFaces, QARPrtVidFacesToReplace());
}

void QARPrtAutoFilletPanelVidWidget::ReplaceSlivers(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!sliversSelector_) return;
  Record(sliversSelector_->GetFeatureToReplace(), AutoFilletSlivers, QARPrtVidFacesToReplace());
  UpdateButtons(1);
}

void QARPrtAutoFilletPanelVidWidget::GetSliversAuto(QARBaseUnknown*, QARSYPEventArgs*) {
  Raise(QARPrtVidSliversButtonClick());
  Raise(QARPrtVidSetAutoSlivers());
  Raise(selectionTypeCombo_ && selectionTypeCombo_->GetSelectedIndex() != 0 ? QARPrtVidFacesToFilletSelectorClick()
                                                                            : QARPrtVidFuncSurfSelectorClick());
  // Also turns the automatic detection button off again, until EnableAutoSliversButton is called.
  UpdateButtons(1);
  RefreshUpdate();
}

void QARPrtAutoFilletPanelVidWidget::InvertMaterialSide(QARBaseUnknown*, QARSYPEventArgs*) {
  Raise(QARPrtVidAutoFilletReverseButtonClick());
}

// The two selection types exclude each other: every element of the other kind leaves the fillet
// (the command removes each on its event), from the last to the first.
void QARPrtAutoFilletPanelVidWidget::ModifySelectionCtrl(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!selectionTypeCombo_) return;
  // The list is fetched once before the loop, so the elements leaving the fillet do not shift the
  // indexes. With three elements it records the third, second and first and returns 3, the number
  // found at the start.
  auto removeAll = [this](QARPrtAutoFilletPanelStateEnum field) {
    const QARListValQARISpecObject_var elements = ListOf(field);
    for (int i = elements.Size(); i >= 1; --i) Record(elements[i].get(), field, QARPrtVidFacesToRemove());
    return elements.Size();
  };
  const int line = selectionTypeCombo_->GetSelectedIndex();
  if (line == 0) {
    ManageSelectorFocus(3);
    // Without the selector or the fillet the method stops here: the focus has moved, but no event
    // is raised and OK and Preview keep their state.
    if (!facesToFilletSelector_ || !feature_) return;
    if (removeAll(AutoFilletFacesToFillet) > 0) facesToFilletSelector_->EmptyListObject();
    RefreshUpdate();
    // This type needs no selected face, so the support alone decides. UpdateButtons is not used
    // here because it does not look at the support and would enable both buttons.
    Raise(BlockedBySupport() ? QARPrtVidDisableOKPreview() : QARPrtVidEnableOKPreview());
    Raise(QARPrtVidFuncSurfSelectorClick());
  } else if (line == 1) {
    ManageSelectorFocus(2);
    if (funcFacesSelector_) {
      removeAll(AutoFilletFunctionalFaces);
      funcFacesSelector_->EmptyListObject();
    }
    RefreshUpdate();
    // Placed after the removal, and with flag 0: as long as no face is selected, OK and Preview go
    // off but the slivers button keeps its state.
    UpdateButtons(0);
    Raise(QARPrtVidFacesToFilletSelectorClick());
  }
}

// ---------------------------------------------------------------------------------------------
// Refresh from the fillet
// ---------------------------------------------------------------------------------------------
QARListValQARISpecObject_var QARPrtAutoFilletPanelVidWidget::ListOf(QARPrtAutoFilletPanelStateEnum field) const {
  // Stays empty without a fillet, and also for the support, which is a single surface read through
  // GetSupportSurface.
  QARListValQARISpecObject_var elements;
  if (!feature_) return elements;
  if (field == AutoFilletFunctionalFaces) feature_->GetFunctionalFaces(elements);
  if (field == AutoFilletSlivers) feature_->GetSliversAndCracks(elements);
  if (field == AutoFilletPartingElement) feature_->GetPartingElements(elements);
  if (field == AutoFilletFacesToFillet) feature_->GetFacesToFillet(elements);
  return elements;
}

void QARPrtAutoFilletPanelVidWidget::ClearField(QARPrtAutoFilletPanelStateEnum field) {
  // Indexed by panel state. The null entry keeps the place of the parting element, whose single
  // selector is emptied separately below; without it the faces to fillet would be found at the
  // wrong index. Only the panel is emptied, the fillet keeps its elements.
  QARKstVidMultiSelector* lists[] = {funcFacesSelector_, sliversSelector_, nullptr, facesToFilletSelector_};
  if (field == AutoFilletPartingElement && partingSelector_) partingSelector_->RemoveElement();
  if (field == AutoFilletSupport && supportSelector_) supportSelector_->RemoveElement();
  if (field >= AutoFilletFunctionalFaces && field <= AutoFilletFacesToFillet && lists[field])
    lists[field]->EmptyListObject();
}

HRESULT QARPrtAutoFilletPanelVidWidget::UpdatePanel(QARPrtAutoFilletPanelStateEnum field) {
  UpdateSuppSurfField();
  const std::pair<QARKstVidMultiSelector*, QARPrtAutoFilletPanelStateEnum> lists[] = {
      {facesToFilletSelector_, AutoFilletFacesToFillet},
      {funcFacesSelector_, AutoFilletFunctionalFaces},
      {sliversSelector_, AutoFilletSlivers}};
  for (const auto& [list, state] : lists) {
    if (!list) continue;
    // The pop-up state is kept across the refill and put back. SelectField then closes the lists
    // without the focus, so an open list stays open only if it belongs to the requested field.
    const int popUp = list->GetPopUpListVisibility();
    list->SetObjectList(Objects(ListOf(state)));
    list->SetHasFocus(0);
    SetMenuByCount(list);
    list->SetPopUpListVisibility(popUp);
  }
  if (partingSelector_) {
    // The old element goes first, so a fillet without a parting element leaves the field empty.
    // The loop after it stops at the first null element.
    partingSelector_->RemoveElement();
    const QARListValQARISpecObject_var parting = ListOf(AutoFilletPartingElement);
    for (int i = 1; i <= parting.Size() && parting[i]; ++i) partingSelector_->AddElement(parting[i].get());
    SetPartingMenu(parting.Size() > 0);
    partingSelector_->SetHasFocus(0);
  }
  UpdateSuppSurfFieldStatus();
  // Comes last because the steps above take the focus from the lists and the parting field.
  SelectField(field);
  return S_OK;
}

void QARPrtAutoFilletPanelVidWidget::UpdateSuppSurfField() {
  if (!supportSelector_) return;
  // Without a fillet the support counts as null, which empties the field instead of leaving a
  // stale surface in it.
  const QARISpecObject_var support = feature_ ? feature_->GetSupportSurface() : QARISpecObject_var();
  if (support)
    supportSelector_->AddElement(support.get());
  else
    supportSelector_->RemoveElement();
  SetSupportMenu();
}

bool QARPrtAutoFilletPanelVidWidget::UpdateSuppSurfFieldStatus() {
  if (type_ != 1) return false;
  // A parting element does not count. With no faces to fillet, two functional faces and no
  // slivers, for instance, the support field is disabled; once all three lists are empty it is
  // enabled again.
  const bool used = ListOf(AutoFilletFacesToFillet).Size() > 0 || ListOf(AutoFilletFunctionalFaces).Size() > 0 ||
                    ListOf(AutoFilletSlivers).Size() > 0;
  if (supportSelector_) supportSelector_->SetEnableFlag(used ? 0 : 1);
  return used;
}

void QARPrtAutoFilletPanelVidWidget::UpdateButtons(int flag) {
  if (selectionTypeCombo_ && selectionTypeCombo_->GetSelectedIndex() == 1 &&
      ListOf(AutoFilletFacesToFillet).Size() == 0) {
    Raise(QARPrtVidDisableOKPreview());
    if (flag != 0 && sliversButton_) sliversButton_->SetEnableFlag(0);
  } else {
    Raise(QARPrtVidEnableOKPreview());
    if (sliversButton_) sliversButton_->SetEnableFlag(0);
  }
  ManageInvertMaterialBtn();
}

// The counterpart of UpdateButtons, which only ever turns this button off. Call it after
// UpdateButtons, or the button is disabled again.
void QARPrtAutoFilletPanelVidWidget::EnableAutoSliversButton() {
  if (sliversButton_) sliversButton_->SetEnableFlag(1);
}

void QARPrtAutoFilletPanelVidWidget::ManageInvertMaterialBtn() {
  if (!invertMaterialBtn_) return;
  // All three conditions are needed: a fillet, a support in it, and a same-radius option of 0. The
  // result changes with the support and with the round radius option, which is why UpdateButtons
  // ends by calling this method.
  const bool on = feature_ && feature_->GetSupportSurface() && feature_->GetSameRadius() == 0;
  invertMaterialBtn_->SetEnableFlag(on ? 1 : 0);
}

// Asks the selector and not the fillet, so the field must be refreshed first for the answer to
// match the fillet. A missing selector counts as empty.
bool QARPrtAutoFilletPanelVidWidget::IsSuppSurfEmpty() const {
  return !supportSelector_ || !supportSelector_->GetFeatureInSelector();
}

// Only a surfacic fillet can be given a support: a fillet of another context that waited for one
// would keep OK and Preview off for good.
bool QARPrtAutoFilletPanelVidWidget::BlockedBySupport() const { return type_ == 1 && IsSuppSurfEmpty(); }
