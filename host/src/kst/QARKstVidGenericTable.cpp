// The generic table: columns of one kind of cell each, rows filled column by column, and the
// user's clicks on cells, rows and the empty area dispatched as the table's static events.
#include <algorithm>
#include <string>

#include "KstEvents.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"

QAR_IMPLEMENT_CLASS(QARKstVidGenericTable, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")

QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableClickInselector)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableClickInSpinner)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableClickInVidLabel)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableClickInButton)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableClickMSSimple)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableClickInEmptyArea)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableUnselectCell)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableMultiSelection)
QAR_KST_DEFINE_EVENT(QARKstVidGenericTable, QARKstVidGenericTableRemoveRow)

namespace {

constexpr const char* kAutoIndexProperty = "Auto_Index";

// A new cell of kind, made in table under name (one reference for the table).
QARVidWidget* NewCell(QARKstVidGenericTable::ColumnKind kind, QARKstVidGenericTable* table, const QARString& name) {
  switch (kind) {
    case QARKstVidGenericTable::SelectorColumn:
      return new QARKstVidSelector(table, name);
    case QARKstVidGenericTable::LabelColumn:
      return new QARKstVidLabel(table, name);
    case QARKstVidGenericTable::MSSimpleColumn: {
      // A simple multi-selector of a table only lists its objects: it does not highlight them.
      auto* cell = new QARKstVidMultiSelector(table, name);
      cell->SetAutomaticAddInHSO(0);
      return cell;
    }
    case QARKstVidGenericTable::ParameterColumn:
      return new QARKstVidParameterFrame(table, name);
    case QARKstVidGenericTable::ButtonColumn:
      return new QARVidCtlButton(table, name);
    case QARKstVidGenericTable::AutoIndexColumn:
      return new QARKstVidLabel(table, name);
  }
  return nullptr;
}

// The objects a cell designates, appended to content.
void GatherContent(QARVidWidget* cell, QARListValQARBaseUnknown_var& content) {
  if (auto* selector = dynamic_cast<QARKstVidSelector*>(cell)) {
    if (selector->GetFeatureInSelector()) content.Append(selector->GetFeatureInSelector());
  } else if (auto* multi = dynamic_cast<QARKstVidMultiSelector*>(cell)) {
    content.Append(multi->GetObjectList());
  }
}

}  // namespace

QARKstVidGenericTable::QARKstVidGenericTable() = default;

QARKstVidGenericTable::QARKstVidGenericTable(QARCommand* father, const QARString& name) : QARVidCtl(father, name) {}

QARKstVidGenericTable::~QARKstVidGenericTable() { DeleteAllRows(); }

// ---------------------------------------------------------------------------------------------
// Columns
// ---------------------------------------------------------------------------------------------
void QARKstVidGenericTable::AddColumn(ColumnKind kind, const QARUnicodeString& title, const QARString& property,
                                      int width) {
  columns_.push_back({kind, property.str(), title, QARUnicodeString(), QARUnicodeString(), width, {}, {}});
}

void QARKstVidGenericTable::AddAutoIndexColumn() {
  AddColumn(AutoIndexColumn, QARUnicodeString(), kAutoIndexProperty, 0);
  RefreshAutoIndexColumn();
}

void QARKstVidGenericTable::AddAutoIndexColumn(const QARUnicodeString& title, int width) {
  AddColumn(AutoIndexColumn, title, kAutoIndexProperty, width);
  RefreshAutoIndexColumn();
}

int QARKstVidGenericTable::GetColumnWidth(const QARString& property) const {
  const Column* column = FindColumn(property);
  return column ? column->width : 0;
}

void QARKstVidGenericTable::AddColumnForSelector(const QARUnicodeString& title, const QARString& property, int width) {
  AddColumn(SelectorColumn, title, property, width);
}

void QARKstVidGenericTable::AddColumnForLabel(const QARUnicodeString& title, const QARString& property, int width) {
  AddColumn(LabelColumn, title, property, width);
}

void QARKstVidGenericTable::AddColumnForMSSimple(const QARUnicodeString& title, const QARString& property, int width) {
  AddColumn(MSSimpleColumn, title, property, width);
}

void QARKstVidGenericTable::AddColumnForParameter(const QARUnicodeString& title, const QARString& property, int width) {
  AddColumn(ParameterColumn, title, property, width);
}

