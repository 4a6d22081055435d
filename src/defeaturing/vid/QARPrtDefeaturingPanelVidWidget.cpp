// The defeaturing widget: its children, frames, events and what the command reads of it.
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"

#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/settings.h"

// Shows the filters of a defeaturing and turns what the user does into events for the command.
// TemplateDataUpdated finds the controls, InitializeWidget then fills them and subscribes the
// handlers, and both optional frames and missing controls are allowed for by null checks. Data
// comes in through Update and SetSupport. The events are raised without a row or line, so handlers
// store the choice in activatedFilter_ or activatedRow_ before raising, and the removed row is
// read back from the table.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtDefeaturingPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtIndustryContextComboEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtAutoDetectComboEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtVolSupportSelEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtClearSelectionEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtOKPreviewEnableEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtOKPreviewDisableEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtRemoveFilterEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtAddFilterEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtRemoveAllFiltersEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingPanelVidWidget, QARPrtEditFilterEvent)

namespace {

constexpr const char* kDefeaturingPanelVidWidgetCatalog = "QARPrtDefeaturingPanelVidWidget";
// Identifies the filters' column: InitializeTableFrame creates the column under this name and
// Update adds its selectors under the same one, so the two must agree.
constexpr const char* kFiltersProperty = "Filters_Prop";

QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage(kDefeaturingPanelVidWidgetCatalog, key); }

}  // namespace

QARPrtDefeaturingPanelVidWidget::QARPrtDefeaturingPanelVidWidget(QARCommand* dialog, const QARString& name, int context)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  context_ = context;
  SetTemplateName("Default");
  SetCustomStyle("QARPrtDefeaturingPanelVidWidget.sypstyle", "Default", "");
}

QARPrtDefeaturingPanelVidWidget::QARPrtDefeaturingPanelVidWidget() {
  Init();
  SetTemplateName("Default");
}

// Clears the pointers without deleting the controls they point to.
QARPrtDefeaturingPanelVidWidget::~QARPrtDefeaturingPanelVidWidget() { Init(); }

void QARPrtDefeaturingPanelVidWidget::Init() {
  table_ = nullptr;
  volume_ = nullptr;
  volumeLabel_ = industryLabel_ = filterLabel_ = nullptr;
  industry_ = filterCombo_ = nullptr;
  autoDetect_ = removeAll_ = addFilter_ = nullptr;
  // 0 stands for no kind chosen, because OnAddNewFilter counts the kinds from 1.
  activatedFilter_ = activatedRow_ = 0;
}

// The names must match those in the style file. Each control is tested for null before it is used
// later, so a style without one loses that control's function only, or that of its frame.
void QARPrtDefeaturingPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  volume_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "VolObjSelector");
  volumeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "VolObjLabel");
  industryLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "IndustryContextLabel");
  industry_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "IndustryContextCombo");
  autoDetect_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "AutoDetectBtn");
  table_ = QARPrtVidNamedChild<QARKstVidGenericTable>(self, "FilterInfoList");
  removeAll_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "RemoveAllBtn");
  filterCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "FilterCombo");
  addFilter_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "AddFilterBtn");
  filterLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FilterLabel");
}

void QARPrtDefeaturingPanelVidWidget::InitializeWidget() {
  QARKstMasterPanelVidWidget::InitializeWidget();
  // The two optional frames are switched visible only in their own initializers; without the
  // setting or the volume context their controls keep the visibility the style gives them.
  if (prt_defeaturing_draft_angle_filter == 1) InitializeIndustryFrame();
  if (context_ == QARPrtPanelCmd::VolumeContext) InitializeSupportFrame();
  InitializeTableFrame();
  AddEventHandlers();
}

