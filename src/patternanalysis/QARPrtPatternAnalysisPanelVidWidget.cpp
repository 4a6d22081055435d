// The widget of the pattern analysis widget panel: its filter frame, the counts and rows it shows,
// the filters it gives and the event of its filter boxes.
#include "patternanalysis/QARPrtPatternAnalysisPanelVidWidget.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/features/analysis.h"
#include "qar/guimenus.h"
#include "qar/kstselectors.h"
#include "qar/selection.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtPatternAnalysisPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPatternAnalysisPanelVidWidget, QARSYPEventFilterChkBx)

namespace {

using Widget = QARPrtPatternAnalysisPanelVidWidget;

constexpr const char* kCatalog = "QARPrtPatternAnalysisPanelVidWidget";
constexpr const char* kTitleColumn = "TitleSelectorColmn";
constexpr const char* kTypeColumn = "TypeLblColmn";
constexpr const char* kNatureColumn = "NatureLblColmn";
constexpr const char* kInstancesColumn = "InstancesLblColmn";
constexpr const char* kObjectsColumn = "ObjectTypeSelectorColmn";
const QARVidRGB kCountColour(0, 0, 128);

QARUnicodeString Message(const std::string& key) { return QARMsgCatalog::BuildMessage(kCatalog, key.c_str()); }

QARGuiContextualMenuData RowMenu() {
  return QARGuiContextualMenuData("", "QARZVNCenterGraphMenu") | QARGuiContextualMenuData("", "QARZVNReframeOnHSOMenu");
}

}  // namespace

QARPrtPatternAnalysisPanelVidWidget::QARPrtPatternAnalysisPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  SetTemplateName("Default");
  SetCustomStyle("QARPrtPatternAnalysisPanelVidWidget.sypstyle", "Default", "");
}

QARPrtPatternAnalysisPanelVidWidget::QARPrtPatternAnalysisPanelVidWidget() {
  SetTemplateName("Default");
  SetCustomStyle("QARPrtPatternAnalysisPanelVidWidget.sypstyle", "Default", "");
}

QARPrtPatternAnalysisPanelVidWidget::~QARPrtPatternAnalysisPanelVidWidget() {
  boxes_.fill(nullptr);
  counts_.fill(nullptr);
  total_ = nullptr;
  table_ = nullptr;
  shown_.RemoveAll();
}

void QARPrtPatternAnalysisPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  builder.EventHandler<&Widget::OnClickFilterChkBx>("OnClickFilterChkBx");
}

void QARPrtPatternAnalysisPanelVidWidget::TemplateDataUpdated() {
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  for (size_t i = 0; i < pattern_analysis::kFilters.size(); ++i) {
    boxes_[i] = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, pattern_analysis::kFilters[i].box);
    counts_[i] = QARPrtVidNamedChild<QARVidGPLabel>(*this, pattern_analysis::kFilters[i].count);
  }
  total_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PatternsNosLbl");
  table_ = QARPrtVidNamedChild<QARKstVidGenericTable>(*this, "ResultsTbl");
}

void QARPrtPatternAnalysisPanelVidWidget::InitializeWidget() {
  texts_ = pattern_analysis::TextsOf(kCatalog);
  // Every type and nature is listed until the user leaves one out.
  for (QARVidCtlCheckBox* box : boxes_)
    if (box) box->SetCheckState(QARVidChecked);
  objectsTitle_ = QARMsgCatalog::BuildMessage("QARPrtPatternAnalysisPanelVidWidget", "Objects");
  InitializeTopFrame();
  InitializeTable();
  AddEventHandlers();
  SetPatternCount(0, 0, 0, 0, 0, 0);
}

