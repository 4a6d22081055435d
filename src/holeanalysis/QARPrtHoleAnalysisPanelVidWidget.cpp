// The widget of the hole analysis widget panel: its range parameters, the filters it gives, the
// table and counts it fills and the rows it sends as picked.
#include "holeanalysis/QARPrtHoleAnalysisPanelVidWidget.h"

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "holeanalysis/HoleAnalysisFilters.h"
#include "notifications/QARPrtHoleAnalysisListSelectionNotif.h"
#include "qar/catalogs.h"
#include "qar/features/analysis.h"
#include "qar/guimenus.h"
#include "qar/kstselectors.h"
#include "qar/shapedesign.h"

// Turns user input into filters and hole records into table rows. TemplateDataUpdated collects the
// child controls, and InitializeWidget then builds the ranges, the columns and the subscriptions
// on them, so the controls must be known first. The command reads the filters through
// GetAllFiltersStatus and answers with SetAnalysisTable, which rebuilds the rows. The list rows_
// is kept in step with the table, so a row number picked by the user leads straight back to its
// record, which is then sent to the father command.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtHoleAnalysisPanelVidWidget)

namespace {

using Widget = QARPrtHoleAnalysisPanelVidWidget;

constexpr const char* kHoleAnalysisPanelVidWidgetCatalog = "QARPrtHoleAnalysisPanelVidWidget";
constexpr const char* kTypeColumn = "TypeLblColmn";
constexpr const char* kHoleColumn = "TitleSelectorColmn";
constexpr const char* kDiameterColumn = "MainDiameterParmColmn";
constexpr const char* kDepthColumn = "MainDepthParmColmn";
// These two values are access modes for SetUserAccessMode; a range parameter is switched between
// them and no others.
constexpr int kReadOnly = 1;
constexpr int kEditable = 3;
const QARVidRGB kCountColour(0, 0, 128);

// The order matters: SetAnalysisTable writes the text at index i of CountTexts into the label at
// index i here, so a changed order would put counts under the wrong type.
constexpr std::array<const char*, hole_analysis::kTypeCount> kCountLabels = {
    "SimpleHoles", "TaperedHoles", "CounterBoredHoles", "CounterSunkHoles", "CounterDrilledHoles"};

QARUnicodeString Message(const char* key) {
  return QARMsgCatalog::BuildMessage(kHoleAnalysisPanelVidWidgetCatalog, key);
}

}  // namespace

QARPrtHoleAnalysisPanelVidWidget::QARPrtHoleAnalysisPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  SetTemplateName("Default");
  SetCustomStyle("QARPrtHoleAnalysisPanelVidWidget.sypstyle", "Default", "");
}

QARPrtHoleAnalysisPanelVidWidget::QARPrtHoleAnalysisPanelVidWidget() { SetTemplateName("Default"); }

// Drops what the widget refers to without deleting any control. ReleaseRange gets the callback
// number together with both parameters, because InitializeRange stored it when it linked the
// minimum to the maximum.
QARPrtHoleAnalysisPanelVidWidget::~QARPrtHoleAnalysisPanelVidWidget() {
  for (Range* range : {&diameter_, &depth_}) {
    hole_analysis::ReleaseRange(range->minimum, range->maximum, range->callback);
    range->minimumFrame = range->maximumFrame = nullptr;
  }
  typeBoxes_.fill(nullptr);
  table_ = nullptr;
  // This empties the list only. The records belong to the command, which deletes them itself.
  rows_.RemoveAll();
  father_ = nullptr;
}

void QARPrtHoleAnalysisPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  // The check box handler is published here under a string name, whereas the table events are
  // subscribed directly in AddEventHandlers.
  builder.EventHandler<&Widget::OnClickDiaDepChkBx>("OnClickDiaDepChkBx");
}

void QARPrtHoleAnalysisPanelVidWidget::TemplateDataUpdated() {
  // The base class runs first, then the children are looked up by name. The later code tests these
  // pointers for null before use, so a control that was not found is skipped rather than stopping
  // the panel.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  for (size_t i = 0; i < typeBoxes_.size(); ++i)
    typeBoxes_[i] = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, hole_analysis::kTypes[i].filterCheckBox);
  diameter_.minimumFrame = QARPrtVidNamedChild<QARVidCtl>(*this, "MinMainDiameter");
  diameter_.maximumFrame = QARPrtVidNamedChild<QARVidCtl>(*this, "MaxMainDiameter");
  depth_.minimumFrame = QARPrtVidNamedChild<QARVidCtl>(*this, "MinMainDepth");
  depth_.maximumFrame = QARPrtVidNamedChild<QARVidCtl>(*this, "MaxMainDepth");
  table_ = QARPrtVidNamedChild<QARKstVidGenericTable>(*this, "ResultsTbl");
}