void QARKstVidGenericTable::AddColumnForButton(const QARUnicodeString& title, const QARString& property,
                                               const QARUnicodeString& longHelp) {
  AddColumn(ButtonColumn, title, property, 0);
  columns_.back().longHelp = longHelp;
}

void QARKstVidGenericTable::AddColumnForButton(const QARUnicodeString& title, const QARString& property, int width) {
  AddColumn(ButtonColumn, title, property, width);
}

void QARKstVidGenericTable::SetToolTipLongHelp(const QARUnicodeString& help) {
  if (columns_.empty())
    longHelp_ = help;
  else
    columns_.back().longHelp = help;
}

QARKstVidGenericTable::ColumnKind QARKstVidGenericTable::GetColumnKind(int column) const {
  if (column < 1 || column > GetNumberOfColumns()) return AutoIndexColumn;
  return columns_[static_cast<size_t>(column - 1)].kind;
}

QARString QARKstVidGenericTable::GetColumnProperty(int column) const {
  if (column < 1 || column > GetNumberOfColumns()) return QARString();
  return columns_[static_cast<size_t>(column - 1)].property;
}

void QARKstVidGenericTable::InitializeMainListHeaderTollTip(const QARString& property,
                                                            const QARUnicodeString& tooltip) {
  if (Column* column = FindColumn(property)) column->tooltip = tooltip;
}

QARUnicodeString QARKstVidGenericTable::GetColumnTitle(const QARString& property) const {
  const Column* column = FindColumn(property);
  return column && titlesShown_ ? column->title : QARUnicodeString();
}

QARUnicodeString QARKstVidGenericTable::GetColumnToolTip(const QARString& property) const {
  const Column* column = FindColumn(property);
  return column ? column->tooltip : QARUnicodeString();
}

QARUnicodeString QARKstVidGenericTable::GetColumnLongHelp(const QARString& property) const {
  const Column* column = FindColumn(property);
  return column ? column->longHelp : QARUnicodeString();
}

QARKstVidGenericTable::Column* QARKstVidGenericTable::FindColumn(const QARString& property) {
  auto it =
      std::find_if(columns_.begin(), columns_.end(), [&](const Column& c) { return c.property == property.str(); });
  return it == columns_.end() ? nullptr : &*it;
}

const QARKstVidGenericTable::Column* QARKstVidGenericTable::FindColumn(const QARString& property) const {
  return const_cast<QARKstVidGenericTable*>(this)->FindColumn(property);
}

// ---------------------------------------------------------------------------------------------
// Cells
// ---------------------------------------------------------------------------------------------
QARVidWidget* QARKstVidGenericTable::AddCell(const QARString& property, ColumnKind kind) {
  Column* column = FindColumn(property);
  if (!column || column->kind != kind) return nullptr;
  const QARString name = property + QARString(std::to_string(column->cells.size() + 1));
  QARVidWidget* cell = NewCell(kind, this, name);
  column->cells.push_back(cell);
  if (kind == ButtonColumn) column->captions.push_back(nullptr);
  GrowAutoIndexColumn();
  return cell;
}

void QARKstVidGenericTable::GrowAutoIndexColumn() {
  Column* index = FindColumn(kAutoIndexProperty);
  if (!index || index->kind != AutoIndexColumn) return;
  const size_t rows = static_cast<size_t>(GetNumberOfRows());
  while (index->cells.size() < rows) {
    const int row = static_cast<int>(index->cells.size()) + 1;
    auto* cell = static_cast<QARKstVidLabel*>(
        NewCell(AutoIndexColumn, this, QARString(kAutoIndexProperty + std::to_string(row))));
    cell->SetText(GetCommentInAutoIndexCell(row));
    index->cells.push_back(cell);
  }
}

void QARKstVidGenericTable::RefreshAutoIndexColumn() {
  Column* index = FindColumn(kAutoIndexProperty);
  if (!index || index->kind != AutoIndexColumn) return;
  GrowAutoIndexColumn();
  for (size_t i = 0; i < index->cells.size(); ++i)
    static_cast<QARKstVidLabel*>(index->cells[i])->SetText(GetCommentInAutoIndexCell(static_cast<int>(i) + 1));
}

QARVidWidget* QARKstVidGenericTable::AddSelectorInColumn(const QARString& property) {
  return AddCell(property, SelectorColumn);
}

