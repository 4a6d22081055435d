// The edge fillet panel's element lists: the objects to fillet, the features to fillet against,
// the variation points, the blend corners, the parting element and the spine; their menus, their
// refresh from the fillet, the clicks that reach the command, the focus and the 3D indicators.
#include <initializer_list>

#include "fillet/menus/FilletElementMenus.h"
#include "fillet/services/BlendCornerServices.h"
#include "fillet/vid/EdgeFilletPanelVidWidgetCatalog.h"
#include "fillet/vid/EdgeFilletVariationTypes.h"
#include "fillet/vid/FilletNoSelectionText.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "fillet/vid/ShownControl.h"
#include "fillet/vid/WidgetEvents.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"
#include "qar/settings.h"

namespace {

using Widget = QARPrtEdgeFilletPanelVidWidget;
// The GetPropagation() value under which the features list is shown. It also decides the result of
// RefreshObjectToFilletAfterSelFeat, so both places have to agree on it.
constexpr int kAgainstSelectedFeatures = 7;

using fillet_menus::ElementItems;
using fillet_menus::Item;
constexpr const char* kW = fillet_menus::kWireframe;
constexpr const char* kO = fillet_menus::kOperations;
// A variation point is also made on a plane.
QARGuiContextualMenuData PointItems() {
  // The operator joins the shared point items and the plane entry into one menu, so a change to
  // kPointItems also reaches this list.
  return ElementItems(fillet_menus::kPointItems) | QARGuiContextualMenuData(kW, "QARZVNPlaneMenu");
}
constexpr const auto& kLineItems = fillet_menus::kLineItems;

QARGuiContextualMenuData Entry(const char* name) { return QARGuiContextualMenuData("", name); }
QARGuiContextualMenuData PartingItems() {
  return QARPrtVidSelectorMenus::ReferencePlanesMenu() |
         ContextualItemsMenu(kO, {"QARZVNAssembleMenu", "QARZVNExtrapolMenu"});
}
QARGuiContextualMenuData ListItemsMenu() {
  // The common menu of a filled objects or features list. An empty list gets a default-constructed
  // menu instead, so the removal entry isn't offered when nothing can be removed.
  return QARPrtVidSelectorMenus::SelectedElementMenu() | Entry("QARZVNRemoveMenu");
}
QARGuiContextualMenuData VariableValuesEntry() { return Entry("QARPrtEditVariableValuesFilletCtxMenu"); }
QARGuiContextualMenuData BlendMenu() {
  // Meant for a list that already holds a blend. With no blend, the callers offer just the
  // creation entry, since there is nothing to edit or clear.
  return Entry("QARPrtFilletCreateByEdgesCtxMenu") | Entry("QARPrtFilletEditBlendCtxMenu") |
         Entry("QARPrtFilletClearAllBlendCtxMenu");
}

// A multi-selector of the panel: father, column title, titles shown, flag label.
void FrameList(QARKstVidMultiSelector* field, QARVidWidget* father, const char* titleKey, const char* flagKey) {
  field->SetFatherWidget(father);
  field->SetColumnTitleOfSingleList(EdgeFilletWidgetText(titleKey));
  field->InitializeAllTitlesOfColumnsInMultiTable();
  // A null flagKey skips the flag text. The variation points pass null because their selector is
  // set to work without an indicator.
  if (flagKey) field->SetFlagLabel(EdgeFilletWidgetText(flagKey));
}

// Replaces the whole content of a list and leaves its menu alone, so the callers set the menu that
// suits the new count. The framework lists count from 1, hence the loop from 1 to Size()
// inclusive; an empty list just clears the field.
void Fill(QARKstVidMultiSelector* field, const QARListValQARISpecObject_var& objects) {
  field->EmptyListObjectWithoutAutomaticClose();
  for (int i = 1; i <= objects.Size(); ++i) field->AddObjectToMultiSelector(objects[i].get());
}

// Either global being nonzero is enough. RefreshObjectToFilletAfterSelFeat also tests prt_WQB by
// itself, so the two globals aren't interchangeable there.
bool BlendSwitchSet() { return prt_blend_corner != 0 || prt_WQB != 0; }

}  // namespace

