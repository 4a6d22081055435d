// The fillet panels' shared fields: support and trim, ends, conic option, parents only, and the
// lists of limiting elements and kept edges with the user's removals and replacements.
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"

#include <string>
#include <utility>

#include "fillet/menus/FilletElementMenus.h"
#include "fillet/panels/ResetMembers.h"
#include "fillet/vid/CatalogTexts.h"
#include "fillet/vid/FilletNoSelectionText.h"
#include "fillet/vid/WidgetEvents.h"
#include "framework/commands/FeatureGeometry.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"

// Fills the shared fields from the feature and turns the user's clicks into named events.
// TemplateDataUpdated finds the controls first; the Initialize frames then hide, fill or disable
// them according to the context type and the feature, so both have to be set before a frame runs.
// A click handler stores what the user chose in a member and then dispatches its event, and the
// receiver reads the choice back from the widget. The Set, Add, Clear and Refresh methods bring
// the fields back in step afterwards; they raise no events themselves.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtFilletPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidDisplayOnlyParentsBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidFilletConicParameterCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidFilletEndsLimitComboClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidFilletTrimCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidKeepEdgeEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidKeepEdgeRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidKeepEdgeReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidLimitingElementEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidLimitingElementRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidLimitingElementReplaceButtonClick)

namespace {

constexpr const char* kFilletPanelVidWidgetCatalog = "QARPrtFilletPanelVidWidget";
// Looks up a key in the shared catalog of the fillet panels. The texts of the faces field come
// from OwnMessage instead, which uses the widget's own resource file.
constexpr CatalogTexts FilletPanelMessage{kFilletPanelVidWidgetCatalog};

// The menus are joined with the | operator, plane items first. LimitingMenu builds on this and
// adds the point items and the clear-all item where they apply.
QARGuiContextualMenuData PlaneAndSurfaceMenu() {
  return QARPrtVidSelectorMenus::PlaneMenu() |
         ContextualItemsMenu(kOperationsCategory,
                             {"QARZVNExtrapolMenu", "QARZVNAssembleMenu", "QARZVNExtractMenu", "QARZVNTesselateMenu"}) |
         QARGuiContextualMenuData("QARZVNSurfacesCategory", "QARZVNSweepMenu");
}

// The toolkit's lists are counted from 1, so the loop runs from 1 to Size() inclusive. The result
// keeps the order and the length of the input, and an empty list gives an empty list.
QARListValQARISpecObject_var SpecObjects(const QARListValQARBaseUnknown_var& objects) {
  QARListValQARISpecObject_var specs;
  for (int i = 1; i <= objects.Size(); ++i) specs.Append(QARISpecObject_var(objects[i]));
  return specs;
}

QARListValQARISpecObject_var LimitingElementsOf(QARIFillet& fillet) {
  return SpecObjects(fillet.GetLimitingElements());
}

// The ends combo's lines, in order, and the relimitation mode of each.
const char* const kEndsKeys[] = {"Key_Smooth", "Key_Straight", "Key_Maximum", "Key_Minimum"};
const int kEndsModes[] = {2, 1, 3, 4};

// The frame of a list: its label, its flag label, the title of its column and its empty text.
void InitializeListFrame(QARVidWidget* father, QARVidGPLabel* label, QARKstVidMultiSelector* selector, const char* key,
                         const char* titleKey) {
  // The same key serves the label and the flag label. The column title is set before the titles of
  // the multi-table are initialized.
  InitializeLabelWithNLS(label, key, kFilletPanelVidWidgetCatalog);
  selector->SetFatherWidget(father);
  selector->SetFlagLabel(FilletPanelMessage(key));
  selector->SetColumnTitleOfSingleList(FilletPanelMessage(titleKey));
  selector->InitializeAllTitlesOfColumnsInMultiTable();
  ShowFilletNoSelectionText(selector);
}

}  // namespace

QARPrtFilletPanelVidWidget::QARPrtFilletPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {}

QARPrtFilletPanelVidWidget::QARPrtFilletPanelVidWidget() = default;

