// The classic pattern analysis panel: its filter frame and table, the counts and rows it shows, the
// filters it gives the command and the selection of a row's pattern.
#include "patternanalysis/QARPrtPatternAnalysisPanelDlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/AnalysisTableTitles.h"
#include "analysis/QARPrtAnalysisCmd.h"
#include "framework/panels/ResourceText.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/features/analysis.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/zvnselector.h"

// Shows the command's records in a five-column list under a frame of six filter boxes and their
// counts. SetAnalysisTable writes the list and keeps the shown records in rows_, line for line, so
// that ObjectAt can turn a cell back into a feature. Box changes are passed to the command, which
// reads the boxes back through GetAllFiltersStatus. Row picks and the contextual menu both go to
// TableSelectionCB, told apart by a number in the callback data. The records stay the command's
// property, and rows_ merely points at them.
QAR_PRT_IMPLEMENT_CLASS(QARPrtPatternAnalysisPanelDlg, QARPrtDialog, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIPrtPatternAnalysisPanelQARPrtPatternAnalysisPanelDlg, QARIPrtPatternAnalysisPanel,
                        TypeOfClass_Tie, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x10800;
constexpr QARDlgStyle kFrameStyle = 0xc0001;
constexpr QARDlgStyle kSeparatorStyle = 0x40000;
constexpr QARDlgStyle kCheckStyle = 1;
constexpr const char* kPanelDlgCatalog = "QARPrtPatternAnalysisPanelDlg";
// TableSelectionCB's kinds beside a row picked (0) and the view items (1, 2).
constexpr int kMenuShown = 3;
// The columns that stand for an object, 1-based.
constexpr int kPatternColumn = 1;
constexpr int kDlgObjectsColumn = 5;

QARUnicodeString DisplayName(const QARISpecObject_var& feature) {
  return QARGmoUtilitiesServices::GetSpecDisplayName(feature);
}

}  // namespace

// The widgets are built before the callbacks are registered, because the callbacks attach to them.
// Without a main frame neither table nor filters are built, hence the null checks below.
QARPrtPatternAnalysisPanelDlg::QARPrtPatternAnalysisPanelDlg(QARCommand* command)
    : QARPrtDialog("PatternAnalysis", kPanelStyle, 0, 0),
      command_(command),
      texts_(pattern_analysis::TextsOf(kPanelDlgCatalog)) {
  SetFatherCommand(command);
  if (QARDlgFrame* root = GetMainFrame()) {
    auto* main = new QARDlgFrame(root, "MainFrm", kFrameStyle);
    main->SetGridConstraints(0, 0, 1, 1, 30);
    BuildTable(main);
    BuildFilters(main);
  }
  // Puts zeros on the labels until the first analysis gives real counts.
  SetPatternCount(0, 0, 0, 0, 0, 0);
  using P = QARPrtPatternAnalysisPanelDlg;
  for (QARDlgCheckButton* box : boxes_)
    if (box)
      AddAnalyseNotificationCB(box, QARDlgCheckButton::GetChkBModifyNotification(), &P::FilterChangedCB, nullptr);
  if (list_)
    AddAnalyseNotificationCB(list_, QARDlgMultiList::GetListSelectNotification(), &P::TableSelectionCB, nullptr);
  // TagOf packs a number into the callback data and TableSelectionCB unpacks it with NumberOf; the
  // list's own callback above passes null, which stands for a row picked.
  const auto kind = &AnalysisViewMenu::TagOf;
  if (viewMenu_.Menu())
    AddAnalyseNotificationCB(viewMenu_.Menu(), QARDlgContextualMenu::GetVisibilityNotification(), &P::TableSelectionCB,
                             kind(kMenuShown));
  for (const auto item : {AnalysisViewMenu::kCenterGraph, AnalysisViewMenu::kReframeOn})
    if (QARDlgPushItem* entry = viewMenu_.ItemOf(item))
      AddAnalyseNotificationCB(entry, QARDlgPushItem::GetMenuIActivateNotification(), &P::TableSelectionCB, kind(item));
  // Each title starts as an English text that is handed to the catalog lookup and then set.
  QARUnicodeString text("Pattern Analysis");
  GetResourceValueFromKey("PatternAnalysisTitle", text);
  SetTitle(text);
  text = QARUnicodeString("OK");
  GetResourceValueFromKey("OKTitle", text);
  SetOKTitle(text);
  text = QARUnicodeString("Close");
  GetResourceValueFromKey("CANCELTitle", text);
  SetCANCELTitle(text);
  text = QARUnicodeString("Analyze");
  GetResourceValueFromKey("APPLYTitle", text);
  // The Analyze text goes on the Preview button, which is also the default one; the command's
  // PreviewAction runs the same analysis as its ApplyAction.
  SetPREVIEWTitle(text);
  SetDefaultButton(QARDlgWndBtnPreview);
}