// ---- Frames ----------------------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::InitializeObjectsToFilletFrame() {
  // The frame is set up as a whole or not at all: if the label or the selector is absent, neither
  // is touched. The other frame methods follow the same rule.
  if (!objectsLabel_ || !objectsSelector_) return;
  InitializeLabelWithNLS(objectsLabel_, "Key_ObjectToFillet", kEdgeFilletPanelVidWidgetCatalog);
  FrameList(objectsSelector_, this, "Key_ObjectToFillet", "Key_ObjectToFilletFlag");
  objectsSelector_->SetMultiSelectorIndicatorLocation(1);
  objectsSelector_->SetTooltipLongHelp(EdgeFilletWidgetText("Key_ToolTipSelEdge"));
}

void QARPrtEdgeFilletPanelVidWidget::InitializeSelectedFeaturesFrame() {
  if (!selectedFeaturesLabel_ || !selectedFeaturesSelector_) return;
  InitializeLabelWithNLS(selectedFeaturesLabel_, "Key_SelectedFeature", kEdgeFilletPanelVidWidgetCatalog);
  FrameList(selectedFeaturesSelector_, this, "Key_SelectedFeatureTitle", "Key_SelectedFeatureFlag");
  const QARIEdgeFillet_var edge(feature_);
  // The list is shown for propagation 7 and hidden for other values, and also when the feature
  // isn't an edge fillet. The content isn't filled here; UpdateVidPanel does that.
  SetControlShown(selectedFeaturesSelector_, edge && edge->GetPropagation() == kAgainstSelectedFeatures);
  selectedFeaturesSelector_->SetTooltipLongHelp(EdgeFilletWidgetText("Key_ToolTipSelectedFeature"));
}

void QARPrtEdgeFilletPanelVidWidget::InitializeVariationPointFrame() {
  if (!pointsLabel_ || !pointsSelector_) return;
  InitializeLabelWithNLS(pointsLabel_, "Key_VariablePoint", kEdgeFilletPanelVidWidgetCatalog);
  FrameList(pointsSelector_, this, "Key_VariablePoint", nullptr);
  pointsSelector_->SetMultiSelectorWithoutIndicator();
  // Fills the list and chooses its menu from the fillet's current points, so this frame needs no
  // menu call of its own.
  SetVidPointList();
  pointsSelector_->SetTooltipLongHelp(EdgeFilletWidgetText("Key_ToolTipVarPoint"));
}

void QARPrtEdgeFilletPanelVidWidget::InitializePartingFrame() {
  if (!partingLabel_ || !partingSelector_) return;
  InitializeLabelWithNLS(partingLabel_, "Key_PartingElement", kEdgeFilletPanelVidWidgetCatalog);
  partingSelector_->SetFatherWidget(this);
  partingSelector_->SetContextualMenu(PartingItems());
  partingSelector_->SetFlagLabel(EdgeFilletWidgetText("Key_PartingElement"));
  partingSelector_->SetIndicatorStyle(1);
  const QARIPrtEdgeFillet_var prt(feature_);
  // Held in a named variable because SetVidPartingField takes a non-const reference, which can't
  // bind to the getter's temporary result.
  QARISpecObject_var parting = prt ? prt->GetPartingElement() : nullptr;
  SetVidPartingField(parting);
  ShowFilletNoSelectionText(partingSelector_);
  partingSelector_->SetTooltipLongHelp(EdgeFilletWidgetText("Key_PartingToolTip"));
}