QARPrtFilletPanelVidWidget::~QARPrtFilletPanelVidWidget() {
  // The controls are children in the toolkit's tree, so they are not deleted here. A new control
  // or feature member should join this list.
  ResetMembers(trimCheck_, supportLabel_, supportSelector_, endsLabel_, endsCombo_, conicControl_, conicCheck_,
               parentsOnlyButton_, holdCurveLabel_, holdCurveSelector_, spineLabel_, spineSelector_, limitingLabel_,
               limitingSelector_, keepEdgeLabel_, keepEdgeSelector_, facesLabel_, facesSelector_, faceToRemove_,
               faceToReplace_, feature_, father_);
}

void QARPrtFilletPanelVidWidget::TemplateDataUpdated() {
  // The base class runs first, then each shared field is looked up by its name in the panel
  // template, so these strings must match the template. The Initialize frames test their main
  // controls before use, and a null one leaves that field out.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SupportLabel");
  supportSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SupportSelector");
  trimCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "TrimSupportCheck");
  facesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "FacesToFilletLabel");
  facesSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "FacesToFilletSelector");
  limitingLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LimitingEltLabel");
  limitingSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "LimitingEltSelector");
  endsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "EndsFilletLabel");
  endsCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "EndsFilletCombo");
  keepEdgeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "KeepEdgeLabel");
  keepEdgeSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "KeepEdgeSelector");
  holdCurveLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "HoldCurveLabel");
  holdCurveSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "HoldCurveSelector");
  spineLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SpineLabel");
  spineSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SpineSelector");
  conicControl_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ConicParmCtrl");
  conicCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ConicParmCheck");
  parentsOnlyButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "FilletDisplayOnlyParentsBtn");
}

bool QARPrtFilletPanelVidWidget::IsAVolumeFillet() const { return FeatureIsVolume(feature_.get()); }

// ---- Support, trim and ends ----------------------------------------------------------------------

void QARPrtFilletPanelVidWidget::InitializeSupportFrame() {
  if (!supportSelector_) return;
  InitializeLabelWithNLS(supportLabel_, "Key_Support", kFilletPanelVidWidgetCatalog);
  // The part context shows no support. The field is hidden, yet the rest of its setup still runs,
  // and SetSupportElement ignores elements in this context.
  if (IsInPartContext()) {
    SetSelectorVisibleFlag(&supportSelector_, false);
    SetLabelVisibleFlag(&supportLabel_, false);
  }
  supportSelector_->SetFatherWidget(this);
  supportSelector_->SetContextualMenu(QARGuiContextualMenuData());
  supportSelector_->SetSelectorWithoutIndicator();
  InitializeCheckBoxLabelWithNLS(trimCheck_, "Key_Trim", kFilletPanelVidWidgetCatalog);
  // The trim box is offered only for shape and volume fillets; its state below is read from the
  // fillet in these same two contexts.
  if (IsInPartContext() || IsInFunctionalContext()) SetCheckBoxVisibleFlag(&trimCheck_, false);
  const QARIFillet_var fillet(feature_);
  if (trimCheck_ && fillet && (IsInShapeContext() || IsInVolumeContext())) {
    const int mode = fillet->GetTrimSupport();
    // The values are inverted: trim mode 0 checks the box and mode 1 clears it. Another mode
    // leaves the box as it is. GetCurrentTrimMode makes the reverse conversion, so the two must
    // change together.
    if (mode == 0 || mode == 1) trimCheck_->SetCheckState(mode == 0 ? 1 : 0);
  }
}

void QARPrtFilletPanelVidWidget::SetSupportElement(QARISpecObject_var& element) {
  if (IsInPartContext() || !supportSelector_) return;
  // A null element is passed on as well, and the field then gets an empty menu, so that no
  // selected-element items are offered without an element.
  supportSelector_->AddElement(element.get());
  supportSelector_->SetContextualMenu(element ? QARPrtVidSelectorMenus::SelectedElementMenu()
                                              : QARGuiContextualMenuData());
}

void QARPrtFilletPanelVidWidget::SetTrimCheckSensitivity(bool sensitive) {
  if (trimCheck_) trimCheck_->SetEnableFlag(sensitive ? 1 : 0);
}

bool QARPrtFilletPanelVidWidget::GetTrimCheckSensitivity() const { return trimCheck_ && trimCheck_->GetEnableFlag(); }

bool QARPrtFilletPanelVidWidget::GetTrimCheckState() const { return trimCheck_ && trimCheck_->GetCheckState(); }