void QARPrtPatternAnalysisPanelVidWidget::InitializeTopFrame() {
  for (const char* name : {"PatternsLbl", "FilterByLbl", "TypeFiltersLbl", "NatureFiltersLbl"})
    InitializeLabelWithNLS(QARPrtVidNamedChild<QARVidGPLabel>(*this, name), name, kCatalog);
  if (total_) total_->SetTextColor(kCountColour);
  for (size_t i = 0; i < pattern_analysis::kFilters.size(); ++i) {
    if (QARVidCtlCheckBox* box = boxes_[i]) {
      const std::string key = pattern_analysis::kFilters[i].box;
      InitializeCheckBoxLabelWithNLS(box, key.c_str(), kCatalog);
      box->SetTooltipShortHelp(Message(key + "ShortHelp"));
      box->SetTooltipLongHelp(Message(key + "LongHelp"));
    }
    if (counts_[i]) counts_[i]->SetTextColor(kCountColour);
  }
}

void QARPrtPatternAnalysisPanelVidWidget::InitializeTable() {
  if (!table_) return;
  table_->SetFatherWidget(this);
  table_->SetWidgetListSize(QARMathPoint2Df{415.0F, 75.0F});
  table_->AddColumnForSelector(Message("TitleLbl"), kTitleColumn, 100);
  table_->SetToolTipLongHelp(Message("TitleLblLongHelp"));
  table_->AddColumnForLabel(Message("TypeLbl"), kTypeColumn, 80);
  table_->SetToolTipLongHelp(Message("TypeLblLongHelp"));
  table_->AddColumnForLabel(Message("NatureLbl"), kNatureColumn, 50);
  table_->SetToolTipLongHelp(Message("NatureLblLongHelp"));
  table_->AddColumnForLabel(Message("InstancesLbl"), kInstancesColumn, 60);
  table_->SetToolTipLongHelp(Message("InstancesLblLongHelp"));
  table_->AddColumnForMSSimple(Message("ObjectTypeLbl"), kObjectsColumn, 100);
  table_->SetToolTipLongHelp(Message("ObjectTypeLblLongHelp"));
  table_->InitializeAllTitlesOfColumns();
  table_->SetAllowMultiSelection(1);
}

void QARPrtPatternAnalysisPanelVidWidget::AddEventHandlers() {
  if (!table_) return;
  using Subscription = QARPrtVidEventSubscription;
  Subscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableClickInselector(), this,
                          &Widget::OnClickTblSelector);
  Subscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableClickInVidLabel(), this,
                          &Widget::OnClickTblVIDLabel);
  Subscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableClickMSSimple(), this,
                          &Widget::OnClickTblMSSimple);
  for (const QARSYPEvent* event : {QARKstVidGenericTable::QARKstVidGenericTableClickInEmptyArea(),
                                   QARKstVidGenericTable::QARKstVidGenericTableUnselectCell()})
    Subscription::Subscribe(table_, event, this, &Widget::OnClickTblEmptyArea);
}

void QARPrtPatternAnalysisPanelVidWidget::SetPatternCount(int rectangular, int circular, int user, int solid,
                                                          int volume, int surface) {
  pattern_analysis::ShowCounts(total_, counts_, {rectangular, circular, user, solid, volume, surface},
                               "QARPrtPatternAnalysisPanelVidWidget",
                               [](QARVidGPLabel* label, const QARUnicodeString& text) { label->SetText(text); });
}

// Each status is written where it was appended, whatever the lists held before.
void QARPrtPatternAnalysisPanelVidWidget::GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures) {
  for (const auto& [list, first] : {std::pair{&types, size_t{0}}, std::pair{&natures, size_t{3}}}) {
    if (!std::all_of(boxes_.begin() + first, boxes_.begin() + first + 3, [](auto* box) { return box; })) continue;
    for (size_t i = first; i < first + 3; ++i) list->Append(boxes_[i]->GetCheckState() == 0 ? 0 : 1);
  }
}

void QARPrtPatternAnalysisPanelVidWidget::SetAnalysisTable(const QARRawCollPV& records) {
  RemoveHighlight();
  shown_ = records;
  if (!table_) return;
  table_->DeleteAllRows();
  for (int i = 1, count = shown_.Size(); i <= count; ++i)
    if (const auto* record = static_cast<const QARPrtPatternAnalysisRecord*>(shown_[i])) AddRow(*record);
}