void QARPrtDefeaturingPanelVidWidget::InitializeIndustryFrame() {
  // The frame is set up whole or not at all: one missing control leaves the other two untouched.
  if (!industryLabel_ || !industry_ || !autoDetect_) return;
  for (QARVidWidget* control : {static_cast<QARVidWidget*>(industryLabel_), static_cast<QARVidWidget*>(industry_),
                                static_cast<QARVidWidget*>(autoDetect_)})
    control->SetVisibleFlag(1);
  InitializeLabelWithNLS(industryLabel_, "IndustryContextLabel", kDefeaturingPanelVidWidgetCatalog);
  QARListValQARString keys;
  // The order of the keys fixes the line numbers, "Default" 0, "Casted" 1 and "PowerTrain" 2, on
  // which UpdateIndustryContextCombo relies. Change both together.
  for (const char* key : {"Default", "Casted", "PowerTrain"}) keys.Append(key);
  InitializeComboWithNLS(industry_, keys, kDefeaturingPanelVidWidgetCatalog);
  industry_->SetSelectedIndex(0);
  industry_->SetTooltipShortHelp(Text("IndustryContextHelp"));
  autoDetect_->SetTooltipShortHelp(Text("AutoDetectTooltip"));
}

void QARPrtDefeaturingPanelVidWidget::InitializeSupportFrame() {
  if (!volume_ || !volumeLabel_) return;
  volumeLabel_->SetVisibleFlag(1);
  volume_->SetVisibleFlag(1);
  InitializeLabelWithNLS(volumeLabel_, "VolumeLabel", kDefeaturingPanelVidWidgetCatalog);
  volume_->SetFatherWidget(this);
  volume_->SetContextualMenu(QARGuiContextualMenuData());
  if (prt_ui_modification != 0) volume_->SetFlagLabel(Text("VolumeSelFlag"));
  // The field starts without focus; SetSelection gives it or takes it away later.
  volume_->SetHasFocus(0);
  volume_->SetEnableFlag(1);
  volume_->SetTooltipShortHelp(Text("VolumeSelTooltip"));
}

void QARPrtDefeaturingPanelVidWidget::InitializeTableFrame() {
  // These four controls are needed together, and without one of them the table gets no column. The
  // button that removes all filters is optional and tested on its own below.
  if (!filterCombo_ || !filterLabel_ || !table_ || !addFilter_) return;
  filterCombo_->SetTooltipShortHelp(Text("FilterComboTooltip"));
  addFilter_->SetTooltipShortHelp(Text("AddFilterTooltip"));
  InitializeLabelWithNLS(filterLabel_, "FilterLabel", kDefeaturingPanelVidWidgetCatalog);
  table_->SetFatherWidget(this);
  table_->SetWidgetListSize(QARMathPoint2Df{150.0F, 150.0F});
  table_->AddColumnForSelector(Text("Key_ActivatedFilters"), kFiltersProperty, 150);
  table_->InitializeAllTitlesOfColumns();
  if (removeAll_) removeAll_->SetTooltipShortHelp(Text("RemoveAllBtnTooltip"));
}

void QARPrtDefeaturingPanelVidWidget::AddEventHandlers() {
  using W = QARPrtDefeaturingPanelVidWidget;
  if (industry_)
    QARPrtVidEventSubscription::Subscribe(industry_, QARVidCtlBaseCombo::ComboSelect(), this,
                                          &W::IndustryContextComboTextChanged);
  if (autoDetect_)
    QARPrtVidEventSubscription::Subscribe(autoDetect_, QARVidCtlButton::Click(), this, &W::AutoDetectBtnClick);
  if (volume_) {
    QARPrtVidEventSubscription::Subscribe(volume_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this,
                                          &W::OnVolSupportSelClick);
    // No sender is given here, so the handler itself has to compare the sender with volume_.
    AddAnalyseNotificationCB(nullptr, QARZVNUISelectorRemoveNotification::ClassName(), &W::OnVolSupportClearSelection,
                             nullptr);
  }
  if (table_)
    QARPrtVidEventSubscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableRemoveRow(), this,
                                          &W::OnRemoveFilter);
  if (removeAll_)
    QARPrtVidEventSubscription::Subscribe(removeAll_, QARVidCtlButton::Click(), this, &W::OnRemoveAllFilter);
  if (addFilter_) QARPrtVidEventSubscription::Subscribe(addFilter_, QARVidCtlButton::Click(), this, &W::OnAddNewFilter);
}