// A checked box is mode 0. A cleared box gives mode 1, and so does a panel without the box,
// because GetTrimCheckState is then false.
int QARPrtFilletPanelVidWidget::GetCurrentTrimMode() const { return GetTrimCheckState() ? 0 : 1; }

void QARPrtFilletPanelVidWidget::InitializeEndsFilletFrame() {
  if (!endsLabel_ || !endsCombo_) return;
  // Part, functional and volume fillets have no choice of ends. The return leaves the hidden combo
  // without lines.
  if (IsInPartContext() || IsInFunctionalContext() || IsAVolumeFillet()) {
    SetComboVisibleFlag(&endsCombo_, false);
    SetLabelVisibleFlag(&endsLabel_, false);
    return;
  }
  InitializeLabelWithNLS(endsLabel_, "Key_EndsFillet", kFilletPanelVidWidgetCatalog);
  // Old lines go first, so that a second initialization does not show the four choices twice.
  endsCombo_->RemoveAllLines();
  for (const char* key : kEndsKeys) endsCombo_->SetLine(FilletPanelMessage(key));
  const QARIFilletBoundary_var boundary(feature_);
  const int mode = boundary ? boundary->GetBoundaryRelimitation() : 0;
  int line = 0;
  for (int i = 0; i < static_cast<int>(std::size(kEndsModes)); ++i)
    if (kEndsModes[i] == mode) line = i;
  endsCombo_->SetSelectedIndex(line);
  endsCombo_->SetTooltipShortHelp(FilletPanelMessage("Key_EndsFilletToolTip"));
}

int QARPrtFilletPanelVidWidget::GetCurrentBoundaryRelimitation() const {
  // This reads the line recorded by OnEndsLimitComboClick, not the combo itself. Index 2 gives
  // mode 3; an index outside the table gives 0, which is none of the four modes.
  const bool chosen = endsComboIndex_ >= 0 && endsComboIndex_ < static_cast<int>(std::size(kEndsModes));
  return chosen ? kEndsModes[endsComboIndex_] : 0;
}

void QARPrtFilletPanelVidWidget::SetBoundariesRelimitationComboVisible(bool visible) {
  SetComboVisibleFlag(&endsCombo_, visible);
  SetLabelVisibleFlag(&endsLabel_, visible);
}

bool QARPrtFilletPanelVidWidget::GetBoundariesRelimitationComboVisible() const {
  return endsCombo_ && endsCombo_->GetVisibleFlag();
}

// ---- Conic parameter, parents only, indicators ---------------------------------------------------

void QARPrtFilletPanelVidWidget::InitializeConicParameterFrame() {
  if (!conicControl_ || !conicCheck_) return;
  InitializeCheckBoxLabelWithNLS(conicCheck_, "Key_ConicParm", kFilletPanelVidWidgetCatalog);
  // The parameter and the mode come from the face fillet if the feature is one, otherwise from the
  // edge fillet. For any other feature the parameter stays null and the mode 0, so the box is
  // cleared and the value disabled.
  QARIQvoParm_var parameter;
  int mode = 0;
  if (const QARIPrtFaceFillet_var faceFillet{feature_}) {
    parameter = faceFillet->GetConicParameter();
    mode = faceFillet->GetConic();
  } else if (const QARIPrtEdgeFillet_var edgeFillet{feature_}) {
    parameter = edgeFillet->GetConicParameter();
    mode = edgeFillet->GetConicMode();
  }
  InitializeVidFrameParameter(this, parameter.get(), conicControl_, "ConicParmEditor", QARQvo::QARQvoNoLabel);
  // Any mode other than 0 counts as conic here. The box and the value field are set together, so
  // the value can be edited only while the box is checked.
  conicCheck_->SetCheckState(mode != 0 ? 1 : 0);
  conicControl_->SetEnableFlag(mode != 0 ? 1 : 0);
}

int QARPrtFilletPanelVidWidget::GetConicParameterMode() const {
  return conicCheck_ && conicCheck_->GetCheckState() ? 1 : 0;
}

void QARPrtFilletPanelVidWidget::EnableCurveFields(bool enabled) {
  // Hold curve and spine are enabled and disabled as a pair, each with its label, because a conic
  // section excludes both.
  QARPrtVidControlRules::EnableWithItsLabel(holdCurveSelector_, holdCurveLabel_, enabled);
  QARPrtVidControlRules::EnableWithItsLabel(spineSelector_, spineLabel_, enabled);
}