void QARPrtEdgeFilletPanelVidWidget::InitializeSpineCircleFrame() {
  if (!spineSelector_ || !spineCircleCheck_) return;
  InitializeCheckBoxLabelWithNLS(spineCircleCheck_, "Key_SpineCircle", kEdgeFilletPanelVidWidgetCatalog);
  spineSelector_->SetFatherWidget(this);
  spineSelector_->SetSelectorWithoutIndicator();
  const QARIEdgeFillet_var edge(feature_);
  // True just when the fillet exists and GetCircle() gives 1. The later read of GetSpine() relies
  // on this test to know that edge isn't null.
  const bool circle = edge && edge->GetCircle() == 1;
  spineCircleCheck_->SetCheckState(circle ? QARVidChecked : QARVidUnchecked);
  QARISpecObject_var spine = circle ? edge->GetSpine() : nullptr;
  ShowFilletNoSelectionText(spineSelector_);
  // The spine field can be used just while the circle option is on. With the option off, the spine
  // isn't read from the fillet, so SetVidSpine below gets a null element and offers the menu
  // without removal.
  spineSelector_->SetEnableFlag(circle ? 1 : 0);
  SetVidSpine(spine);
}

// ---- Fillings ----------------------------------------------------------------------------------------

QARGuiContextualMenuData QARPrtEdgeFilletPanelVidWidget::ObjectsMenu() const {
  // The entry for editing the values is put in front just for the kNValuesVariation type. The
  // variation type is read at each call, so a change of type reaches the menu the next time a
  // caller sets it.
  return VariationType() == kNValuesVariation ? VariableValuesEntry() | ListItemsMenu() : ListItemsMenu();
}

void QARPrtEdgeFilletPanelVidWidget::SetObjectToFilletMultiSelector() {
  const QARIEdgeFillet_var edge(feature_);
  if (!objectsSelector_ || !edge) return;
  // Stays 0 when the propagation is 2 or more. In that case the list keeps its content but gets an
  // empty menu; with propagation 0 or 1 and three edges, the list is refilled and the menu is
  // ObjectsMenu().
  int count = 0;
  if (edge->GetPropagation() < 2) {
    // The edges go in unfiltered here, unlike in RefreshObjectToFilletAfterSelFeat, which drops
    // some intersection edges and removes duplicates.
    const QARListValQARISpecObject_var objects = edge->GetEdges();
    Fill(objectsSelector_, objects);
    count = objects.Size();
  }
  objectsSelector_->SetContextualMenu(count > 0 ? ObjectsMenu() : QARGuiContextualMenuData());
}

void QARPrtEdgeFilletPanelVidWidget::RefreshObjectToFilletAfterSelFeat(unsigned char& refreshed) {
  // Cleared first, so each early return below reports that nothing was refreshed. It becomes 1
  // just at the very end, after the list has been filled.
  refreshed = 0;
  const QARIPrtEdgeFillet_var prt(feature_);
  const QARIEdgeFillet_var edge(feature_);
  if (!prt || !edge) return;
  const int propagation = edge->GetPropagation();
  QARListValQARISpecObject_var objects;
  // Propagations 0, 1, 8 and 9 build the list from the fillet's own edges, passed through a
  // filter. The other values, 7 among them, take the intersection objects from the fillet's
  // options instead.
  if (propagation < 2 || propagation == 8 || propagation == 9) {
    const QARListValQARISpecObject_var all = edge->GetEdges();
    for (int i = 1; i <= all.Size(); ++i) {
      const QARIMfIntersectionEdge_var intersection(all[i]);
      // Kind 0 stands for an edge that isn't an intersection edge, so the kind can be tested below
      // without asking for the interface again.
      const int kind = intersection ? intersection->GetIntersectionKind() : 0;
      bool keep = true;
      // For propagation 0 or 1, ordinary edges stay, and an intersection edge stays just with a
      // blend switch set and a kind from 1 to 3. For 8 or 9 it is nearly the reverse: an
      // intersection edge stays unless a switch is set and its kind is 1 or 2, and an ordinary
      // edge needs prt_WQB. With a switch set, kind 2 is therefore kept under propagation 1 and
      // dropped under 8, while kind 3 is kept under both.
      if (propagation < 2)
        keep = !intersection || (BlendSwitchSet() && kind >= 1 && kind <= 3);
      else if (intersection)
        keep = !(BlendSwitchSet() && (kind == 1 || kind == 2));
      else
        keep = prt_WQB != 0;
      if (keep) objects.Append(all[i]);
    }
  } else if (const QARIPrtEdgeFilletOptions_var options{feature_}) {
    // This source isn't filtered by kind; each object is converted to the type the list takes, and
    // the duplicates go further down.
    const QARListValQARBaseUnknown_var intersections = options->GetIntersectionObjects();
    for (int i = 1; i <= intersections.Size(); ++i) objects.Append(QARISpecObject_var(intersections[i]));
  }
  // While OnEdgeToFilletReplace is sending its event, the list must stay as it is, because the
  // entry being replaced belongs to it. The caller then gets refreshed as 0.
  if (!objectsSelector_ || replacing_) return;
  objectsSelector_->EmptyListObjectWithoutAutomaticClose();
  // The same object can be gathered more than once, and each object is to have one row. This has
  // to come before the size test and the filling, which use the final list.
  objects.RemoveDuplicates();
  if (objects.Size() == 0) {
    objectsSelector_->SetContextualMenu(QARGuiContextualMenuData());
    return;
  }
  Fill(objectsSelector_, objects);
  objectsSelector_->SetContextualMenu(ObjectsMenu());
  // The condition as a whole selects 1 or 0, since the conditional operator binds more loosely
  // than the || before it. For propagation 7 the result is 1 just when selected features exist;
  // with none it stays 0 even though the list was filled. For other propagations a filled list is
  // enough.
  refreshed = propagation != kAgainstSelectedFeatures || prt->GetSelectedFeatures().Size() > 0 ? 1 : 0;
}

