// The table, the current row and its value editor, and the apply choices of the classic values
// panels of the fillet commands.
#include "fillet/panels/QARPrtValuesTablePanel.h"

#include <string>
#include <vector>

#include "framework/panels/ClassicPanelStyles.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dlgmultilist.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

namespace {

constexpr int kColumns = 3;
constexpr int kVisibleLines = 12;
// Columns and list lines count from 0 while the panel's rows count from 1, so each call to the
// list passes the row less one.
constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kValueColumn = 2;
const char* const kNoText = "...";
constexpr int kReplace = 0;  // a positioned item replaces the line's text

QARUnicodeString Number(int row) { return QARUnicodeString(std::to_string(row)); }

QARUnicodeString ValueText(const QARIQvoParm_var& parameter) {
  return parameter ? parameter->Show() : QARUnicodeString(kNoText);
}

}  // namespace

// Creates no widgets. BuildTable relies on RowCount, ParameterOfRow and FillNameColumn, and
// virtual calls made from this constructor would not reach the derived class, so the derived panel
// starts the build once it is ready.
QARPrtValuesTablePanel::QARPrtValuesTablePanel(const QARString& name, QARDlgStyle style, int withMore,
                                               const Table& table)
    : QARPrtDialog(name, style, withMore, 0), table_(table) {
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtValuesTablePanel::~QARPrtValuesTablePanel() {
  // The subscription's callback captures this panel, so it has to go before the members it uses.
  subscription_.RemoveAll();
  currentParameter_ = nullptr;
}

// Looks the key up in the panel's resources and falls back to the given text, so a missing entry
// still leaves a readable label.
QARUnicodeString QARPrtValuesTablePanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

void QARPrtValuesTablePanel::BuildTable(const QARIQvoParm_var& first) {
  // Set before anything is created, because MakeValueEditor below takes its parameter from this
  // member and makes no editor when it is null.
  currentParameter_ = first;
  mainFrame_ = GetMainFrame();
  currentFrame_ = new QARDlgFrame(mainFrame_, "FraCurrent");
  rowsFrame_ = new QARDlgFrame(mainFrame_, table_.rowsFrame);
  setValuesFrame_ = new QARDlgFrame(mainFrame_, "FraSetValues");
  currentRowLabel_ = new QARDlgLabel(currentFrame_, table_.rowLabel);
  currentValueLabel_ = new QARDlgLabel(currentFrame_, "LabCurrentValue");
  currentSelector_ = new QARZVNUISelector(currentFrame_, table_.selector);
  spareLabel_ = new QARDlgLabel(currentFrame_, "DummyLab1");
  MakeValueEditor();

  rowList_ = new QARZVNUIMultiList(rowsFrame_, table_.list);
  rowList_->SetContextualItem("QARPrtFilletReframeBlendCtxMenu", "");
  multiList_ = rowList_->GetMultiList();
  QARUnicodeString titles[kColumns];
  // The keys run from ColumnLst0 to ColumnLst2, each with the table's own title as its fallback.
  for (int column = 0; column < kColumns; ++column)
    titles[column] = Text(("ColumnLst" + std::to_string(column)).c_str(), table_.columnDefaults[column]);
  multiList_->SetColumnTitles(kColumns, titles);
  for (int column = 0; column < kColumns; ++column) multiList_->SetColumnTextWidth(column, table_.columnWidths[column]);
  // Only the first and last columns take this order; the name column between them is left as it
  // is.
  for (int column : {0, kColumns - 1}) multiList_->SetColumnSortOrder(column, table_.numberAndValueSortOrder);
  multiList_->SetVisibleLineCount(kVisibleLines);
  multiList_->SetVisibleColumnCount(kColumns);

  setAll_ = new QARDlgPushButton(setValuesFrame_, "SetAllPB");
  setSelected_ = new QARDlgPushButton(setValuesFrame_, "SetSelectedPB");

  mainFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {currentFrame_, rowsFrame_, setValuesFrame_});
  currentFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {currentRowLabel_, currentSelector_});
  currentFrame_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {currentValueLabel_, valueEditor_});
  currentFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {currentRowLabel_, currentValueLabel_, spareLabel_});
  currentFrame_->SetVerticalAttachment(1, QARDlgTopOrLeft, {currentSelector_, valueEditor_});
  spareLabel_->SetVisibility(QARDlgHide);
  rowsFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {rowList_});
  setValuesFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {setAll_, setSelected_});

  // The columns can be filled only now, since each fill returns at once while multiList_ is null.
  // Mode 1 ignores the row argument.
  UpdateNumberColumn(1, 0);
  FillNameColumn();
  // Mode 1 leaves the last row's parameter in the handle it is given, so a local one is passed to
  // keep currentParameter_ intact.
  QARIQvoParm_var unused;
  UpdateValueColumn(1, unused, 0);

  AddAnalyseNotificationCB(multiList_, QARDlgMultiList::GetListSelectNotification(),
                           &QARPrtValuesTablePanel::OnListSelect, nullptr);
  AddAnalyseNotificationCB(setAll_, QARDlgPushButton::GetPushBActivateNotification(),
                           &QARPrtValuesTablePanel::SendApplyToAll, nullptr);
  AddAnalyseNotificationCB(setSelected_, QARDlgPushButton::GetPushBActivateNotification(),
                           &QARPrtValuesTablePanel::SendApplyToSelected, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtReframeOnBlendNotification::ClassName(), &QARPrtValuesTablePanel::OnReframe,
                           nullptr);

  currentSelector_->SetContextualItem("QARPrtFilletReframeBlendCtxMenu", "");
  currentSelector_->SetVisuContextualMenu(0);
}