void QARPrtFilletPanelVidWidget::RefreshConicalModeVID() {
  const QARIPrtFaceFillet_var faceFillet(feature_);
  // The conic option and the curves or kept edges exclude each other. The test covers any one of
  // the three: a spine alone is enough. A feature that is not a face fillet gives false here and
  // mode 0 below.
  const bool curveOrKeptEdge =
      faceFillet && (faceFillet->GetHoldCurve() || faceFillet->GetSpine() || faceFillet->GetKeepEdges().Size() > 0);
  const int mode = faceFillet ? faceFillet->GetConic() : 0;
  if (curveOrKeptEdge) {
    // This case comes before the mode tests, so a fillet with a curve or a kept edge has its conic
    // fields disabled even if its mode is 1.
    if (conicCheck_) conicCheck_->SetEnableFlag(0);
    if (conicControl_) conicControl_->SetEnableFlag(0);
  } else if (mode == 1) {
    if (conicCheck_) conicCheck_->SetEnableFlag(1);
    if (conicControl_) conicControl_->SetEnableFlag(1);
    // With conic on, the excluded fields are emptied as well as disabled, so that the panel shows
    // no element the fillet does not hold: this branch is reached only when the fillet has no hold
    // curve, spine or kept edge.
    QARPrtVidControlRules::EnableWithItsLabel(keepEdgeSelector_, keepEdgeLabel_, false);
    if (keepEdgeSelector_) keepEdgeSelector_->EmptyListObject();
    EnableCurveFields(false);
    if (holdCurveSelector_) holdCurveSelector_->RemoveElement();
    if (spineSelector_) spineSelector_->RemoveElement();
  } else if (mode == 0) {
    if (conicCheck_) conicCheck_->SetEnableFlag(1);
    // Conic is off but may be chosen: the box is enabled, its value is not, and the curve fields
    // are open again.
    if (conicControl_) conicControl_->SetEnableFlag(0);
    EnableCurveFields(true);
  }
}

void QARPrtFilletPanelVidWidget::InitializeParentsOnlyFrame() {
  // The button is made visible in the functional context only; OnDisplayParentBtnClick makes the
  // same test before it raises the event.
  if (!IsInFunctionalContext() || !parentsOnlyButton_) return;
  SetButtonVisibleFlag(&parentsOnlyButton_, true);
  parentsOnlyButton_->SetLabel(FilletPanelMessage("Key_ParentsOnly"));
}

void QARPrtFilletPanelVidWidget::SetFilletIndicatorVisibility(bool visible) {
  const int shown = visible ? 1 : 0;
  // The fields are listed through their common base class, because single selectors and lists are
  // mixed. The list of faces is not among them.
  for (QARKstVidSelectorBase* field : std::initializer_list<QARKstVidSelectorBase*>{
           supportSelector_, limitingSelector_, keepEdgeSelector_, holdCurveSelector_, spineSelector_})
    if (field) field->SetIndicatorVisibility(shown);
  // Showing the indicators also turns them on for the items of the limiting list, so those of
  // points on an edge have to be hidden again afterwards.
  if (visible) HideFlagForLimitingPointOnEdge();
}

// ---- Handlers ------------------------------------------------------------------------------------

void QARPrtFilletPanelVidWidget::OnTrimCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidFilletTrimCheckClick());
}

void QARPrtFilletPanelVidWidget::OnEndsLimitComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  const int line = endsCombo_ ? endsCombo_->GetSelectedIndex() : 0;
  // Choosing the current line again raises no event. The new index is stored before the dispatch,
  // because GetCurrentBoundaryRelimitation answers from it.
  if (line == endsComboIndex_) return;
  endsComboIndex_ = line;
  DispatchNew(QARPrtVidFilletEndsLimitComboClick());
}

void QARPrtFilletPanelVidWidget::OnConicParameterCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (conicCheck_) {
    // The fields follow the box at once, before the event goes out: checking it enables the value
    // and disables hold curve and spine, clearing it does the reverse. The event is raised even
    // when the panel has no such box.
    const bool checked = conicCheck_->GetCheckState() != 0;
    if (conicControl_) conicControl_->SetEnableFlag(checked ? 1 : 0);
    EnableCurveFields(!checked);
  }
  DispatchNew(QARPrtVidFilletConicParameterCheckClick());
}