QARVidGPLabel* QARPrtHoleAnalysisPanelVidWidget::Label(const char* name) const {
  return QARPrtVidNamedChild<QARVidGPLabel>(*this, name);
}

// Sets the starting state: all types checked, a total of 0, both ranges read-only and a table with
// columns but no rows. It uses the pointers gathered by TemplateDataUpdated; with table_ still
// null, both InitializeTable and AddEventHandlers would return without doing anything.
void QARPrtHoleAnalysisPanelVidWidget::InitializeWidget() {
  InitializeTypeNames();
  // Every type is analysed until the user leaves one out.
  for (QARVidCtlCheckBox* box : typeBoxes_)
    if (box) box->SetCheckState(QARVidChecked);
  if (QARVidGPLabel* total = Label("TotalHolesFoundLbl")) {
    total->SetText(hole_analysis::TotalText(kHoleAnalysisPanelVidWidgetCatalog, 0));
    total->SetTextColor(kCountColour);
  }
  for (const char* name : kCountLabels)
    if (QARVidGPLabel* count = Label(name)) count->SetTextColor(kCountColour);
  InitializeRanges();
  InitializeTable();
  AddEventHandlers();
}

void QARPrtHoleAnalysisPanelVidWidget::InitializeTypeNames() {
  // The position in this array is the type number of a record, so the order must not change. The
  // names reuse the tooltips of the filter check boxes; a record of type 2, for example, reads the
  // tapered hole text. Index 0 holds the text for a record without a type.
  typeNames_ = {QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelVidWidget", "UnknownErrorNls"),
                QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelVidWidget",
                                            "QARMainPanelGrid.SimpleHoleTypeFilterChkBx.Tooltip"),
                QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelVidWidget",
                                            "QARMainPanelGrid.TaperedHoleTypeFilterChkBx.Tooltip"),
                QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelVidWidget",
                                            "QARMainPanelGrid.CounterBoredHoleTypeFilterChkBx.Tooltip"),
                QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelVidWidget",
                                            "QARMainPanelGrid.CounterSunkHoleTypeFilterChkBx.Tooltip"),
                QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelVidWidget",
                                            "QARMainPanelGrid.CounterDrilledHoleTypeFilterChkBx.Tooltip")};
}

void QARPrtHoleAnalysisPanelVidWidget::InitializeRanges() {
  const QARIQvoParmFactory_var factory(QARGuiBasicUtilitiesServices::GetCurrentContainer());
  // Without a factory the four parameters stay null, and SwitchRange then ignores clicks on the
  // range boxes.
  if (!factory) return;
  InitializeRange(factory, diameter_, "MinMainDiameter", "MaxMainDiameter");
  InitializeRange(factory, depth_, "MinMainDepth", "MaxMainDepth");
}

// Creates both bounds of one range, ties each to its frame in the panel and links them. The
// parameters must exist before the frames are initialised with them, and both must exist before
// FollowMinimumChanges connects them.
void QARPrtHoleAnalysisPanelVidWidget::InitializeRange(const QARIQvoParmFactory_var& factory, Range& range,
                                                       const char* minimumName, const char* maximumName) {
  for (QARIQvoParm_var* parameter : {&range.minimum, &range.maximum}) {
    *parameter = hole_analysis::FilterLength(factory);
    // A range starts switched off, so its values cannot be edited until SwitchRange opens them.
    if (*parameter) (*parameter)->SetUserAccessMode(kReadOnly);
  }
  InitializeVidFrameParameter(this, range.minimum.get(), &range.minimumFrame, minimumName, QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, range.maximum.get(), &range.maximumFrame, maximumName, QARQvo::QARQvoNoLabel);
  // The number is kept because the destructor has to hand it back to ReleaseRange.
  range.callback = hole_analysis::FollowMinimumChanges(range.minimum, range.maximum);
}

