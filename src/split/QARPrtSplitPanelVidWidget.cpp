// The split's widget: its children in each layout, their filling from the feature, its eight events
// and the operations the command calls.
#include "split/QARPrtSplitPanelVidWidget.h"

#include <initializer_list>
#include <vector>

#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/features/algoconfig.h"
#include "qar/features/split.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "surfacepanel/SelectorEvents.h"
#include "surfacepanel/SurfaceFieldMenus.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtSplitPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtExtrapolationComboClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtSplittingEltEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtVolumeToPartitionEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtMultiSelectorReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtLimitComboClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtCreationNodesChkBoxClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSplitPanelVidWidget, QARPrtAutoPartitioningChkBoxClick)

namespace {

const char* const kCatalog = "QARPrtSplitPanelVidWidget";
// The item's position is the extrapolation type: InitializeCombo selects by the type's value
// directly, so the order must stay that of types 0, 1 and 2.
constexpr const char* kExtrapolationItems[3] = {"NoneCombo", "TangentCombo", "CurvatureCombo"};
// Here too the position equals the limit type, so type 2 is UpToNextLimit. The classic panel's
// combo has another order and converts.
constexpr const char* kLimitItems[3] = {"NoneLimit", "BoxLimit", "UpToNextLimit"};

QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

}  // namespace

QARPrtSplitPanelVidWidget::QARPrtSplitPanelVidWidget(QARCommand* dialog, const QARString& name, const int& mode)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // TemplateDataUpdated picks the children to bind and to hide by mode_, so it has to be set
  // before the template's data arrive.
  mode_ = mode;
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtSplitPanelVidWidget.sypstyle", "Default", "");
}

QARPrtSplitPanelVidWidget::QARPrtSplitPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtSplitPanelVidWidget::~QARPrtSplitPanelVidWidget() {
  Init();
  volumeToRemove_ = nullptr;
  volumeToReplace_ = nullptr;
}

// Forgets the child bindings, the father command and the feature, and deletes no child. mode_ and
// the two pending volumes are not touched, which is why the destructor clears the volumes itself.
void QARPrtSplitPanelVidWidget::Init() {
  elementLabel_ = extrapolationLabel_ = volumesLabel_ = limitLabel_ = nullptr;
  elementSelector_ = nullptr;
  volumesSelector_ = nullptr;
  extrapolationCombo_ = limitCombo_ = nullptr;
  creationNodes_ = autoPartitioning_ = nullptr;
  fatherCommand_ = nullptr;
  feature_ = nullptr;
}

void QARPrtSplitPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtSplitPanelVidWidget>& builder) {
  // Only the combos' handlers are registered by name here; the selectors and check boxes are
  // subscribed in AddEventHandlers.
  builder.EventHandler<&QARPrtSplitPanelVidWidget::OnClickExtrapolationCombo>("OnClickExtrapolationCombo");
  builder.EventHandler<&QARPrtSplitPanelVidWidget::OnClickLimitCombo>("OnClickLimitCombo");
}

// Binds the template's named children to the members of the current layout. InitializeWidget works
// on these pointers, so it must run afterwards; the methods below test each pointer before they
// use it.
void QARPrtSplitPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  elementLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SplittingElementLabel");
  elementSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SplittingElementSelector");
  // The style holds both layouts: the other layout's children are hidden, taken out of the panel
  // (the widget keeps them until it goes) and left unbound.
  for (const char* other :
       IsPartitionLayout()
           ? std::vector<const char*>{"ExtrapolationTypeLabel", "ExtrapolationTypeCombo"}
           : std::vector<const char*>{"VolumeToPartitionLabel", "VolumeToPartitionSelector", "LimitTypeLabel",
                                      "LimitTypeCombo", "CreationNodesCheckBox", "AutoPartitioningCheckBox"})
    if (auto* child = QARPrtVidNamedChild<QARVidWidget>(self, other)) {
      child->SetVisibleFlag(0);
      child->SetFather(nullptr);
    }
  if (!IsPartitionLayout()) {
    extrapolationLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ExtrapolationTypeLabel");
    extrapolationCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "ExtrapolationTypeCombo");
    // The rest belongs to the partition layout; in the split layout its members stay null, as Init
    // set them.
    return;
  }
  volumesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "VolumeToPartitionLabel");
  // With prt_Remove_Flags on, this layout's two selectors are put in their form without indicator
  // right after binding, before InitializeWidget fills them.
  if (elementSelector_ && prt_Remove_Flags) elementSelector_->SetSelectorWithoutIndicator();
  volumesSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "VolumeToPartitionSelector");
  if (volumesSelector_ && prt_Remove_Flags) volumesSelector_->SetMultiSelectorWithoutIndicator();
  limitCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "LimitTypeCombo");
  limitLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LimitTypeLabel");
  // With a switch off its box stays unbound, so it is neither filled nor subscribed, and its
  // getter answers 0.
  if (prt_UIForceCreation) creationNodes_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "CreationNodesCheckBox");
  if (prt_AutoPartitioning)
    autoPartitioning_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "AutoPartitioningCheckBox");
}

