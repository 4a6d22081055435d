// The classic hole analysis panel: its frames, the filters it gives the command, the list it fills
// from the records and the rows it sends back as selected.
#include "holeanalysis/QARPrtHoleAnalysisPanelDlg.h"

#include <algorithm>
#include <vector>

#include "analysis/AnalysisTableTitles.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/ResourceText.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "holeanalysis/HoleAnalysisFilters.h"
#include "notifications/QARPrtHoleAnalysisListSelectionNotif.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/dlgmultilist.h"
#include "qar/features/analysis.h"
#include "qar/features/shape.h"
#include "qar/paramframe.h"
#include "qar/shapedesign.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtHoleAnalysisPanelDlg, QARPrtDialog, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIPrtHoleAnalysisPanelQARPrtHoleAnalysisPanelDlg, QARIPrtHoleAnalysisPanel,
                        TypeOfClass_Tie, "QARNull")

namespace {

constexpr QARDlgStyle kFrameStyle = 0xc0001;
constexpr QARDlgStyle kSeparatorStyle = 0x40000;
constexpr const char* kHoleAnalysisPanelDlgCatalog = "QARPrtHoleAnalysisPanelDlg";

constexpr std::array<const char*, hole_analysis::kTypeCount> kCounterLabels = {
    "SimpleHolesLbl", "TaperedHolesLbl", "CounterBoredHolesLbl", "CounterSunkHolesLbl", "CounterDrilledHolesLbl"};

}  // namespace