void QARPrtValuesTablePanel::UpdateNumberColumn(int mode, int row) {
  if (!multiList_) return;
  if (mode == 1) {
    const int count = RowCount();
    for (int i = 1; i <= count; ++i) multiList_->SetColumnItem(kNumberColumn, Number(i), i - 1, kReplace);
  } else if (mode == 2) {
    // The old star goes before the new one is written, so marking the same row again still ends
    // with a star. With markedRow_ 2 and row 5, "2*" becomes "2" and then "5" becomes "5*".
    // Callers must store the previous row in markedRow_ beforehand.
    if (markedRow_ >= 1) multiList_->SetColumnItem(kNumberColumn, Number(markedRow_), markedRow_ - 1, kReplace);
    if (row >= 1)
      multiList_->SetColumnItem(kNumberColumn, QARUnicodeString(std::to_string(row) + "*"), row - 1, kReplace);
  }
}

// Mode 1 takes each row's parameter in turn into the caller's handle, which ends holding the last
// row's.
void QARPrtValuesTablePanel::UpdateValueColumn(int mode, QARIQvoParm_var& parameter, int row) {
  if (!multiList_) return;
  if (mode == 1) {
    const int count = RowCount();
    for (int i = 1; i <= count; ++i) {
      parameter = ParameterOfRow(i);
      multiList_->SetColumnItem(kValueColumn, ValueText(parameter), i - 1, kReplace);
    }
  } else if (mode == 2 && row >= 1) {
    // Mode 2 shows the parameter it is handed and does not look the row up, so the caller must
    // pass the one that belongs to this row.
    multiList_->SetColumnItem(kValueColumn, ValueText(parameter), row - 1, kReplace);
  }
}

void QARPrtValuesTablePanel::SetNameOfRow(int row, const QARUnicodeString& name) {
  if (!multiList_ || row < 1) return;
  // An empty name is shown as dots, like a missing value.
  multiList_->SetColumnItem(kNameColumn, name.str().empty() ? QARUnicodeString(kNoText) : name, row - 1, kReplace);
}

QARRawCollint QARPrtValuesTablePanel::SelectedRows() const {
  QARRawCollint rows;
  if (!multiList_) return rows;
  std::vector<int> lines(static_cast<size_t>(multiList_->GetSelectCount()));
  const int count = multiList_->GetSelect(lines.data(), static_cast<int>(lines.size()));
  for (int i = 0; i < count; ++i) rows.Append(lines[static_cast<size_t>(i)] + 1);
  return rows;
}