// Fills the bound children from the feature, so the binding and the feature both have to come
// first. The focus starts on the volumes for a partition and on the splitting element for a split.
void QARPrtSplitPanelVidWidget::InitializeWidget() {
  if (IsPartitionLayout()) {
    InitializeCombo(limitLabel_, limitCombo_, "LimitTypeLabel", kLimitItems, true);
    InitializeSplittingEltSelector();
    InitializeVolumeToPartitionMultiSelector();
    InitializeCreationNodesCheckBox();
    InitializeAutoPartitioningCheckBox();
    if (volumesSelector_) volumesSelector_->SetHasFocus(1);
  } else {
    InitializeCombo(extrapolationLabel_, extrapolationCombo_, "ExtrapolationTypeLabel", kExtrapolationItems, false);
    InitializeSplittingEltSelector();
    if (elementSelector_) elementSelector_->SetHasFocus(1);
  }
  // Comes last, so that the selectors and boxes get their first content before this widget listens
  // to them.
  AddEventHandlers();
}

void QARPrtSplitPanelVidWidget::InitializeCombo(QARVidGPLabel* label, QARVidCtlSimpleCombo* combo, const char* labelKey,
                                                const char* const items[3], bool limit) {
  // Label and combo are handled as a pair: if one is missing, the other is left alone too.
  if (!label || !combo) return;
  InitializeLabelWithNLS(label, labelKey, kCatalog);
  label->SetVisibleFlag(1);
  // Cleared first, since the three items are added again on each call.
  combo->RemoveAllLines();
  combo->SetVisibleFlag(1);
  for (int i = 0; i < 3; ++i) combo->SetLine(Text(items[i]), nullptr, -1, 0, "");
  // The start value counts only after a successful read. read begins as E_FAIL and stays so when
  // the feature is null or lacks the interface, and then no item is selected here. A split of
  // extrapolation type 2 selects item 2, CurvatureCombo.
  int value = 1;
  HRESULT read = E_FAIL;
  if (limit) {
    if (const QARIPrtSplit_var prt{feature_}) read = prt->GetLimitType(value);
  } else if (const QARISplit_var split{feature_}) {
    read = split->GetExtrapolationType(value);
  }
  if (SUCCEEDED(read)) combo->SetSelectedIndex(value);
}

void QARPrtSplitPanelVidWidget::InitializeSplittingEltSelector() {
  // One key serves the label and the selector's flag, so both show the same text.
  const char* key = IsPartitionLayout() ? "CuttingElementLabel" : "SplittingElementLabel";
  if (elementLabel_) {
    InitializeLabelWithNLS(elementLabel_, key, kCatalog);
    elementLabel_->SetVisibleFlag(1);
  }
  if (!elementSelector_) return;
  elementSelector_->SetFatherWidget(this);
  elementSelector_->SetVisibleFlag(1);
  elementSelector_->SetFlagLabel(Text(key));
  SetSplittingElementContent();
}