void QARPrtEdgeFilletPanelVidWidget::UpdateVidPanel(unsigned char& refreshed) {
  // Without the features field, the objects aren't refreshed either and refreshed keeps the
  // caller's value, so the caller should set it beforehand.
  if (!selectedFeaturesSelector_) return;
  if (const QARIPrtEdgeFillet_var prt{feature_}) {
    // The list shows the intersected features, whereas the refresh below tests
    // GetSelectedFeatures(). The two lists come from different getters and needn't have the same
    // size.
    const QARListValQARISpecObject_var features = prt->GetIntersectedFeatures();
    Fill(selectedFeaturesSelector_, features);
    selectedFeaturesSelector_->SetContextualMenu(features.Size() > 0 ? ListItemsMenu() : QARGuiContextualMenuData());
  }
  // Runs even when the feature has no QARIPrtEdgeFillet interface. In that case the features list
  // stays as it was and the refresh itself reports 0.
  RefreshObjectToFilletAfterSelFeat(refreshed);
}

void QARPrtEdgeFilletPanelVidWidget::SetVidPointList() {
  if (!pointsSelector_) return;
  const QARIEdgeFillet_var edge(feature_);
  // With no edge fillet the list is taken as empty, so old points disappear from the field and
  // don't linger.
  const QARListValQARISpecObject_var points = edge ? edge->GetVariationPoints() : QARListValQARISpecObject_var();
  Fill(pointsSelector_, points);
  // Points can be added in both cases, so PointItems() is in both menus. Editing the values and
  // clearing all points are added once there is at least one point.
  pointsSelector_->SetContextualMenu(points.Size() == 0 ? PointItems()
                                                        : VariableValuesEntry() | PointItems() |
                                                              Entry("QARPrtFilletClearAllVariationPointCtxMenu"));
}

void QARPrtEdgeFilletPanelVidWidget::SetVidPartingField(QARISpecObject_var& element) {
  if (!partingSelector_) return;
  // The removal entry is offered just when there is an element to remove. The menu is set again on
  // each call, so passing an empty element also takes the entry away.
  partingSelector_->SetContextualMenu(element ? Entry("QARZVNRemoveMenu") | PartingItems() : PartingItems());
  partingSelector_->AddElement(element.get());
}

void QARPrtEdgeFilletPanelVidWidget::SetVidSpine(QARISpecObject_var& element) {
  if (!spineSelector_) return;
  // Follows the same rule as the parting field, but with the line items as the ways to make a
  // spine.
  spineSelector_->SetContextualMenu(element ? Entry("QARZVNRemoveMenu") | ElementItems(kLineItems)
                                            : ElementItems(kLineItems));
  spineSelector_->AddElement(element.get());
}