void QARPrtFilletPanelVidWidget::OnDisplayParentBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (IsInFunctionalContext()) DispatchNew(QARPrtVidDisplayOnlyParentsBtnClick());
}

// ---- Limiting elements -------------------------------------------------------------------------

QARGuiContextualMenuData QARPrtFilletPanelVidWidget::LimitingMenu(bool withClearAll) const {
  // Tritangent and face fillets are limited by planes and surfaces only. Other fillets get the
  // point items too, placed first. The clear-all item comes last and is asked for only when the
  // list holds something to clear.
  const bool planesAndSurfaces = QARITritangentFillet_var(feature_) || QARIFaceFillet_var(feature_);
  QARGuiContextualMenuData menu = PlaneAndSurfaceMenu();
  if (!planesAndSurfaces) menu = fillet_menus::ElementItems(fillet_menus::kPointItems) | menu;
  if (withClearAll) menu = menu | QARGuiContextualMenuData("", "QARPrtFilletClearAllLimitingCtxMenu");
  return menu;
}

void QARPrtFilletPanelVidWidget::AddNumberedLimiting(const QARISpecObject_var& element, int place) {
  // The flag label is set before the add, so that each element gets its own number: place 2 gives
  // the limiting element text followed by " 2". Callers have to test limitingSelector_ first, as
  // it is not tested here.
  limitingSelector_->SetFlagLabel(FilletPanelMessage("Key_LimitingElt") +
                                  QARUnicodeString(" " + std::to_string(place)));
  limitingSelector_->AddObjectToMultiSelector(element.get());
}

void QARPrtFilletPanelVidWidget::InitializeLimitingElementFrame() {
  if (!limitingLabel_ || !limitingSelector_) return;
  InitializeListFrame(this, limitingLabel_, limitingSelector_, "Key_LimitingElt", "Key_Title_LimitingElt");
  // The menu without clear-all is set first, so it is in place when the feature is no fillet or
  // has no limiting elements; it is replaced below once elements have been added.
  limitingSelector_->SetContextualMenu(LimitingMenu(false));
  if (const QARIFillet_var fillet{feature_}) {
    const QARListValQARISpecObject_var elements = LimitingElementsOf(*fillet);
    for (int i = 1; i <= elements.Size(); ++i) AddNumberedLimiting(elements[i], i);
    if (elements.Size() > 0) limitingSelector_->SetContextualMenu(LimitingMenu(true));
  }
  limitingSelector_->SetTooltipShortHelp(FilletPanelMessage("Key_LimitingEltToolTip"));
  // The items exist only once the list is filled, so the flags are hidden last.
  HideFlagForLimitingPointOnEdge();
}

void QARPrtFilletPanelVidWidget::RefreshLimitingList() {
  const QARIFillet_var fillet(feature_);
  // Without a fillet to read from, the list keeps what it shows. It is emptied only after this
  // test.
  if (!fillet || !limitingSelector_) return;
  limitingSelector_->EmptyListObjectWithoutAutomaticClose();
  const QARListValQARISpecObject_var elements = LimitingElementsOf(*fillet);
  // Numbering starts again from 1 in the fillet's order, so after the second of three elements is
  // removed, the former third reads 2.
  for (int i = 1; i <= elements.Size(); ++i) AddNumberedLimiting(elements[i], i);
  limitingSelector_->SetContextualMenu(LimitingMenu(elements.Size() > 0));
  HideFlagForLimitingPointOnEdge();
}

void QARPrtFilletPanelVidWidget::ClearLimitingElementObject() {
  if (!limitingSelector_) return;
  // Only the field is emptied; the fillet keeps its elements. The menu loses its clear-all item
  // together with the last entry.
  limitingSelector_->EmptyListObjectWithoutAutomaticClose();
  limitingSelector_->SetContextualMenu(LimitingMenu(false));
}