void QARPrtSplitPanelVidWidget::InitializeVolumeToPartitionMultiSelector() {
  if (volumesLabel_) {
    InitializeLabelWithNLS(volumesLabel_, "VolumeToPartitionLabel", kCatalog);
    volumesLabel_->SetVisibleFlag(1);
  }
  if (!volumesSelector_) return;
  volumesSelector_->SetFatherWidget(this);
  volumesSelector_->SetVisibleFlag(1);
  volumesSelector_->SetFlagLabel(Text("VolumeToPartitionLabel"));
  SetVolumeToPartitionContent();
  volumesSelector_->SetColumnTitleOfSingleList(Text("ColumnVolumeTitle"));
  volumesSelector_->InitializeAllTitlesOfColumnsInMultiTable();
}

void QARPrtSplitPanelVidWidget::InitializeCreationNodesCheckBox() {
  // Without a feature the box is left as it is, text included, because its visibility and state
  // are both read from the feature.
  if (!creationNodes_ || !feature_) return;
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature_.get()));
  // Shown from level 10 on. Below that, or without a configuration, the box is not made visible
  // here but still gets its text and state.
  if (configuration && static_cast<short>(configuration->GetModificationLevel(ModifPartitioning)) >= 10)
    creationNodes_->SetVisibleFlag(1);
  InitializeCheckBoxLabelWithNLS(creationNodes_, "CreationNodesLabel", kCatalog);
  const QARSpecObject* spec = QARSpecObject::From(feature_.get());
  // Only a non-zero attribute acts; with 0 the box keeps the state it had.
  if (spec && spec->GetInteger("ForceCreation") != 0) creationNodes_->SetCheckState(QARVidChecked);
}

void QARPrtSplitPanelVidWidget::InitializeAutoPartitioningCheckBox() {
  if (!autoPartitioning_ || !feature_) return;
  InitializeCheckBoxLabelWithNLS(autoPartitioning_, "AutoPartitioningLabel", kCatalog);
  autoPartitioning_->SetVisibleFlag(1);
  // Both states are written, so a repeated call follows the feature either way.
  autoPartitioning_->SetCheckState(GetAutoPartitionMode() ? QARVidChecked : QARVidUnchecked);
}

void QARPrtSplitPanelVidWidget::AddEventHandlers() {
  using W = QARPrtSplitPanelVidWidget;
  using S = QARPrtVidEventSubscription;
  SubscribeSelectorClicks(elementSelector_, this, &W::OnClickSplittingEltEditor);
  // In the split layout volumesSelector_ is null, and the element selector is all there is to
  // subscribe.
  if (!volumesSelector_) return;
  SubscribeMultiSelectorList(volumesSelector_, this, &W::OnClickVolumeToPartitionEditor,
                             &W::OnClickMultiSelectorRemoveButton, &W::OnClickMultiSelectorReplaceButton);
  // The two boxes are wired with the volumes list, whose layout they belong to.
  if (creationNodes_) S::Subscribe(creationNodes_, QARVidCtlButton::Click(), this, &W::OnClickCreationNodesCheckBox);
  if (autoPartitioning_)
    S::Subscribe(autoPartitioning_, QARVidCtlButton::Click(), this, &W::OnClickAutoPartitioningCheckBox);
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------
void QARPrtSplitPanelVidWidget::OnClickSplittingEltEditor(QARBaseUnknown*, QARSYPEventArgs* args) {
  // A click on the indicator leaves the selector's focus alone, any other click takes it away
  // first; the event goes out in both cases.
  if (!IsSelectorIndicatorClick(args) && elementSelector_) elementSelector_->SetHasFocus(0);
  DispatchNew(QARPrtSplittingEltEditorClick());
}

void QARPrtSplitPanelVidWidget::OnClickVolumeToPartitionEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  if (volumesSelector_) volumesSelector_->SetHasFocus(0);
  // A plain click on the list ends a pending replacement, so volumeToReplace_ holds a volume at
  // most from a click on the replace button to the next plain click.
  volumeToReplace_ = nullptr;
  DispatchNew(QARPrtVolumeToPartitionEditorClick());
}

