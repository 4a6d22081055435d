// The multi-column list of the classic toolkit.
#include <algorithm>

#include "qar/dlgmultilist.h"

// Stores the table by column, with the titles setting how many columns there are and one line
// count shared by them all. Objects attached to cells are kept in a map by column and line, and
// the selection is a sorted list of line numbers without duplicates. Removing a line therefore has
// to renumber texts, objects and selection together. The user's actions check permission and
// range, then go through SetSelect, which notifies.
QAR_IMPLEMENT_CLASS(QARDlgMultiList, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

void QARDlgMultiList::SetColumnTitles(int count, const QARUnicodeString* titles) {
  titles_.assign(titles, titles + std::max(count, 0));
  // The per-column lists must stay as long as the titles, because the accessors check only the
  // column count. Columns that remain keep their contents; added ones start empty.
  columns_.resize(titles_.size());
  columnWidths_.resize(titles_.size(), 0);
  editableColumns_.resize(titles_.size(), false);
  sortOrders_.resize(titles_.size(), 0);
}

QARUnicodeString QARDlgMultiList::GetColumnTitle(int column) const {
  return column >= 0 && column < GetColumnCount() ? titles_[static_cast<size_t>(column)] : QARUnicodeString();
}

void QARDlgMultiList::SetColumnTextWidth(int column, int width) {
  if (column >= 0 && column < GetColumnCount()) columnWidths_[static_cast<size_t>(column)] = width;
}

int QARDlgMultiList::GetColumnTextWidth(int column) const {
  return column >= 0 && column < GetColumnCount() ? columnWidths_[static_cast<size_t>(column)] : 0;
}

void QARDlgMultiList::SetColumnEditable(int column, int editable) {
  if (column >= 0 && column < GetColumnCount()) editableColumns_[static_cast<size_t>(column)] = editable != 0;
}

bool QARDlgMultiList::IsColumnEditable(int column) const {
  return column >= 0 && column < GetColumnCount() && editableColumns_[static_cast<size_t>(column)];
}

void QARDlgMultiList::SetColumnSortOrder(int column, int order) {
  if (column >= 0 && column < GetColumnCount()) sortOrders_[static_cast<size_t>(column)] = order;
}

int QARDlgMultiList::GetColumnSortOrder(int column) const {
  return column >= 0 && column < GetColumnCount() ? sortOrders_[static_cast<size_t>(column)] : 0;
}

void QARDlgMultiList::SetColumnItem(int column, const QARUnicodeString& text, int line, int mode) {
  if (column < 0 || column >= GetColumnCount()) return;
  if (line < 0) line = (mode & QARDlgLines::kAdd) ? lineCount_ : 0;
  lineCount_ = std::max(lineCount_, line + 1);
  for (QARDlgLines& lines : columns_)
    while (lines.GetLineCount() < lineCount_) lines.InsertLine(QARUnicodeString(), lines.GetLineCount());
  columns_[static_cast<size_t>(column)].SetLine(&text, 1, line, 0);
}

QARUnicodeString QARDlgMultiList::GetColumnItem(int column, int line) const {
  if (column < 0 || column >= GetColumnCount()) return QARUnicodeString();
  return columns_[static_cast<size_t>(column)].GetLine(line);
}

// Titles, widths, sort orders and editable flags survive; only what belongs to lines goes.
void QARDlgMultiList::ClearLine() {
  for (QARDlgLines& lines : columns_) lines.Clear();
  lineCount_ = 0;
  selected_.clear();
  objects_.clear();
}

void QARDlgMultiList::SetColumnObject(int column, int line, QARBaseUnknown* object) {
  // The line must exist already, so a cell's text is set before its object.
  if (column < 0 || column >= GetColumnCount() || line < 0 || line >= lineCount_) return;
  objects_[{column, line}] = QARBaseUnknown_var(object);
}

QARBaseUnknown* QARDlgMultiList::GetColumnObject(int column, int line) const {
  const auto found = objects_.find({column, line});
  return found == objects_.end() ? nullptr : found->second.get();
}

void QARDlgMultiList::RemoveLine(int line) {
  if (line < 0 || line >= lineCount_) return;
  std::vector<QARDlgLines> kept(columns_.size());
  for (size_t column = 0; column < columns_.size(); ++column)
    for (int i = 0; i < lineCount_; ++i)
      if (i != line) kept[column].InsertLine(columns_[column].GetLine(i), kept[column].GetLineCount());
  columns_ = std::move(kept);
  std::map<std::pair<int, int>, QARBaseUnknown_var> moved;
  for (const auto& [cell, object] : objects_)
    if (cell.second != line) moved[{cell.first, cell.second > line ? cell.second - 1 : cell.second}] = object;
  objects_ = std::move(moved);
  std::vector<int> selected;
  for (int i : selected_)
    if (i != line) selected.push_back(i > line ? i - 1 : i);
  selected_ = std::move(selected);
  // Comes last, since the copying loop above still needs the old count.
  --lineCount_;
}

// With five lines, {3, 1, 3, 9} becomes {1, 3}. Unlike the setter of the selector list, it
// notifies even if the selection stays the same. The input must not point into the stored
// selection, which is cleared first.
void QARDlgMultiList::SetSelect(const int* lines, int count, int notify) {
  selected_.clear();
  for (int i = 0; i < count; ++i)
    if (lines[i] >= 0 && lines[i] < lineCount_) selected_.push_back(lines[i]);
  std::sort(selected_.begin(), selected_.end());
  selected_.erase(std::unique(selected_.begin(), selected_.end()), selected_.end());
  if (notify == 1) Notify(new QARDlgListSelectNotification);
}

int QARDlgMultiList::GetSelect(int* lines, int size) const {
  // A negative size copies nothing and returns 0.
  const int n = std::max(std::min(size, GetSelectCount()), 0);
  std::copy_n(selected_.begin(), n, lines);
  return n;
}

bool QARDlgMultiList::SelectLine(int line) { return SelectCell(line, 0); }

bool QARDlgMultiList::SelectCell(int line, int column) {
  if (!IsUserActionAllowed() || line < 0 || line >= lineCount_) return false;
  // Set before the notification, so that its receiver finds the clicked column; a column out of
  // range still selects the line.
  selectedColumn_ = column >= 0 && column < GetColumnCount() ? column : -1;
  SetSelect(&line, 1, 1);
  return true;
}

bool QARDlgMultiList::ActivateLine(int line) {
  // Line -1 is accepted: it activates without touching the selection. Other lines send the
  // selection first, then the activation.
  if (!IsUserActionAllowed() || line < -1 || line >= lineCount_) return false;
  if (line >= 0) SetSelect(&line, 1, 1);
  Notify(new QARDlgListActivateNotification);
  return true;
}

bool QARDlgMultiList::AddLineToSelection(int line) {
  if (!IsUserActionAllowed() || line < 0 || line >= lineCount_) return false;
  // A copy is needed because SetSelect clears the stored list before reading its input.
  std::vector<int> lines = selected_;
  lines.push_back(line);
  SetSelect(lines.data(), static_cast<int>(lines.size()), 1);
  return true;
}