void QARPrtFilletPanelVidWidget::AddLimitingObject(QARISpecObject_var& element) {
  // Numbered by its place, so that points re-added one by one after a clear read 1, 2, 3...; the
  // list holds an element again, so its menu offers to clear them all.
  if (limitingSelector_) {
    AddNumberedLimiting(element, limitingSelector_->GetObjectList().Size() + 1);
    limitingSelector_->SetContextualMenu(LimitingMenu(true));
  }
  HideFlagForLimitingPointOnEdge();
}

QARListValQARISpecObject_var QARPrtFilletPanelVidWidget::GetVidListOfLimitingElement() const {
  // These are the elements the field shows, which may differ from those of the fillet until one is
  // brought in step with the other. Without the field the list is empty.
  return limitingSelector_ ? SpecObjects(limitingSelector_->GetObjectList()) : QARListValQARISpecObject_var();
}

void QARPrtFilletPanelVidWidget::HideFlagForLimitingPointOnEdge() {
  if (!limitingSelector_) return;
  const QARListPtr<QARVidWidget> items = limitingSelector_->GetItemList();
  for (int i = 1; i <= items.Size(); ++i) {
    // Only entries that are single selectors and hold a point on an edge are changed. The method
    // goes through the whole list, so it can be called again after any fill or addition.
    auto* item = dynamic_cast<QARKstVidSelector*>(items[i]);
    if (item && QARIMfPointOnEdge_var(item->GetFeatureInSelector())) item->SetIndicatorVisibility(0);
  }
}

// ---- Kept edges --------------------------------------------------------------------------------

bool QARPrtFilletPanelVidWidget::ReadKeptEdges(QARListValQARISpecObject_var& edges) const {
  // The return value tells whether the feature is a kind that can keep edges, not whether it has
  // any: a fillet with no kept edges gives true and an empty list. On false, the caller's list is
  // left untouched.
  if (const QARIPrtFaceFillet_var faceFillet{feature_}) {
    edges = faceFillet->GetKeepEdges();
    return true;
  }
  if (const QARIPrtEdgeFillet_var edgeFillet{feature_}) {
    edges = edgeFillet->GetKeepEdges();
    return true;
  }
  return false;
}

void QARPrtFilletPanelVidWidget::InitializeKeepEdgeFrame() {
  if (!keepEdgeLabel_ || !keepEdgeSelector_) return;
  InitializeListFrame(this, keepEdgeLabel_, keepEdgeSelector_, "Key_KeepEdge", "Key_Title_KeepEdge");
  // A face-face fillet keeps edges only along its hold curve.
  const QARIPrtFaceFillet_var faceFillet(feature_);
  // The field is disabled but still filled below, so its content and menu are ready if it is
  // enabled later. Edge fillets skip this test.
  if (faceFillet && !faceFillet->GetHoldCurve()) {
    keepEdgeSelector_->SetEnableFlag(0);
    SetEnableDisableLabel(keepEdgeLabel_, 0);
  }
  QARListValQARISpecObject_var edges;
  if (ReadKeptEdges(edges)) {
    for (int i = 1; i <= edges.Size(); ++i) keepEdgeSelector_->AddObjectToMultiSelector(edges[i].get());
    // The remove menu is set only when there is an edge to remove.
    if (edges.Size() > 0) keepEdgeSelector_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
  }
  keepEdgeSelector_->SetTooltipShortHelp(FilletPanelMessage("Key_KeepEdgeToolTip"));
}

void QARPrtFilletPanelVidWidget::SetKeepEdgeList() {
  if (!keepEdgeSelector_) return;
  // The list is rebuilt from the fillet rather than patched, so edges already shown are not added
  // twice. A feature that keeps no edges leaves it empty.
  keepEdgeSelector_->EmptyListObjectWithoutAutomaticClose();
  QARListValQARISpecObject_var edges;
  if (!ReadKeptEdges(edges)) return;
  for (int i = 1; i <= edges.Size(); ++i) {
    // The edges share one label without a number, unlike the limiting elements.
    keepEdgeSelector_->SetFlagLabel(FilletPanelMessage("Key_KeepEdge"));
    keepEdgeSelector_->AddObjectToMultiSelector(edges[i].get());
  }
  keepEdgeSelector_->SetContextualMenu(edges.Size() > 0 ? QARPrtVidSelectorMenus::RemoveMenu()
                                                        : QARGuiContextualMenuData());
}