QARVidWidget* QARKstVidGenericTable::AddLabelInColumn(const QARString& property) {
  Column* column = FindColumn(property);
  if (!column || column->kind != ButtonColumn) return AddCell(property, LabelColumn);
  if (column->cells.empty() || column->captions.back()) return nullptr;
  auto* caption = new QARKstVidLabel(column->cells.back(), property + QARString("Caption"));
  column->captions.back() = caption;
  return caption;
}

QARVidWidget* QARKstVidGenericTable::GetLabelOfButtonAtRow(int row, const QARString& property) const {
  const Column* column = FindColumn(property);
  if (!column || row < 1 || static_cast<size_t>(row) > column->captions.size()) return nullptr;
  return column->captions[static_cast<size_t>(row - 1)];
}

void QARKstVidGenericTable::ReleaseCell(Column& column, size_t position) {
  if (position < column.captions.size()) {
    if (column.captions[position]) column.captions[position]->Release();
    column.captions.erase(column.captions.begin() + static_cast<std::ptrdiff_t>(position));
  }
  column.cells[position]->Release();
  column.cells.erase(column.cells.begin() + static_cast<std::ptrdiff_t>(position));
}

QARVidWidget* QARKstVidGenericTable::AddMSSimpleInColumn(const QARString& property) {
  return AddCell(property, MSSimpleColumn);
}

QARVidWidget* QARKstVidGenericTable::AddParameterInColumn(const QARString& property) {
  return AddCell(property, ParameterColumn);
}

QARVidWidget* QARKstVidGenericTable::AddButtonInColumn(const QARString& property) {
  return AddCell(property, ButtonColumn);
}

void QARKstVidGenericTable::AddCommentInAutoIndexCell(const QARUnicodeString& comment) {
  comment_ = comment;
  hasComment_ = true;
  UpdateCommentInAutoIndexCell();
}

void QARKstVidGenericTable::UpdateCommentInAutoIndexCell() {
  int row = 0, column = 0;
  commentRow_ = hasComment_ && GetRowAndColumnItem(row, column) ? row : 0;
  RefreshAutoIndexColumn();
}

void QARKstVidGenericTable::ResetCommentInAutoIndexCell() {
  hasComment_ = false;
  commentRow_ = 0;
  RefreshAutoIndexColumn();
}

QARUnicodeString QARKstVidGenericTable::GetCommentInAutoIndexCell(int row) const {
  if (row < 1 || row > GetNumberOfRows()) return QARUnicodeString();
  return row == commentRow_ ? comment_ : QARUnicodeString(std::to_string(row).c_str());
}

// ---------------------------------------------------------------------------------------------
// Look-up
// ---------------------------------------------------------------------------------------------
int QARKstVidGenericTable::GetNumberOfRows() const {
  size_t rows = 0;
  for (const Column& column : columns_) rows = std::max(rows, column.cells.size());
  return static_cast<int>(rows);
}

QARVidWidget* QARKstVidGenericTable::GetItemAtRowWithProperty(int row, const QARString& property) const {
  const Column* column = FindColumn(property);
  if (!column || row < 1 || static_cast<size_t>(row) > column->cells.size()) return nullptr;
  return column->cells[static_cast<size_t>(row - 1)];
}

void QARKstVidGenericTable::SetCurrentItem(QARVidWidget* item) {
  const Column* column = nullptr;
  int row = 0;
  current_ = FindCell(item, column, row) ? item : nullptr;
}

bool QARKstVidGenericTable::FindCell(const QARVidWidget* item, const Column*& column, int& row) const {
  if (!item) return false;
  for (const Column& candidate : columns_) {
    auto it = std::find(candidate.cells.begin(), candidate.cells.end(), item);
    if (it == candidate.cells.end()) continue;
    column = &candidate;
    row = static_cast<int>(it - candidate.cells.begin()) + 1;
    return true;
  }
  return false;
}

bool QARKstVidGenericTable::GetPropertyAndRowOfItem(QARVidWidget* item, QARString& property, int& row) const {
  const Column* column = nullptr;
  if (!FindCell(item, column, row)) return false;
  property = column->property;
  return true;
}

bool QARKstVidGenericTable::GetRowAndColumnItem(int& row, int& column) const {
  const Column* found = nullptr;
  if (!FindCell(current_, found, row)) return false;
  column = static_cast<int>(found - columns_.data()) + 1;
  return true;
}