void QARPrtSplitPanelVidWidget::OnClickMultiSelectorRemoveButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!volumesSelector_) return;
  // Stored before the events go out, so a handler of either one can already read which volume is
  // meant.
  volumeToRemove_ = QARISpecObject_var(volumesSelector_->GetFeatureToRemove());
  // The general event is sent first, as for a click on the list, then the one naming the action,
  // so a listener hears of the volumes field before it is asked to remove from it.
  DispatchNew(QARPrtVolumeToPartitionEditorClick());
  DispatchNew(QARPrtMultiSelectorRemoveButtonClick());
}

void QARPrtSplitPanelVidWidget::OnClickMultiSelectorReplaceButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!volumesSelector_) return;
  volumeToReplace_ = QARISpecObject_var(volumesSelector_->GetFeatureToReplace());
  // Sent directly and not through OnClickVolumeToPartitionEditor, which would clear the
  // volumeToReplace_ just set above.
  DispatchNew(QARPrtVolumeToPartitionEditorClick());
  DispatchNew(QARPrtMultiSelectorReplaceButtonClick());
}

void QARPrtSplitPanelVidWidget::OnClickExtrapolationCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event is built without an index; GetExtrapolationComboIndex gives it, as
  // GetLimitComboIndex does for the limit.
  DispatchNew(QARPrtExtrapolationComboClick());
}
void QARPrtSplitPanelVidWidget::OnClickLimitCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtLimitComboClick());
}
void QARPrtSplitPanelVidWidget::OnClickCreationNodesCheckBox(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtCreationNodesChkBoxClick());
}
void QARPrtSplitPanelVidWidget::OnClickAutoPartitioningCheckBox(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtAutoPartitioningChkBoxClick());
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtSplitPanelVidWidget::GetExtrapolationComboIndex(int& index) const {
  // Without the combo, as in the partition layout, index keeps the caller's value, so the caller
  // must initialize it.
  if (extrapolationCombo_) index = extrapolationCombo_->GetSelectedIndex();
}

void QARPrtSplitPanelVidWidget::GetLimitComboIndex(int& index) const {
  if (limitCombo_) index = limitCombo_->GetSelectedIndex();
}

void QARPrtSplitPanelVidWidget::GetPartitionCreationButton(int& checked) const {
  // Writes 0 or 1 in every case: a box that is not bound reads as unchecked.
  checked = creationNodes_ && creationNodes_->GetCheckState() == QARVidChecked ? 1 : 0;
}

void QARPrtSplitPanelVidWidget::GetAutoPartitioningButton(int& checked) const {
  checked = autoPartitioning_ && autoPartitioning_->GetCheckState() == QARVidChecked ? 1 : 0;
}

bool QARPrtSplitPanelVidWidget::GetAutoPartitionMode() const {
  // Reads the feature's attribute, where GetAutoPartitioningButton reads the box, so the two can
  // differ between a click and the update of the feature. No feature counts as off.
  const QARSpecObject* spec = feature_ ? QARSpecObject::From(feature_.get()) : nullptr;
  return spec && spec->GetInteger("AutoPartitioningMode") != 0;
}

void QARPrtSplitPanelVidWidget::SetAutoPartitioningButton(int checked) {
  // Values other than 0 and 1 leave the box as it was. The feature is not written, so
  // GetAutoPartitionMode does not follow from this call.
  if (!autoPartitioning_ || (checked != 0 && checked != 1)) return;
  autoPartitioning_->SetCheckState(checked == 1 ? QARVidChecked : QARVidUnchecked);
}

void QARPrtSplitPanelVidWidget::SetExtrapolationTypeSensitivity(unsigned char& sensitive) {
  // Label and combo change together or not at all, so one is not greyed without the other.
  if (!extrapolationLabel_ || !extrapolationCombo_) return;
  extrapolationLabel_->SetEnableFlag(sensitive);
  extrapolationCombo_->SetEnableFlag(sensitive);
}

void QARPrtSplitPanelVidWidget::SetLimitTypeSensitivity(unsigned char& sensitive) {
  if (!limitLabel_ || !limitCombo_) return;
  limitLabel_->SetEnableFlag(sensitive);
  limitCombo_->SetEnableFlag(sensitive);
}