void QARPrtEdgeFilletPanelVidWidget::SetVidBlend(QARISpecObject_var& corner) {
  if (!blendSelector_) return;
  // Appends the corner to those already listed; UnsetVidBlend is the method that empties the list.
  blendSelector_->AddObjectToMultiSelector(corner.get());
  // The count is read after the addition, so the full menu and the setback control appear just
  // when the list really holds an entry.
  if (blendSelector_->GetObjectList().Size() < 1) return;
  blendSelector_->SetContextualMenu(BlendMenu());
  SetControlShown(setbackControl_, true);
}

void QARPrtEdgeFilletPanelVidWidget::UnsetVidBlend() {
  if (!blendSelector_) return;
  blendSelector_->EmptyListObjectWithoutAutomaticClose();
  // Undoes SetVidBlend: with the list empty, creation is the one entry left and the setback
  // control is hidden.
  blendSelector_->SetContextualMenu(Entry("QARPrtFilletCreateByEdgesCtxMenu"));
  SetControlShown(setbackControl_, false);
}

void QARPrtEdgeFilletPanelVidWidget::UpdateVidBlendCtxMenuAndCurrentSetBack() {
  if (!blendSelector_ || !setbackControl_) return;
  const QARIEdgeFillet_var edge(feature_);
  // Decides from the blends of the fillet, not from the rows shown, and leaves the rows alone. It
  // serves to bring the menu and the setback control back in line after the fillet itself has
  // changed.
  const bool blends = edge && edge->GetBlendCount() > 0;
  blendSelector_->SetContextualMenu(blends ? BlendMenu() : Entry("QARPrtFilletCreateByEdgesCtxMenu"));
  SetControlShown(setbackControl_, blends);
}

QARListValQARISpecObject_var QARPrtEdgeFilletPanelVidWidget::GetVidListOfBlendCorner() const {
  QARListValQARISpecObject_var corners;
  if (!blendSelector_) return corners;
  // Reads what the panel shows, not what the fillet stores, so the result reflects rows that the
  // command may not have applied yet. The order of the rows is kept.
  const QARListValQARBaseUnknown_var shown = blendSelector_->GetObjectList();
  for (int i = 1; i <= shown.Size(); ++i) corners.Append(QARISpecObject_var(shown[i]));
  return corners;
}

QARListValQARISpecObject_var QARPrtEdgeFilletPanelVidWidget::GetVidListOfVariationsPoint() const {
  QARListValQARISpecObject_var points;
  if (!pointsSelector_) return points;
  // Works like GetVidListOfBlendCorner, but on the points list; a missing field gives an empty
  // list.
  const QARListValQARBaseUnknown_var shown = pointsSelector_->GetObjectList();
  for (int i = 1; i <= shown.Size(); ++i) points.Append(QARISpecObject_var(shown[i]));
  return points;
}

// ---- Focus and indicators ----------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::ManageSelectorFocus(int field, unsigned char focus) {
  // The position in this array is the contract with the callers, who pass field as 1 to 8: 1 is
  // the objects, 2 the features, 3 the points, and 8 the blends. Reordering it would send the
  // focus to the wrong field and break the tests on 1 and 3 below.
  QARKstVidSelectorBase* const fields[] = {
      objectsSelector_,  selectedFeaturesSelector_, pointsSelector_, keepEdgeSelector_,
      limitingSelector_, partingSelector_,          spineSelector_,  blendSelector_};
  // Any other number is ignored before the array is indexed.
  if (field < 1 || field > 8) return;
  QARKstVidSelectorBase* chosen = fields[field - 1];
  if (chosen) chosen->SetHasFocus(focus ? 1 : 0);
  // Taking the focus away concerns just the chosen field. The steps below, which clear the other
  // fields, belong to giving the focus, because one field at a time may hold it.
  if (focus != 1) return;
  for (QARKstVidSelectorBase* other : fields) {
    if (!other || other == chosen) continue;
    other->SetHasFocus(0);
    // The array mixes selectors of one element with lists. The cast gives null for the former,
    // which have no pop-up list to close here.
    auto* list = dynamic_cast<QARKstVidMultiSelector*>(other);
    if (!list || !list->GetPopUpListVisibility()) continue;
    // The pop-up of the selected features stays open unless the focus goes to the objects (1) or
    // the points (3). For example, focus on field 4 closes an open points list but leaves the
    // features list open.
    if (list == selectedFeaturesSelector_ && field != 1 && field != 3) continue;
    list->SetPopUpListVisibility(0);
  }
}