// Drops the pointers without deleting: the records in rows_ are owned by the command.
QARPrtPatternAnalysisPanelDlg::~QARPrtPatternAnalysisPanelDlg() {
  boxes_.fill(nullptr);
  counts_.fill(nullptr);
  total_ = nullptr;
  table_ = nullptr;
  list_ = nullptr;
  command_ = nullptr;
  rows_.RemoveAll();
}

// Index 0 is this panel's own catalog and the base class's catalogs follow, shifted by one: index
// 1 asks the base for its 0.
QARString QARPrtPatternAnalysisPanelDlg::GetResourceFilename(int index) const {
  return index <= 0 ? QARString(kPanelDlgCatalog) : QARPrtDialog::GetResourceFilename(index - 1);
}

void QARPrtPatternAnalysisPanelDlg::BuildFilters(QARDlgFrame* main) {
  auto* filters = new QARDlgFrame(main, "FiltersFrm", kFrameStyle);
  filters->SetGridConstraints(0, 0, 1, 1, 30);
  TitledFromResources(*this, new QARDlgLabel(filters, "PatternsNosLbl"))->SetGridConstraints(0, 0, 1, 1, 2);
  total_ = new QARDlgLabel(filters, "NumPatternLbl");
  total_->SetGridConstraints(0, 1, 1, 7, 2);
  (new QARDlgSeparator(filters, "", kSeparatorStyle))->SetGridConstraints(1, 0, 1, 7, 30);
  TitledFromResources(*this, new QARDlgLabel(filters, "FilterByLbl"))->SetGridConstraints(2, 0, 1, 1, 2);
  TitledFromResources(*this, new QARDlgLabel(filters, "TypeFiltersLbl"))->SetGridConstraints(3, 0, 1, 1, 2);
  TitledFromResources(*this, new QARDlgLabel(filters, "NatureFiltersLbl"))->SetGridConstraints(4, 0, 1, 1, 2);
  for (size_t i = 0; i < pattern_analysis::kFilters.size(); ++i) {
    const int row = i < 3 ? 3 : 4;
    // Box and count alternate along a row. For i = 4, the volume box, row is 4 and column is 1 + 2
    // * 1 = 3, with its count in column 4.
    const int column = 1 + 2 * static_cast<int>(i % 3);
    boxes_[i] =
        TitledFromResources(*this, new QARDlgCheckButton(filters, pattern_analysis::kFilters[i].box, kCheckStyle));
    boxes_[i]->SetGridConstraints(row, column, 1, 1, 2);
    // The boxes start checked, so the first analysis shows records of all three types and natures.
    boxes_[i]->SetState(QARDlgCheck, 0);
    counts_[i] = new QARDlgLabel(filters, pattern_analysis::kFilters[i].count);
    counts_[i]->SetGridConstraints(row, column + 1, 1, 1, 2);
  }
}