void QARPrtHoleAnalysisPanelVidWidget::InitializeTable() {
  if (!table_) return;
  // The columns are added from left to right under fixed names. AddRow and the header tooltips use
  // the same names, so a column has to be added before anything refers to it.
  table_->SetFatherWidget(this);
  table_->AddColumnForButton(Message("TypeLbl"), kTypeColumn, 32);
  table_->AddColumnForSelector(Message("TitleLbl"), kHoleColumn, 90);
  table_->AddColumnForLabel(Message("MainDiameterLbl"), kDiameterColumn, 90);
  table_->AddColumnForLabel(Message("MainDepthLbl"), kDepthColumn, 60);
  table_->InitializeMainListHeaderTollTip(kTypeColumn, Message("TypeLblLongHelp"));
  table_->InitializeMainListHeaderTollTip(kHoleColumn, Message("TitleLblLongHelp"));
  table_->InitializeMainListHeaderTollTip(kDiameterColumn, Message("MainDiameterParmLongHelp"));
  table_->InitializeMainListHeaderTollTip(kDepthColumn, Message("MainDepthParmLongHelp"));
  table_->InitializeAllTitlesOfColumns();
}

void QARPrtHoleAnalysisPanelVidWidget::AddEventHandlers() {
  if (!table_) return;
  // Both a click in a selector and a multiple selection lead to the same handler. It reads the
  // selection afresh from the table, so it need not know which of the two events came.
  QARPrtVidEventSubscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableClickInselector(), this,
                                        &Widget::OnListElementSelectorClick);
  QARPrtVidEventSubscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableMultiSelection(), this,
                                        &Widget::OnListElementSelectorClick);
}

// One handler serves both range boxes. It finds the range by comparing the sender with the two
// named boxes, and a sender that is neither of them changes nothing.
void QARPrtHoleAnalysisPanelVidWidget::OnClickDiaDepChkBx(QARBaseUnknown* sender, QARSYPEventArgs*) {
  auto* box = dynamic_cast<QARVidCtlCheckBox*>(sender);
  if (!box) return;
  for (auto [name, range] : {std::pair{"MainDiameterChk", &diameter_}, std::pair{"MainDepthChk", &depth_}})
    if (box == QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, name))
      SwitchRange(*range, box->GetCheckState() == QARVidChecked);
}

// Both values go back to 0 either way: a range switched off filters nothing and keeps only its
// lower limit 0; a range switched on is editable from 0.
void QARPrtHoleAnalysisPanelVidWidget::SwitchRange(Range& range, bool on) {
  // Both bounds are needed, so a range that was only half created is left alone.
  if (!range.minimum || !range.maximum) return;
  for (const QARIQvoParm_var& parameter : {range.minimum, range.maximum}) {
    // The parameter is made editable before its limit and value are written, whatever mode it had.
    // The final mode is set in a second loop, after both bounds have been reset, so that neither
    // is locked while the other is still being changed.
    parameter->SetUserAccessMode(kEditable);
    hole_analysis::LimitFrom(parameter, 0.0);
    parameter->Valuate(0.0);
  }
  for (const QARIQvoParm_var& parameter : {range.minimum, range.maximum})
    parameter->SetUserAccessMode(on ? kEditable : kReadOnly);
}

// The command passes newly made lists and later accepts a range only if its list holds exactly two
// parameters, the minimum at position 1 and the maximum at position 2.
void QARPrtHoleAnalysisPanelVidWidget::GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter,
                                                           QARListValQARIQvoParm_var& depth) {
  hole_analysis::AppendTypeFilters(
      typeBoxes_, [](const QARVidCtlCheckBox& box) { return box.GetCheckState() == QARVidChecked; }, types);
  hole_analysis::AppendRange(diameter_.minimum, diameter_.maximum, diameter);
  hole_analysis::AppendRange(depth_.minimum, depth_.maximum, depth);
}