void QARPrtFilletPanelVidWidget::ClearKeepEdgeList() {
  if (!keepEdgeSelector_) return;
  // Only the field is cleared, along with its remove menu; the fillet's kept edges are not
  // touched.
  keepEdgeSelector_->EmptyListObjectWithoutAutomaticClose();
  keepEdgeSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtFilletPanelVidWidget::RemoveElementFromKeepEdgeList(QARISpecObject_var& edge) {
  if (!keepEdgeSelector_) return;
  keepEdgeSelector_->RemoveObjectFromMultiSelector(edge.get());
  // The remove menu goes with the last edge. With two edges shown, removing one leaves it in
  // place, and removing the other drops it.
  if (keepEdgeSelector_->GetObjectList().Size() == 0) keepEdgeSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

// ---- Pop-up lists and the derived widgets' handlers ----------------------------------------------

void QARPrtFilletPanelVidWidget::ResetVisibilityOfLimitingPopUp() {
  // The pop-up list is closed only if it is open, so the call can be repeated.
  if (limitingSelector_ && limitingSelector_->GetPopUpListVisibility()) limitingSelector_->SetPopUpListVisibility(0);
}

void QARPrtFilletPanelVidWidget::ResetVisibilityOfKeepEdgePopUp() {
  if (keepEdgeSelector_ && keepEdgeSelector_->GetPopUpListVisibility()) keepEdgeSelector_->SetPopUpListVisibility(0);
}

bool QARPrtFilletPanelVidWidget::TakeDeletedEntries(const QARKstVidMultiSelector* selector,
                                                    QARListValQARISpecObject_var& toRemove) {
  // toRemove is overwritten on every call, so a choice from an earlier click does not linger. A
  // null selector or a table without deletions gives an empty list and false, and the callers then
  // raise no event.
  QARListValQARBaseUnknown_var deleted;
  QARListValQARUnicodeString names;
  if (selector) selector->GetListOfDeletedObjectInMultiTable(deleted, names);
  toRemove = SpecObjects(deleted);
  return toRemove.Size() > 0;
}

void QARPrtFilletPanelVidWidget::OnLimitingEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidLimitingElementEditorClick());
}

void QARPrtFilletPanelVidWidget::OnLimitingRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // limitingToRemove_ is filled by the condition itself, before the dispatch, so a receiver finds
  // the elements of this click.
  if (limitingSelector_ && TakeDeletedEntries(limitingSelector_, limitingToRemove_))
    DispatchNew(QARPrtVidLimitingElementRemoveButtonClick());
}

void QARPrtFilletPanelVidWidget::OnLimitingReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!limitingSelector_) return;
  // The element to replace is stored first, because the event does not carry it.
  limitingToReplace_ = QARISpecObject_var(limitingSelector_->GetFeatureToReplace());
  DispatchNew(QARPrtVidLimitingElementReplaceButtonClick());
}

void QARPrtFilletPanelVidWidget::OnKeepEdgeEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidKeepEdgeEditorClick());
}

void QARPrtFilletPanelVidWidget::OnKeepEdgeRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Works as for the limiting elements: several edges may be removed by one click, and a click
  // that deletes nothing raises no event.
  if (keepEdgeSelector_ && TakeDeletedEntries(keepEdgeSelector_, keptEdgesToRemove_))
    DispatchNew(QARPrtVidKeepEdgeRemoveButtonClick());
}

void QARPrtFilletPanelVidWidget::OnKeepEdgeReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!keepEdgeSelector_) return;
  // Stored before the dispatch, so that a receiver of the event can read which edge is to be
  // replaced.
  keptEdgeToReplace_ = QARISpecObject_var(keepEdgeSelector_->GetFeatureToReplace());
  DispatchNew(QARPrtVidKeepEdgeReplaceButtonClick());
}

void QARPrtFilletPanelVidWidget::AddLimitingEventHandlers() {
  using Self = QARPrtFilletPanelVidWidget;
  // The three handlers are passed in the order editor, remove, replace. They share one signature,
  // so a swap would compile and only show when the user clicks.
  SubscribeMultiSelectorList<Self>(limitingSelector_, this, &Self::OnLimitingEditorClick, &Self::OnLimitingRemoveClick,
                                   &Self::OnLimitingReplaceClick);
}

// ---- Faces to fillet ---------------------------------------------------------------------------