void QARPrtDefeaturingPanelVidWidget::Raise(QARSYPEvent* event) {
  if (event) DispatchNew(event);
}

// The combo shows the kinds last given: a kind already added, and no longer offered, leaves it,
// so that the line the user chooses is always the kind the command adds.
void QARPrtDefeaturingPanelVidWidget::FillFilterCombo() {
  if (!filterCombo_) return;
  // SetLine adds to what is there, so the old lines go first.
  filterCombo_->RemoveAllLines();
  // Each kind's name is also the name of the message catalog that holds its "FilterTitle", so a
  // new kind needs a catalog of its own name.
  for (int i = 1; i <= kinds_.Size(); ++i)
    filterCombo_->SetLine(QARMsgCatalog::BuildMessage(QARString(kinds_[i].ConvertToChar()), "FilterTitle"));
  // A refill goes back to the first kind and does not keep the user's earlier choice.
  if (kinds_.Size() > 0) filterCombo_->SetSelectedIndex(0);
}

// Replaces both lists, rebuilds the combo and the table from them, and ends by raising the event
// that enables or disables OK and preview. It has to be called again after each change to the
// filters.
void QARPrtDefeaturingPanelVidWidget::Update(const QARListValQARUnicodeString& filterNames,
                                             const QARListValQARUnicodeString& kinds) {
  using W = QARPrtDefeaturingPanelVidWidget;
  filterNames_ = filterNames;
  kinds_ = kinds;
  FillFilterCombo();
  // With no filter there is nothing to remove or preview, so the volume is not looked at. The
  // combo is already refilled, so a first filter can still be added.
  if (filterNames_.Size() == 0) {
    if (removeAll_) removeAll_->SetEnableFlag(0);
    if (table_) table_->DeleteAllRows();
    Raise(QARPrtOKPreviewDisableEvent());
    return;
  }
  if (table_) {
    // The rows are built anew in the order of filterNames_, so no row of an earlier call remains.
    table_->DeleteAllRows();
    for (int i = 1; i <= filterNames_.Size(); ++i) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(table_->AddSelectorInColumn(kFiltersProperty));
      // An item that is not a selector is left without text and without the edit handler.
      if (!selector) continue;
      selector->SetText(filterNames_[i]);
      selector->SetTooltipLongHelp(filterNames_[i]);
      // Every call creates new selectors, so each needs its own subscription for the double click.
      QARPrtVidEventSubscription::Subscribe(selector, QARKstVidSelector::QARKstDoubleClickOnSelectorEditor(), this,
                                            &W::OnEditFilter);
    }
  }
  if (removeAll_) removeAll_->SetEnableFlag(1);
  // Outside the volume context one filter is enough. In it the volume field must also hold a
  // feature: with two filters and an empty field, the disable event is raised.
  if (context_ != QARPrtPanelCmd::VolumeContext)
    Raise(QARPrtOKPreviewEnableEvent());
  else if (!volume_)
    Raise(QARPrtOKPreviewDisableEvent());
  else
    Raise(volume_->GetFeatureInSelector() ? QARPrtOKPreviewEnableEvent() : QARPrtOKPreviewDisableEvent());
}

// Fills or empties the volume field. It raises no event itself; the state of OK and preview is
// worked out in Update, which reads this field, so call Update after it when that state should
// follow.
void QARPrtDefeaturingPanelVidWidget::SetSupport(const QARISpecObject_var& support) {
  if (!volume_) return;
  QARISpecObject_var shown = support;
  // For a slave geometry the field shows the master element. A support that is no slave, or has no
  // master, is shown itself, and a null one leads to the branch that empties the field.
  if (const QARISlaveGeometry_var slave{support.get()})
    if (QARISpecObject_var master = slave->GetMasterElement()) shown = master;
  if (shown) {
    volume_->AddElement(shown.get());
    // The flag gets the support as it was given, even when the field shows its master.
    volume_->SetFlagObject(support.get());
    volume_->SetContextualMenu(
        ContextualItemsMenu("", {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                                 "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu", "QARZVNRemoveMenu"}));
  } else {
    volume_->RemoveElement();
    // An empty field gets an empty menu, so the items that act on an element go with the element.
    volume_->SetContextualMenu(QARGuiContextualMenuData());
  }
}