// Replaces the whole table. The list shown has the length of all, with null where a filter removed
// a hole; ShownRecords turns the two into the rows. The total and the counts are taken from all,
// so with 10 holes of which 4 pass the filters, the total is still given for 10.
void QARPrtHoleAnalysisPanelVidWidget::SetAnalysisTable(const QARRawCollPV& shown, const QARRawCollPV& all) {
  if (!table_) return;
  table_->DeleteAllRows();
  table_->SetEnableFlag(1);
  rows_ = hole_analysis::ShownRecords(shown, all);
  // Rows are added in the order of rows_, starting at 1, so table row n shows rows_[n].
  // GetSelected depends on this match. Each entry is dereferenced, so rows_ must not contain null.
  for (int row = 1; row <= rows_.Size(); ++row) AddRow(*static_cast<const QARPrtHoleAnalysisRecord*>(rows_[row]));
  if (QARVidGPLabel* total = Label("TotalHolesFoundLbl"))
    total->SetText(hole_analysis::TotalText(kHoleAnalysisPanelVidWidgetCatalog, all.Size()));
  const std::array<QARUnicodeString, hole_analysis::kTypeCount> counts = hole_analysis::CountTexts(all);
  for (size_t i = 0; i < counts.size(); ++i)
    if (QARVidGPLabel* label = Label(kCountLabels[i])) label->SetText(counts[i]);
}

void QARPrtHoleAnalysisPanelVidWidget::AddRow(const QARPrtHoleAnalysisRecord& record) {
  const bool known = hole_analysis::IsKnownType(record._Type);
  // The name array has one entry more than there are types, so 0 is a valid index for a name but
  // not for an icon. A record of type 3 takes the icon at index 2 and the name at index 3. Type 0
  // gets a caption but no icon, and type -1 gets neither.
  const bool named = record._Type >= 0 && record._Type <= hole_analysis::kTypeCount;
  if (auto* button = dynamic_cast<QARVidCtlButton*>(table_->AddButtonInColumn(kTypeColumn))) {
    if (known) {
      button->SetIcon(hole_analysis::kTypes[static_cast<size_t>(record._Type - 1)].icon);
      button->SetTooltipShortHelp(typeNames_[static_cast<size_t>(record._Type)]);
    }
  }
  if (auto* caption = dynamic_cast<QARVidGPLabel*>(table_->AddLabelInColumn(kTypeColumn)))
    caption->SetText(named ? typeNames_[static_cast<size_t>(record._Type)] : QARUnicodeString());
  if (auto* selector = dynamic_cast<QARKstVidSelector*>(table_->AddSelectorInColumn(kHoleColumn))) {
    selector->SetSelectorWithoutIndicator();
    // A hole is highlighted when its row is picked, not when it is listed.
    selector->SetAutomaticAddInHSO(0);
    selector->SetContextualMenuStyle(1);
    selector->SetContextualMenu(QARGuiContextualMenuData("", "QARZVNCenterGraphMenu") |
                                QARGuiContextualMenuData("", "QARZVNReframeOnHSOMenu"));
    // A hole with a feature is put into the selector as an element; one without a feature can only
    // be shown by a text.
    if (record._Feature)
      selector->AddElement(record._Feature.get());
    else
      selector->SetText(hole_analysis::HeldHoleName(record));
  }
  // The diameter or the depth may be missing from a record; its cell then stays empty.
  if (auto* label = dynamic_cast<QARVidGPLabel*>(table_->AddLabelInColumn(kDiameterColumn)))
    label->SetText(record._Diameter ? record._Diameter->Show() : QARUnicodeString());
  if (auto* label = dynamic_cast<QARVidGPLabel*>(table_->AddLabelInColumn(kDepthColumn)))
    label->SetText(record._Depth ? record._Depth->Show() : QARUnicodeString());
}

// Appends to the given list and leaves it as it was when there is no table or nothing is picked.
void QARPrtHoleAnalysisPanelVidWidget::GetSelected(QARRawCollPV& records) const {
  if (!table_) return;
  QARRawCollint selected = table_->GetSelected();
  if (selected.Size() == 0) {
    QARString property;
    int row = 0;
    // With no selected row, the row of the current item stands in, provided the table can tell its
    // number.
    if (table_->GetPropertyAndRowOfItem(table_->GetCurrentItem(), property, row) && row >= 1) selected.Append(row);
  }
  // Row numbers start at 1, and numbers outside rows_ are dropped. With 3 rows and the numbers 0,
  // 2 and 5, only the record of row 2 is appended.
  for (int i = 1; i <= selected.Size(); ++i)
    if (selected[i] >= 1 && selected[i] <= rows_.Size()) records.Append(rows_[selected[i]]);
}

void QARPrtHoleAnalysisPanelVidWidget::OnListElementSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  auto* notification = new QARPrtHoleAnalysisListSelectionNotif;
  // The notification is sent even when no record was found, which lets the command clear its
  // previous highlight.
  GetSelected(notification->_SelectedRows);
  SendNotification(this, father_, notification);
}