QARUnicodeString QARPrtFilletPanelVidWidget::OwnMessage(const char* key) const {
  // The catalog is named by GetResourceFilename(0), so the faces field takes its texts from the
  // resource file of the widget rather than from the shared catalog.
  return QARMsgCatalog::BuildMessage(GetResourceFilename(0).str().c_str(), key, nullptr, 0, "");
}

void QARPrtFilletPanelVidWidget::InitializeFacesToFilletFrame() {
  if (!facesLabel_ || !facesSelector_) return;
  InitializeLabelWithNLS(facesLabel_, "Key_FacesToFillet", GetResourceFilename(0).str().c_str());
  facesSelector_->SetFatherWidget(this);
  facesSelector_->SetColumnTitleOfSingleList(OwnMessage("Key_Title_FacesToFillet"));
  facesSelector_->InitializeAllTitlesOfColumnsInMultiTable();
  // The derived widget fills the list here, after its titles are set, because which faces there
  // are depends on the kind of fillet.
  ShowFeatureFaces();
  facesSelector_->SetTooltipShortHelp(OwnMessage("Key_FacesToFilletToolTip"));
}

void QARPrtFilletPanelVidWidget::AddFaceWithFlag(const char* flagKey, const QARISpecObject_var& face) {
  // The label is set before the face is added, so each face can have its own flag text. The caller
  // must have tested facesSelector_, as it is not tested here.
  facesSelector_->SetFlagLabel(OwnMessage(flagKey));
  facesSelector_->AddObjectToMultiSelector(face.get());
}

void QARPrtFilletPanelVidWidget::ClearFaceToFilletField() {
  if (!facesSelector_) return;
  facesSelector_->EmptyListObject();
  // An empty list offers no menu, so the items for a selected face go with the faces.
  facesSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtFilletPanelVidWidget::ResetVisibilityOfFaceFilletPopUp() {
  if (facesSelector_ && facesSelector_->GetPopUpListVisibility()) facesSelector_->SetPopUpListVisibility(0);
}

void QARPrtFilletPanelVidWidget::OnSupportEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The support is shown, not picked here, so a click in its editor gives the focus up and raises
  // no event.
  if (supportSelector_) supportSelector_->SetHasFocus(0);
}

void QARPrtFilletPanelVidWidget::OnFaceToFilletEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The derived widget supplies the events of the faces field through GetFaceFieldEvents. A null
  // event means that the click is not reported.
  if (QARSYPEvent* event = GetFaceFieldEvents().editor) DispatchNew(event);
}

void QARPrtFilletPanelVidWidget::OnFaceToFilletRemoveButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Without the list or an event the method returns before it changes faceToRemove_, so the stored
  // face is only renewed when it is about to be announced.
  QARSYPEvent* event = GetFaceFieldEvents().remove;
  if (!facesSelector_ || !event) return;
  faceToRemove_ = QARISpecObject_var(facesSelector_->GetFeatureToRemove());
  DispatchNew(event);
}

void QARPrtFilletPanelVidWidget::OnFaceToFilletReplaceButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARSYPEvent* event = GetFaceFieldEvents().replace;
  if (!facesSelector_ || !event) return;
  // As for removal, the face is stored before the event is raised, so that a receiver reads the
  // current choice.
  faceToReplace_ = QARISpecObject_var(facesSelector_->GetFeatureToReplace());
  DispatchNew(event);
}

void QARPrtFilletPanelVidWidget::AddFacesAndSupportEventHandlers() {
  using Self = QARPrtFilletPanelVidWidget;
  // The same base handlers serve every derived widget with this field; what differs between them
  // is the events that GetFaceFieldEvents returns.
  SubscribeMultiSelectorList<Self>(facesSelector_, this, &Self::OnFaceToFilletEditorClick,
                                   &Self::OnFaceToFilletRemoveButtonClick, &Self::OnFaceToFilletReplaceButtonClick);
  SubscribeFieldEvent(supportSelector_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this,
                      &Self::OnSupportEditorClick);
}

QARUnicodeString QARPrtFilletPanelVidWidget::PreferenceRepository() const {
  // The repository depends on the context type, so SetContextType has to be called before an
  // expander's state is read or saved.
  return QARPrtVidExpanderPreference::Repository(contextType_);
}