void QARPrtSplitPanelVidWidget::SetLimitTypeIndex(int& index) {
  // The index is the limit type itself, in the order of kLimitItems, and is passed on without a
  // range check.
  if (limitCombo_) limitCombo_->SetSelectedIndex(index);
}

void QARPrtSplitPanelVidWidget::ManageSelectorFocus(unsigned char elementFocus) {
  // The focus is exclusive: 1 gives it to the element and takes it from the volumes, 0 does the
  // reverse. In the split layout there is no volumes selector, so 0 just takes the focus from the
  // element.
  if (elementSelector_) elementSelector_->SetHasFocus(elementFocus);
  if (volumesSelector_) volumesSelector_->SetHasFocus(elementFocus ? 0 : 1);
}

void QARPrtSplitPanelVidWidget::SetSelectorIndicatorVisibility(unsigned char visible) {
  if (elementSelector_) elementSelector_->SetIndicatorVisibility(visible);
  if (volumesSelector_) volumesSelector_->SetIndicatorVisibility(visible);
}

void QARPrtSplitPanelVidWidget::SetSplittingElementContent() {
  const QARISplit_var split(feature_);
  if (!split || !elementSelector_) return;
  const QARISpecObject_var element = split->GetSplittingElement();
  // The menu is built from the feature's element and not from what the selector holds, so it
  // already fits the element added next. Without an element the selector gets the menu alone.
  SetProfileContextualMenu();
  if (element) elementSelector_->AddElement(element.get());
}

void QARPrtSplitPanelVidWidget::SetProfileContextualMenu() {
  const QARISplit_var split(feature_);
  if (!split || !elementSelector_) return;
  // The view items are offered only when there is an element to view; otherwise the menu starts
  // empty. The choice is made at this moment, so the menu has to be built again after the element
  // changes.
  QARGuiContextualMenuData menu = split->GetSplittingElement() ? SurfaceFieldViewItems() : QARGuiContextualMenuData();
  menu = menu | SurfaceFieldMenu(SurfaceFieldPlaneItems());
  // Joins items of one category to menu, which is captured by reference, so each call below
  // extends the same menu.
  const auto operations = [&menu](std::initializer_list<const char*> items, const char* category) {
    for (const char* item : items) menu = menu | QARGuiContextualMenuData(category, item);
  };
  operations({"QARZVNExtractMenu", "QARZVNTesselateMenu"}, "QARZVNOperationsCategory");
  // The partition's own extracts are joined between the common entries, which is why those are
  // spread over two calls: Extract and Tesselate, then C0, C1 and Multi for a partition, then
  // Assemble.
  if (IsPartitionLayout())
    operations({"QARZVNExtractC0Menu", "QARZVNExtractC1Menu", "QARZVNExtractMultiMenu"}, "QARZVNOperationsCategory");
  operations({"QARZVNAssembleMenu"}, "QARZVNOperationsCategory");
  if (IsPartitionLayout()) {
    operations({"QARZVNExtrapolMenu"}, "QARZVNOperationsCategory");
    operations({"QARZVNExtrudeMenu", "QARZVNFillMenu", "QARZVNLoftMenu", "QARZVNOffsetMenu", "QARZVNRevolMenu",
                "QARZVNSweepMenu"},
               "QARZVNSurfacesCategory");
  }
  elementSelector_->SetContextualMenu(menu);
}

void QARPrtSplitPanelVidWidget::SetVolumeToPartitionContent() {
  if (!QARISplit_var(feature_) || !volumesSelector_) return;
  QARListValQARISpecObject_var volumes;
  // The volumes come through QARIPrtSplit; a split that does not answer to it is shown like one
  // with no volume.
  if (const QARIPrtSplit_var prt{feature_}) prt->GetVolumes(volumes);
  if (volumes.Size() == 0) {
    // The selector has to be emptied explicitly, or the last volume taken out of the feature would
    // stay on show. The contextual menu is not changed in this case.
    volumesSelector_->EmptyListObject();
    return;
  }
  volumesSelector_->SetObjectList(AsSelectorObjects(volumes));
  volumesSelector_->SetContextualMenu(SurfaceFieldViewItems());
}