void QARPrtPatternAnalysisPanelVidWidget::AddRow(const QARPrtPatternAnalysisRecord& record) {
  if (auto* title = dynamic_cast<QARKstVidSelector*>(table_->AddSelectorInColumn(kTitleColumn))) {
    title->SetContextualMenuStyle(1);
    title->SetContextualMenu(RowMenu());
    title->SetSelectorWithoutIndicator();
    title->AddElement(record._Pattern.get());
  }
  if (auto* type = dynamic_cast<QARVidGPLabel*>(table_->AddLabelInColumn(kTypeColumn)))
    type->SetText(pattern_analysis::TextOf(texts_.types, record._Type));
  if (auto* nature = dynamic_cast<QARVidGPLabel*>(table_->AddLabelInColumn(kNatureColumn)))
    nature->SetText(pattern_analysis::TextOf(texts_.natures, record._Nature));
  if (auto* instances = dynamic_cast<QARVidGPLabel*>(table_->AddLabelInColumn(kInstancesColumn)))
    instances->SetText(pattern_analysis::CountText(record._Instances));
  auto* objects = dynamic_cast<QARKstVidMultiSelector*>(table_->AddMSSimpleInColumn(kObjectsColumn));
  if (!objects) return;
  objects->SetFatherWidget(this);
  objects->SetIndicatorVisibility(0);
  objects->SetMultiSelectorWithoutIndicator();
  objects->SetContextualMenuStyle(1);
  objects->SetAutomaticAddInHSO(0);
  objects->SetColumnTitleOfSingleList(objectsTitle_);
  objects->SetExpandCollapseFlag(0);
  QARListValQARBaseUnknown_var list;
  for (int i = 1; i <= record._Objects.Size(); ++i) list.Append(QARBaseUnknown_var(record._Objects[i].get()));
  switch (record._ObjectKind) {
    case PrtPatternAnalysisObjects:
      objects->SetObjectList(list);
      objects->SetContextualMenu(RowMenu());
      break;
    case PrtPatternAnalysisCurrentSolid:
      objects->SetText(texts_.objects[0]);
      break;
    case PrtPatternAnalysisObjectList:
      objects->SetObjectList(list);
      objects->SetContextualMenu(RowMenu());
      objects->SetText(texts_.objects[2]);
      objects->SetExpandCollapseFlag(1);
      break;
    default:
      break;
  }
  objects->SetTextOpacity(255);
}

void QARPrtPatternAnalysisPanelVidWidget::RemoveHighlight() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return;
  if (QARCSO* selection = editor->GetCSO()) selection->Empty(1);
  if (QARHSO* highlight = editor->GetHSO()) highlight->Empty();
  if (QARPSO* preselection = editor->GetPSO()) preselection->Empty();
  if (QARISO* interactive = editor->GetISO()) interactive->Empty();
}

void QARPrtPatternAnalysisPanelVidWidget::OnClickFilterChkBx(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARSYPEventFilterChkBx());
}

void QARPrtPatternAnalysisPanelVidWidget::OnClickTblEmptyArea(QARBaseUnknown*, QARSYPEventArgs*) { RemoveHighlight(); }

int QARPrtPatternAnalysisPanelVidWidget::SelectedRowCount() const { return table_ ? table_->GetSelected().Size() : 0; }

// A click in one row alone leaves what the rows picked before had highlighted.
void QARPrtPatternAnalysisPanelVidWidget::OnClickTblSelector(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!table_) return;
  QARVidWidget* current = table_->GetCurrentItem();
  if (SelectedRowCount() < 2) RemoveHighlight();
  table_->SetCurrentItem(current);
}

void QARPrtPatternAnalysisPanelVidWidget::OnClickTblMSSimple(QARBaseUnknown*, QARSYPEventArgs*) {
  if (table_ && SelectedRowCount() <= 1) RemoveHighlight();
}

void QARPrtPatternAnalysisPanelVidWidget::OnClickTblVIDLabel(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!table_) return;
  if (SelectedRowCount() < 2) RemoveHighlight();
  QARString property;
  int row = 0;
  if (QARVidWidget* current = table_->GetCurrentItem()) table_->GetPropertyAndRowOfItem(current, property, row);
  table_->SetFocusOnRow(row);
}