void QARPrtEdgeFilletPanelVidWidget::SetEdgeFilletIndicatorVisibility(unsigned char visible) {
  for (QARKstVidSelectorBase* field : std::initializer_list<QARKstVidSelectorBase*>{
           objectsSelector_, selectedFeaturesSelector_, pointsSelector_, partingSelector_, spineSelector_})
    if (field) field->SetIndicatorVisibility(visible ? 1 : 0);
  // Passes the same state on to the inherited method, after the five fields named above have been
  // set.
  SetFilletIndicatorVisibility(visible != 0);
}

void QARPrtEdgeFilletPanelVidWidget::ReframeOnBlendCorner(QARCommand*, QARNotification*, void*) {
  if (!blendSelector_) return;
  // The current item is a selector that holds the corner. If there is no current row, the cast
  // yields null, corner stays empty and the view isn't moved.
  const auto* item = dynamic_cast<const QARKstVidSelector*>(blendSelector_->GetCurrentItemInMultiTable());
  QARISpecObject_var corner(item ? item->GetFeatureInSelector() : nullptr);
  if (!corner) return;
  QARISpecObject_var fillet(feature_);
  ReframeViewerOnBlendCorner(fillet, corner);
}

// ---- Clicks ------------------------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::AddEventHandlers() {
  using Multi = QARKstVidMultiSelector;
  using Single = QARKstVidSelector;
  SubscribeFieldEvent(supportSelector_, Single::QARKstClickOnSelectorEditor(), this, &Widget::OnSupportEditorClick);
  // The three handlers are given by position: editor click, removal, replacement. They share one
  // signature, so the compiler wouldn't notice two of them being swapped.
  SubscribeMultiSelectorList<Widget>(objectsSelector_, this, &Widget::OnEdgeToFilletEditor,
                                     &Widget::OnEdgeToFilletRemove, &Widget::OnEdgeToFilletReplace);
  SubscribeMultiSelectorList<Widget>(selectedFeaturesSelector_, this, &Widget::OnSelectedFeatureEditor,
                                     &Widget::OnSelectedFeatureRemove, &Widget::OnSelectedFeatureReplace);
  SubscribeMultiSelectorList<Widget>(pointsSelector_, this, &Widget::OnVariablePointEditor,
                                     &Widget::OnVariablePointRemove, &Widget::OnVariablePointReplace);
  SubscribeMultiSelectorList<Widget>(keepEdgeSelector_, this, &Widget::OnKeepEdgeEditorClick,
                                     &Widget::OnKeepEdgeRemoveClick, &Widget::OnKeepEdgeReplaceClick);
  AddLimitingEventHandlers();
  // A click in the field and a click on its 3D indicator lead to the same handler, so the command
  // hears one event for both. The indicator's remove button has a handler of its own.
  SubscribeFieldEvent(partingSelector_, Single::QARKstClickOnSelectorEditor(), this, &Widget::OnPartingEditor);
  SubscribeFieldEvent(partingSelector_, Single::QARKstClickOnSelectorIndicator(), this, &Widget::OnPartingEditor);
  SubscribeFieldEvent(partingSelector_, Single::QARKstClickOnSelectorIndicatorRemoveButton(), this,
                      &Widget::OnPartingIndicatorRemove);
  // The spine selector is set up without an indicator, so its editor is the one thing to listen to
  // here.
  SubscribeFieldEvent(spineSelector_, Single::QARKstClickOnSelectorEditor(), this, &Widget::OnSpineEditor);
  // The blends' list has no replace button.
  SubscribeFieldEvent(blendSelector_, Multi::QARVidClickOnMultiSelectorEditor(), this, &Widget::OnBlendEditor);
  // Opening the list counts as a click in it, so both take the command to the blends through
  // OnBlendEditor.
  SubscribeFieldEvent(blendSelector_, Multi::QARKstVidMultiSelectorOpenList(), this, &Widget::OnBlendEditor);
  SubscribeFieldEvent(blendSelector_, Multi::QARKstClickOnMultiSelectorRemoveButton(), this, &Widget::OnBlendRemove);
}