QARPrtHoleAnalysisPanelDlg::QARPrtHoleAnalysisPanelDlg(const QARString& name, QARDlgStyle style, QARCommand* father)
    : QARPrtDialog(name, style, 0, 0), father_(father) {
  typeNames_ = {QARUnicodeString("Unknown"),      QARUnicodeString("Simple"),
                QARUnicodeString("Tapered"),      QARUnicodeString("Counter Bored"),
                QARUnicodeString("Counter Sunk"), QARUnicodeString("Counter Drilled")};
  SetTitle(QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelDlg", "Title"));
  SetPREVIEWTitle(QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelDlg", "PREVIEWTitle"));
  SetFatherCommand(father);
  SetCANCELTitle(QARMsgCatalog::BuildMessage("QARPrtHoleAnalysisPanelDlg", "CANCELTitle"));
  SetDefaultButton(QARDlgWndBtnClose);
}

QARPrtHoleAnalysisPanelDlg::~QARPrtHoleAnalysisPanelDlg() {
  for (Range* range : {&diameter_, &depth_}) {
    hole_analysis::ReleaseRange(range->minimum, range->maximum, range->callback);
  }
  rows_.RemoveAll();
  father_ = nullptr;
}

QARString QARPrtHoleAnalysisPanelDlg::GetResourceFilename(int index) const {
  return index <= 0 ? QARString(kHoleAnalysisPanelDlgCatalog) : QARPrtDialog::GetResourceFilename(index - 1);
}

QARUnicodeString QARPrtHoleAnalysisPanelDlg::Message(const char* key, const char* fallback) const {
  return ResourceTextOr(*this, key, fallback);
}

void QARPrtHoleAnalysisPanelDlg::Initialize() {
  BuildCommonNls();
  Build();
  if (!list_) return;
  using P = QARPrtHoleAnalysisPanelDlg;
  AddAnalyseNotificationCB(list_, QARDlgMultiList::GetListSelectNotification(), &P::OnListSelect, nullptr);
  for (const auto item : {AnalysisViewMenu::kCenterGraph, AnalysisViewMenu::kReframeOn})
    AddAnalyseNotificationCB(viewMenu_.ItemOf(item), QARDlgPushItem::GetMenuIActivateNotification(),
                             &P::OnContextualItem, AnalysisViewMenu::TagOf(item));
  AddAnalyseNotificationCB(viewMenu_.Menu(), QARDlgContextualMenu::GetVisibilityNotification(), &P::OnListSelect,
                           AnalysisViewMenu::TagOf(3));
  AddAnalyseNotificationCB(diameter_.box, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnClickDiameterChkBx,
                           nullptr);
  AddAnalyseNotificationCB(depth_.box, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnClickDepthChkBx, nullptr);
}

void QARPrtHoleAnalysisPanelDlg::BuildCommonNls() {
  typeNames_[0] = Message("UnknownErrorNls", "Unknown");
  const char* keys[] = {"Simple", "Tapered", "CounterBored", "CounterSunk", "CounterDrilled"};
  for (size_t i = 0; i < std::size(keys); ++i) typeNames_[i + 1] = Message(keys[i]);
}

void QARPrtHoleAnalysisPanelDlg::Build() {
  QARDlgFrame* root = GetMainFrame();
  if (!root) return;
  auto* main = new QARDlgFrame(root, "MainFrm", kFrameStyle);
  main->SetGridConstraints(0, 0, 1, 1, 0);
  BuildFilters(main);
  BuildList(main);
}

void QARPrtHoleAnalysisPanelDlg::BuildFilters(QARDlgFrame* main) {
  auto* filters = new QARDlgFrame(main, "FiltersFrm", kFrameStyle);
  filters->SetGridConstraints(0, 0, 1, 1, 0);
  TitledFromResources(*this, new QARDlgLabel(filters, "HolesFoundLbl"))->SetGridConstraints(0, 0, 1, 1, 0);
  totalLabel_ = new QARDlgLabel(filters, "TotalHolesFoundLbl");
  totalLabel_->SetGridConstraints(0, 1, 1, 1, 0);
  totalLabel_->SetTitle(hole_analysis::TotalText(kHoleAnalysisPanelDlgCatalog, 0));
  (new QARDlgSeparator(filters, "HolesFoundSeparator", kSeparatorStyle))->SetGridConstraints(1, 0, 1, 5, 0);
  auto* types = new QARDlgFrame(filters, "TypeFrm", kFrameStyle);
  types->SetGridConstraints(2, 0, 1, 5, 0);
  for (size_t i = 0; i < hole_analysis::kTypes.size(); ++i) {
    const int row = i < 3 ? 0 : 1;
    const int column = static_cast<int>(i < 3 ? i : i - 3) * 2;
    typeBoxes_[i] = TitledFromResources(*this, new QARDlgCheckButton(types, hole_analysis::kTypes[i].filterCheckBox));
    typeBoxes_[i]->SetGridConstraints(row, column, 1, 1, 0);
    typeBoxes_[i]->SetState(QARDlgCheck, 0);
    typeCounters_[i] = new QARDlgLabel(types, kCounterLabels[i]);
    typeCounters_[i]->SetGridConstraints(row, column + 1, 1, 1, 0);
    typeCounters_[i]->SetTitle(QARUnicodeString("0"));
  }
  (new QARDlgSeparator(filters, "TypeSeparator", kSeparatorStyle))->SetGridConstraints(3, 0, 1, 5, 0);
  auto* dimensions = new QARDlgFrame(filters, "DimensionFrm", kFrameStyle);
  dimensions->SetGridConstraints(4, 0, 1, 5, 0);
  TitledFromResources(*this, new QARDlgLabel(dimensions, "FilterByLbl"))->SetGridConstraints(2, 0, 1, 1, 0);
  BuildRange(dimensions, 3, "MainDiameterChkBx", "MinDiameterParm", "MaxMainDiameterFiltersLbl", "MaxDiameterParm",
             diameter_);
  BuildRange(dimensions, 4, "MainDepthChkBx", "MinDepthParm", "MaxMainDepthFiltersLbl", "MaxDepthParm", depth_);
  (new QARDlgSeparator(filters, "ParameterSeparator", kSeparatorStyle))->SetGridConstraints(5, 0, 1, 5, 0);
}

void QARPrtHoleAnalysisPanelDlg::BuildRange(QARDlgFrame* frame, int row, const char* box, const char* minimum,
                                            const char* label, const char* maximum, Range& range) {
  const QARIQvoParmFactory_var factory(QARGuiBasicUtilitiesServices::GetCurrentContainer());
  range.minimum = hole_analysis::FilterLength(factory);
  range.maximum = hole_analysis::FilterLength(factory);
  range.box = TitledFromResources(*this, new QARDlgCheckButton(frame, box));
  range.box->SetGridConstraints(row, 0, 1, 1, 0);
  range.minimumEditor = new QARQvoParamFrame(frame, minimum, range.minimum, kValueEditorStyle, QARUnicodeString());
  range.minimumEditor->SetGridConstraints(row, 1, 1, 1, 0);
  TitledFromResources(*this, new QARDlgLabel(frame, label))->SetGridConstraints(row, 2, 1, 1, 0);
  range.maximumEditor = new QARQvoParamFrame(frame, maximum, range.maximum, kValueEditorStyle, QARUnicodeString());
  range.maximumEditor->SetGridConstraints(row, 3, 1, 1, 0);
  SetControlSensitive(range.minimumEditor, false);
  SetControlSensitive(range.maximumEditor, false);
  range.callback = hole_analysis::FollowMinimumChanges(range.minimum, range.maximum);
}

void QARPrtHoleAnalysisPanelDlg::BuildList(QARDlgFrame* main) {
  auto* holes = new QARDlgFrame(main, "HoleListFrm", kFrameStyle);
  holes->SetGridConstraints(1, 0, 1, 1, 0);
  listContainer_ = new QARZVNUIMultiList(holes, "TblContainer", kFrameStyle);
  listContainer_->SetGridConstraints(0, 0, 1, 1, 0);
  list_ = listContainer_->GetMultiList();
  if (!list_) return;
  list_->SetVisibleLineCount(5);
  list_->SetVisibleTextWidth(33);
  TitleAnalysisColumns(*list_, kHoleAnalysisPanelDlgCatalog,
                       {"TypeLbl", "TitleLbl", "MainDiameterLbl", "MainDepthLbl"});
  list_->SetColumnTextWidth(0, 9);
  list_->SetColumnTextWidth(1, 11);
  list_->SetSensitivity(QARDlgDisable);
  viewMenu_.Build(list_, true);
}

void QARPrtHoleAnalysisPanelDlg::SetMenuSensitive(bool sensitive) {
  const QARDlgSensitivity value = sensitive ? QARDlgEnable : QARDlgDisable;
  if (sensitive && viewMenu_.Menu()) viewMenu_.Menu()->SetSensitivity(value);
  viewMenu_.SetItemsSensitive(sensitive);
}

HRESULT QARPrtHoleAnalysisPanelDlg::SetAnalysisVisibility(unsigned long visibility) {
  SetVisibility(visibility == QARDlgShow ? QARDlgShow : QARDlgHide);
  return S_OK;
}

HRESULT QARPrtHoleAnalysisPanelDlg::SetAnalysisTable(QARRawCollPV& shown, QARRawCollPV& all) {
  if (!list_) return E_FAIL;
  list_->ClearLine();
  rows_ = hole_analysis::ShownRecords(shown, all);
  list_->SetSensitivity(QARDlgEnable);
  for (int row = 1; row <= rows_.Size(); ++row) {
    const auto& record = *static_cast<const QARPrtHoleAnalysisRecord*>(rows_[row]);
    const int line = row - 1;
    list_->SetColumnItem(0, hole_analysis::IsKnownType(record._Type) ? typeNames_[record._Type] : QARUnicodeString(),
                         line);
    QARBaseUnknown* object =
        record._Feature ? static_cast<QARBaseUnknown*>(record._Feature.get()) : record._Reference.get();
    list_->SetColumnItem(1,
                         record._Feature ? QARGmoUtilitiesServices::GetSpecDisplayName(record._Feature)
                                         : hole_analysis::HeldHoleName(record),
                         line);
    list_->SetColumnObject(1, line, object);
    list_->SetColumnItem(2, record._Diameter ? record._Diameter->Show() : QARUnicodeString(), line);
    list_->SetColumnItem(3, record._Depth ? record._Depth->Show() : QARUnicodeString(), line);
  }
  if (totalLabel_) totalLabel_->SetTitle(hole_analysis::TotalText(kHoleAnalysisPanelDlgCatalog, all.Size()));
  const std::array<QARUnicodeString, hole_analysis::kTypeCount> counts = hole_analysis::CountTexts(all);
  for (size_t i = 0; i < counts.size(); ++i)
    if (typeCounters_[i]) typeCounters_[i]->SetTitle(counts[i]);
  return S_OK;
}

HRESULT QARPrtHoleAnalysisPanelDlg::GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter,
                                                        QARListValQARIQvoParm_var& depth) {
  hole_analysis::AppendTypeFilters(
      typeBoxes_, [](const QARDlgCheckButton& box) { return box.GetState() != QARDlgUncheck; }, types);
  hole_analysis::AppendRange(diameter_.minimum, diameter_.maximum, diameter);
  hole_analysis::AppendRange(depth_.minimum, depth_.maximum, depth);
  return S_OK;
}

void QARPrtHoleAnalysisPanelDlg::OnListSelect(QARCommand*, QARNotification*, void* data) {
  if (!list_) return;
  std::vector<int> lines(static_cast<size_t>(list_->GetSelectCount()));
  list_->GetSelect(lines.data(), static_cast<int>(lines.size()));
  // The current line, 1-based: the last one selected, or the one under the contextual menu.
  int current = lines.empty() ? 0 : lines.back() + 1;
  if (data && viewMenu_.Menu()) current = viewMenu_.Menu()->GetLineUnder() + 1;
  auto* notification = new QARPrtHoleAnalysisListSelectionNotif;
  for (const int line : lines)
    if (line + 1 <= rows_.Size()) notification->_SelectedRows.Append(rows_[line + 1]);
  const bool currentSelected = std::find(lines.begin(), lines.end(), current - 1) != lines.end();
  if (current < 1 || notification->_SelectedRows.Size() == 0 || !currentSelected) {
    notification->Release();
    SetMenuSensitive(false);
    return;
  }
  SetMenuSensitive(true);
  SendNotification(this, father_, notification);
}

void QARPrtHoleAnalysisPanelDlg::OnContextualItem(QARCommand*, QARNotification*, void* which) {
  AnalysisViewMenu::Start(AnalysisViewMenu::NumberOf(which));
}

void QARPrtHoleAnalysisPanelDlg::OnClickDiameterChkBx(QARCommand*, QARNotification*, void*) { SwitchRange(diameter_); }

void QARPrtHoleAnalysisPanelDlg::OnClickDepthChkBx(QARCommand*, QARNotification*, void*) { SwitchRange(depth_); }

// A range switched off filters nothing: both values go back to 0 and no limit but 0 is left.
void QARPrtHoleAnalysisPanelDlg::SwitchRange(Range& range) {
  if (!range.box || !range.minimumEditor || !range.maximumEditor) return;
  const bool on = range.box->GetState() == QARDlgCheck;
  SetControlSensitive(range.minimumEditor, on);
  SetControlSensitive(range.maximumEditor, on);
  if (on || !range.minimum || !range.maximum) return;
  for (const QARIQvoParm_var& parameter : {range.minimum, range.maximum}) hole_analysis::LimitFrom(parameter, 0.0);
  range.minimum->Valuate(0.0);
  range.maximum->Valuate(0.0);
}

// The maximum follows a minimum raised above it, and is never let below it.