void QARPrtPatternAnalysisPanelDlg::BuildTable(QARDlgFrame* main) {
  auto* result = new QARDlgFrame(main, "ResultFrm", kFrameStyle);
  result->SetGridConstraints(4, 0, 1, 1, 30);
  table_ = new QARZVNUIMultiList(result, "TblContainer", kFrameStyle);
  table_->SetGridConstraints(0, 0, 1, 1, 30);
  list_ = table_->GetMultiList();
  // Without a list the view menu is not built either, and SetAnalysisTable later returns E_FAIL.
  if (!list_) return;
  list_->SetGridConstraints(0, 0, 1, 1, 30);
  list_->SetVisibleLineCount(7);
  list_->SetVisibleColumnCount(5);
  // The titles, the widths below and the column numbers in SetAnalysisTable follow one order; a
  // column moved in one place has to move in the others, and in kPatternColumn and
  // kDlgObjectsColumn too.
  TitleAnalysisColumns(*list_, kPanelDlgCatalog, {"TitleLbl", "TypeLbl", "NatureLbl", "InstancesLbl", "ObjectTypeLbl"});
  const int widths[] = {7, 5, 4, 5, 10};
  for (int column = 0; column < 5; ++column) list_->SetColumnTextWidth(column, widths[column]);
  // The table's own menu gives way to the view items.
  table_->SetVisuContextualMenu(0);
  viewMenu_.Build(table_, false);
}

HRESULT QARPrtPatternAnalysisPanelDlg::SetAnalysisVisibility(unsigned long visibility) {
  SetVisibility(static_cast<int>(visibility));
  return S_OK;
}

HRESULT QARPrtPatternAnalysisPanelDlg::SetPatternCount(int rectangular, int circular, int user, int solid, int volume,
                                                       int surface) {
  // The values go in the order of kFilters. The total adds the three types alone, as the natures
  // count the same patterns again: 3, 2 and 1 by type give 6.
  pattern_analysis::ShowCounts(total_, counts_, {rectangular, circular, user, solid, volume, surface},
                               "QARPrtPatternAnalysisPanelDlg",
                               [](QARDlgLabel* label, const QARUnicodeString& text) { label->SetTitle(text); });
  return S_OK;
}

// rows_ and the list are cleared together and filled together, so that line n of the list stays
// entry n + 1 of rows_.
HRESULT QARPrtPatternAnalysisPanelDlg::SetAnalysisTable(QARRawCollPV& records) {
  rows_.RemoveAll();
  if (!list_) return E_FAIL;
  list_->ClearLine();
  for (int i = 1; i <= records.Size(); ++i) {
    const auto* record = static_cast<const QARPrtPatternAnalysisRecord*>(records[i]);
    if (!record) continue;
    rows_.Append(records[i]);
    // Taken after the append, which makes it the 0-based line of the record just added.
    const int row = rows_.Size() - 1;
    list_->SetColumnItem(0, DisplayName(record->_Pattern), row);
    list_->SetColumnObject(0, row, record->_Pattern.get());
    list_->SetColumnItem(1, pattern_analysis::TextOf(texts_.types, record->_Type), row);
    list_->SetColumnItem(2, pattern_analysis::TextOf(texts_.natures, record->_Nature), row);
    list_->SetColumnItem(3, pattern_analysis::CountText(record->_Instances), row);
    // Only the first object is named and attached to the cell. A record of this kind with an empty
    // object list falls to the other branch and shows its _ObjectLabel.
    if (record->_ObjectKind == PrtPatternAnalysisObjects && record->_Objects.Size() > 0) {
      list_->SetColumnItem(4, DisplayName(record->_Objects[1]), row);
      list_->SetColumnObject(4, row, record->_Objects[1].get());
    } else {
      list_->SetColumnItem(4, pattern_analysis::ObjectText(texts_, *record), row);
    }
  }
  return S_OK;
}

// Appends to the lists without clearing them, so the caller has to pass them empty. Boxes 0 to 2
// fill the types and 3 to 5 the natures.
HRESULT QARPrtPatternAnalysisPanelDlg::GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures) {
  for (const auto& [list, first] : {std::pair{&types, size_t{0}}, std::pair{&natures, size_t{3}}}) {
    // A group that lacks a box adds no statuses at all, rather than a shorter list whose positions
    // would no longer match the codes.
    if (!std::all_of(boxes_.begin() + first, boxes_.begin() + first + 3, [](auto* box) { return box; })) continue;
    // A box in any state other than unchecked counts as shown.
    for (size_t i = first; i < first + 3; ++i) list->Append(boxes_[i]->GetState() == QARDlgUncheck ? 0 : 1);
  }
  return S_OK;
}