void QARPrtDefeaturingPanelVidWidget::UpdateIndustryContextCombo(QARSurfacicIndustryType type) {
  if (!industry_ || !autoDetect_) return;
  const int line = type == 0 ? 0 : type == 9 ? 1 : type == 1 ? 2 : -1;
  if (line >= 0) industry_->SetSelectedIndex(line);
}

void QARPrtDefeaturingPanelVidWidget::GetSelectedIndustryContextCombo(int& line) const {
  // Without the combo, line keeps the caller's value, so the caller should set it beforehand.
  if (industry_) line = industry_->GetSelectedIndex();
}

void QARPrtDefeaturingPanelVidWidget::SetSelection(bool focus) {
  if (volume_) volume_->SetHasFocus(focus ? 1 : 0);
}

// The row of the last removal, to be read after the remove event; 0 is also the answer when there
// is no table.
int QARPrtDefeaturingPanelVidWidget::GetLastRemovedRow() const { return table_ ? table_->GetDeletedRow() : 0; }

void QARPrtDefeaturingPanelVidWidget::IndustryContextComboTextChanged(QARBaseUnknown*, QARSYPEventArgs*) {
  Raise(QARPrtIndustryContextComboEvent());
}

void QARPrtDefeaturingPanelVidWidget::AutoDetectBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Raise(QARPrtAutoDetectComboEvent());
}

void QARPrtDefeaturingPanelVidWidget::OnVolSupportSelClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Raise(QARPrtVolSupportSelEvent());
}

// Only a clear of this widget's volume field clears the volume: the remove item of another field
// leaves it alone.
void QARPrtDefeaturingPanelVidWidget::OnVolSupportClearSelection(QARCommand* sender, QARNotification*, void*) {
  if (volume_ && sender == volume_) Raise(QARPrtClearSelectionEvent());
}

void QARPrtDefeaturingPanelVidWidget::OnRemoveFilter(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event is raised without the row; GetLastRemovedRow asks the table for it.
  Raise(QARPrtRemoveFilterEvent());
}

void QARPrtDefeaturingPanelVidWidget::OnRemoveAllFilter(QARBaseUnknown*, QARSYPEventArgs*) {
  Raise(QARPrtRemoveAllFiltersEvent());
}

void QARPrtDefeaturingPanelVidWidget::OnAddNewFilter(QARBaseUnknown*, QARSYPEventArgs*) {
  // Combo lines count from 0 and kinds_ from 1, hence the added 1: the third line has index 2 and
  // stands for kinds_[3].
  if (filterCombo_) activatedFilter_ = filterCombo_->GetSelectedIndex() + 1;
  // An index of -1 gives 0 and raises nothing. The upper bound keeps the number within the list
  // that last filled the combo.
  if (activatedFilter_ >= 1 && activatedFilter_ <= kinds_.Size()) Raise(QARPrtAddFilterEvent());
}

// Finds the row of the double-clicked selector and stores it before raising the event.
void QARPrtDefeaturingPanelVidWidget::OnEditFilter(QARBaseUnknown* sender, QARSYPEventArgs*) {
  QARString property;
  int row = -1;
  // A failed lookup sets the row back to -1, whatever the call may have written to it. The event
  // is raised all the same, so whoever reads activatedRow_ must expect -1.
  if (!table_ || !table_->GetPropertyAndRowOfItem(dynamic_cast<QARVidWidget*>(sender), property, row)) row = -1;
  activatedRow_ = table_ ? row : -1;
  Raise(QARPrtEditFilterEvent());
}