void QARPrtEdgeFilletPanelVidWidget::OnEdgeToFilletEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event is sent without the object concerned. For removals and replacements, the handlers
  // below first store the objects in members of the panel.
  DispatchNew(QARPrtVidEdgeFilletEdgeEditorClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnEdgeToFilletRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  // The deleted entries are put in objectsToRemove_ before the event is sent, so that they are
  // there for whoever handles it. If nothing was taken, no event goes out.
  if (TakeDeletedEntries(objectsSelector_, objectsToRemove_)) DispatchNew(QARPrtVidEdgeFilletRemoveObjectToFillet());
}

void QARPrtEdgeFilletPanelVidWidget::OnEdgeToFilletReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!objectsSelector_) return;
  // Raised around the event so that a refresh made while it is handled returns early and doesn't
  // rebuild the list under the entry being replaced. It must be lowered again afterwards, or later
  // refreshes would do nothing.
  replacing_ = 1;
  objectToReplace_ = QARISpecObject_var(objectsSelector_->GetFeatureToReplace());
  // Without a feature to replace, no event is sent, but the flag is still lowered on the next
  // line.
  if (objectToReplace_) DispatchNew(QARPrtVidEdgeFilletReplaceObjectToFillet());
  replacing_ = 0;
}

void QARPrtEdgeFilletPanelVidWidget::OnSelectedFeatureEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletSelectedFeatureEditorClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnSelectedFeatureRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  // Same exchange as for the objects, with featuresToRemove_ as the member that holds the entries.
  if (TakeDeletedEntries(selectedFeaturesSelector_, featuresToRemove_))
    DispatchNew(QARPrtVidEdgeFilletRemoveSelectedFeature());
}

void QARPrtEdgeFilletPanelVidWidget::OnSelectedFeatureReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!selectedFeaturesSelector_) return;
  // Stored before the event, as for the objects. replacing_ isn't raised here, so a refresh of the
  // objects list may go ahead while this event is handled.
  featureToReplace_ = QARISpecObject_var(selectedFeaturesSelector_->GetFeatureToReplace());
  if (featureToReplace_) DispatchNew(QARPrtVidEdgeFilletReplaceSelectedFeature());
}

void QARPrtEdgeFilletPanelVidWidget::OnVariablePointEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletVariationPointEditorClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnVariablePointRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (TakeDeletedEntries(pointsSelector_, pointsToRemove_)) DispatchNew(QARPrtVidEdgeFilletRemoveVariationPoint());
}

void QARPrtEdgeFilletPanelVidWidget::OnVariablePointReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!pointsSelector_) return;
  // The point goes in pointToReplace_ first, and the event follows just when there is one.
  pointToReplace_ = QARISpecObject_var(pointsSelector_->GetFeatureToReplace());
  if (pointToReplace_) DispatchNew(QARPrtVidEdgeFilletReplaceVariationPoint());
}

void QARPrtEdgeFilletPanelVidWidget::OnPartingEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // Reached from both the field and its indicator, so it can't tell which of the two was clicked.
  DispatchNew(QARPrtVidEdgeFilletPartingElementEditorClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnPartingIndicatorRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletRemovePartingElementIndicatorClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnSpineEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletSpineEditorClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnBlendEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletBlendEditorClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnBlendRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  // The corners taken from the list are kept in deletedCorners_, and the command is told just when
  // there are some.
  if (TakeDeletedEntries(blendSelector_, deletedCorners_)) DispatchNew(QARPrtVidEdgeFilletRemoveCorner());
}