void QARPrtPatternAnalysisPanelDlg::FilterChangedCB(QARCommand*, QARNotification*, void*) {
  SendNotification(this, command_, new QARPrtPattAnalysFilterChgNotif());
  SetDefaultButton(QARDlgWndBtnPreview);
}

// Takes a 1-based row and column and gives a null handle for a row outside the table or a cell
// that stands for no object. The record needs no null check, since SetAnalysisTable appends none
// that are null.
QARISpecObject_var QARPrtPatternAnalysisPanelDlg::ObjectAt(int row, int column) const {
  if (row < 1 || row > rows_.Size()) return QARISpecObject_var();
  const auto* record = static_cast<const QARPrtPatternAnalysisRecord*>(rows_[row]);
  if (column == kPatternColumn) return record->_Pattern;
  // The list numbers this column 4, the constant 5. The cell counts as an object only when there
  // is exactly one: with two, it shows the first one's name but gives no object.
  if (column == kDlgObjectsColumn && record->_ObjectKind == PrtPatternAnalysisObjects && record->_Objects.Size() == 1)
    return record->_Objects[1];
  return QARISpecObject_var();
}

// The object of the cell pointed at (the row picked, or the cell under the contextual menu) becomes
// the selection and is highlighted; the view items are offered only on such a cell, and the one
// chosen starts its command on it.
void QARPrtPatternAnalysisPanelDlg::TableSelectionCB(QARCommand*, QARNotification*, void* data) {
  const int kind = AnalysisViewMenu::NumberOf(data);
  // There may be no current editor, so both the selection and the highlight are checked at each
  // use.
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* selection = editor ? editor->GetCSO() : nullptr;
  QARHSO* highlighted = editor ? editor->GetHSO() : nullptr;
  // The old selection is emptied before the cell is resolved, so pointing at a cell without an
  // object leaves nothing selected.
  if (selection) selection->Empty(1);
  if (highlighted) highlighted->Empty();
  int row = 1;
  // Column 0 matches no object column, so without a list or a menu ObjectAt gives null.
  int column = 0;
  if (list_) {
    std::vector<int> lines(static_cast<size_t>(list_->GetSelectCount()));
    list_->GetSelect(lines.data(), static_cast<int>(lines.size()));
    if (!lines.empty() && static_cast<int>(lines.size()) <= rows_.Size()) row = lines.back() + 1;
    column = list_->GetSelectedColumn() + 1;
  }
  // For the menu and its items, the cell under the menu replaces the selected one, as the menu can
  // be opened on a line that is not selected.
  if (kind != 0 && viewMenu_.Menu()) {
    row = viewMenu_.Menu()->GetLineUnder() + 1;
    column = viewMenu_.Menu()->GetColumnUnder() + 1;
  }
  const QARISpecObject_var object = ObjectAt(row, column);
  // Done only as the menu appears, which is when its items have to match the cell beneath it.
  if (kind == kMenuShown) viewMenu_.SetItemsSensitive(object != nullptr);
  const QARIBuildPath_var builder(object);
  QARPathElement* path = nullptr;
  // Without an editor, an object or a path for it, the selection and highlight simply stay empty.
  if (editor && builder && SUCCEEDED(builder->ExtractPathElement(&editor->GetUIActiveObject(), &path)) && path) {
    if (selection) selection->AddElement(path, 1);
    if (highlighted) highlighted->AddElement(path, 0);
    // Gives back the reference obtained from ExtractPathElement, once both sets have been handed
    // the path.
    path->Release();
    if (auto* analysis = dynamic_cast<QARPrtAnalysisCmd*>(command_)) analysis->MarkHighlighted();
  }
  // Called even when nothing was added, so that the emptying above is concluded as well.
  if (highlighted) highlighted->EndAddElements();
  // Comes last, so that the view command starts with the new selection already in place.
  if (kind == AnalysisViewMenu::kCenterGraph || kind == AnalysisViewMenu::kReframeOn) AnalysisViewMenu::Start(kind);
}