// The order matters: currentParameter_ must hold the new row's parameter before the editor is
// rebuilt, since the editor and the subscription are bound to it. The star moves last, away from
// the row the caller left in markedRow_.
void QARPrtValuesTablePanel::MakeCurrent(int row) {
  currentRow_ = row;
  ShowRow(row);
  currentParameter_ = ParameterOfRow(row);
  RebuildValueEditor();
  UpdateNumberColumn(2, currentRow_);
}

void QARPrtValuesTablePanel::OnListSelect(QARCommand*, QARNotification*, void*) {
  // Taken before MakeCurrent overwrites currentRow_; otherwise the previous row would keep its
  // star.
  if (currentRow_ >= 1) markedRow_ = currentRow_;
  if (currentFrame_ && valueEditor_) {
    const QARRawCollint rows = SelectedRows();
    // A selection of several rows, or of none, leaves the current row and its editor alone, but
    // the command is notified in each case.
    if (rows.Size() == 1) MakeCurrent(rows[1]);
  }
  SendSelection();
}

void QARPrtValuesTablePanel::SetSelectMultipleRows(const QARRawCollint& rows) {
  if (rows.Size() == 0 || !multiList_) return;
  std::vector<int> lines;
  for (int i = 1; i <= rows.Size(); ++i) lines.push_back(rows[i] - 1);
  multiList_->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
  // The row that was current loses its mark, as under the user's selection: one row alone is
  // marked as the current one.
  if (currentRow_ >= 1) markedRow_ = currentRow_;
  MakeCurrent(rows[rows.Size()]);
}

// Selects the line only; this method does not itself change the current row, the star or the
// editor.
void QARPrtValuesTablePanel::SetSelectRowInList(int row) {
  if (!multiList_) return;
  const int line = row - 1;
  multiList_->SetSelect(&line, 1, 1);
}

void QARPrtValuesTablePanel::MakeValueEditor() {
  // Without a parameter or a frame valueEditor_ keeps its value, which is why RebuildValueEditor
  // clears it before calling here.
  if (!currentParameter_ || !currentFrame_) return;
  valueEditor_ = new QARQvoParamFrame(currentFrame_, "SpinCurrentValue", currentParameter_, kValueEditorStyle, "");
  if (valueEditor_) valueEditor_->SetVisibility(QARDlgShow);
}

// The old editor goes whether it was shown or not: an editor left in the frame would stay bound to
// a parameter that is no longer current.
void QARPrtValuesTablePanel::RebuildValueEditor() {
  if (!currentFrame_) return;
  if (valueEditor_) {
    // Destruction is only requested and happens later, so the old editor is first hidden and taken
    // out of both tabs to free its place for the new one.
    valueEditor_->SetVisibility(QARDlgHide);
    currentFrame_->RemoveAlongVerticalTab(valueEditor_, 1);
    currentFrame_->RemoveAlongHorizontalTab(valueEditor_, 1);
    valueEditor_->RequestDelayedDestruction();
    valueEditor_ = nullptr;
  }
  // The subscription still follows the previous parameter. It is dropped even when no new editor
  // can be made, so changes to that parameter no longer rewrite the current row.
  subscription_.Remove(0);
  MakeValueEditor();
  if (!valueEditor_) return;
  // Puts the editor back where BuildTable attached it: below the selector in the second column and
  // to the right of the value label in the second line.
  currentFrame_->InsertAlongVerticalTab(valueEditor_, currentSelector_, QARDlgInsertAfter);
  currentFrame_->InsertAlongHorizontalTab(valueEditor_, currentValueLabel_, QARDlgInsertAfter);
  subscription_.Add(0, currentParameter_.get(), nullptr, [this] { OnValueChanged(); });
}

void QARPrtValuesTablePanel::OnValueChanged() {
  // The parameter is read again from the row, and only that row's value cell is rewritten, so an
  // edit does not refill the whole column.
  QARIQvoParm_var parameter = ParameterOfRow(currentRow_);
  UpdateValueColumn(2, parameter, currentRow_);
}

// Nothing is written to the parameters here or in SendApplyToSelected; each button only tells the
// command which choice was made.
void QARPrtValuesTablePanel::SendApplyToAll(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtApplyToAllNotification());
}

void QARPrtValuesTablePanel::SendApplyToSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtApplyToSelectedNotification());
}