QARListPtr<QARVidWidget> QARKstVidGenericTable::GetListOfItemForProperty(const QARString& property) const {
  QARListPtr<QARVidWidget> items;
  if (const Column* column = FindColumn(property))
    for (QARVidWidget* cell : column->cells) items.Append(cell);
  return items;
}

QARRawCollint QARKstVidGenericTable::GetSelected() const {
  QARRawCollint rows;
  for (int row : selected_) rows.Append(row);
  return rows;
}

// ---------------------------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------------------------
void QARKstVidGenericTable::DeleteAllRows() {
  for (Column& column : columns_)
    while (!column.cells.empty()) ReleaseCell(column, column.cells.size() - 1);
  commentRow_ = 0;
  current_ = nullptr;
  ResetFocus();
}

void QARKstVidGenericTable::RemoveRow(int position) {
  if (position < 0 || position >= GetNumberOfRows()) return;
  const int row = position + 1;
  deletedRow_ = row;
  deletedContent_.RemoveAll();
  for (Column& column : columns_) {
    if (static_cast<size_t>(row) > column.cells.size()) continue;
    QARVidWidget* cell = column.cells[static_cast<size_t>(row - 1)];
    GatherContent(cell, deletedContent_);
    if (cell == current_) current_ = nullptr;
    ReleaseCell(column, static_cast<size_t>(row - 1));
  }
  if (commentRow_ == row) commentRow_ = 0;
  if (commentRow_ > row) --commentRow_;
  selected_.clear();
  RefreshAutoIndexColumn();
}

// The focus is the rows' highlight: the current cell stays where it is.
void QARKstVidGenericTable::ResetFocus() { selected_.clear(); }

void QARKstVidGenericTable::SetFocusOnRow(int row) { selected_ = {row}; }

void QARKstVidGenericTable::SetFocusOnMultipleRows(const QARRawCollint& rows) {
  selected_.clear();
  for (int i = 1; i <= rows.Size(); ++i) selected_.push_back(rows[i]);
  std::sort(selected_.begin(), selected_.end());
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
QARSYPEvent* QARKstVidGenericTable::EventOfKind(ColumnKind kind) {
  switch (kind) {
    case SelectorColumn:
      return QARKstVidGenericTableClickInselector();
    case LabelColumn:
      return QARKstVidGenericTableClickInVidLabel();
    case MSSimpleColumn:
      return QARKstVidGenericTableClickMSSimple();
    case ParameterColumn:
      return QARKstVidGenericTableClickInSpinner();
    case ButtonColumn:
      return QARKstVidGenericTableClickInButton();
    case AutoIndexColumn:
      return QARKstVidGenericTableClickInVidLabel();
  }
  return nullptr;
}

bool QARKstVidGenericTable::Raise(QARSYPEvent* event, const QARUnicodeString& text) {
  auto* args = new QARKstEventArgs(event, text);
  Dispatch(args);
  args->Release();
  return true;
}

bool QARKstVidGenericTable::ClickCell(int row, const QARString& property, const QARUnicodeString& text) {
  QARVidWidget* cell = GetItemAtRowWithProperty(row, property);
  if (!IsUserActionAllowed() || !cell) return false;
  current_ = cell;
  selected_ = {row};
  return Raise(EventOfKind(FindColumn(property)->kind), text);
}

bool QARKstVidGenericTable::ClickEmptyArea() {
  if (!IsUserActionAllowed()) return false;
  return Raise(QARKstVidGenericTableClickInEmptyArea(), QARUnicodeString());
}

bool QARKstVidGenericTable::UnselectCell() {
  if (!IsUserActionAllowed() || !current_) return false;
  current_ = nullptr;
  ResetFocus();
  return Raise(QARKstVidGenericTableUnselectCell(), QARUnicodeString());
}

bool QARKstVidGenericTable::SelectRows(const QARRawCollint& rows) {
  if (!IsUserActionAllowed() || !multiSelection_) return false;
  SetFocusOnMultipleRows(rows);
  return Raise(QARKstVidGenericTableMultiSelection(), QARUnicodeString());
}

bool QARKstVidGenericTable::RemoveRowByUser(int row) {
  if (!IsUserActionAllowed() || row < 1 || row > GetNumberOfRows()) return false;
  RemoveRow(row - 1);
  return Raise(QARKstVidGenericTableRemoveRow(), QARUnicodeString());
}
