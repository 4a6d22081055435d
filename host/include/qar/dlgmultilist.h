// The classic toolkit's multi-column list: titled columns whose items are set column by column,
// line by line, a size in visible lines and columns, and a set of selected lines that the user
// changes by clicking (each click sends the list's select notification).
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "qar/dialog.h"

class QARDlgMultiList : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgMultiList)
 public:
  QARDlgMultiList(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
  static const char* GetListSelectNotification() { return "QARDlgListSelectNotification"; }
  static const char* GetListActivateNotification() { return "QARDlgListActivateNotification"; }

  // The number of columns and their titles (count titles).
  void SetColumnTitles(int count, const QARUnicodeString* titles);
  int GetColumnCount() const { return static_cast<int>(titles_.size()); }
  QARUnicodeString GetColumnTitle(int column) const;
  // Sizes, kept as given.
  void SetVisibleLineCount(int lines) { visibleLines_ = lines; }
  int GetVisibleLineCount() const { return visibleLines_; }
  void SetVisibleColumnCount(int columns) { visibleColumns_ = columns; }
  int GetVisibleColumnCount() const { return visibleColumns_; }
  void SetVisibleTextWidth(int width) { textWidth_ = width; }
  int GetVisibleTextWidth() const { return textWidth_; }
  void SetColumnTextWidth(int column, int width);
  int GetColumnTextWidth(int column) const;
  // Whether the user may type in the cells of a column (none may at first); a column that is not
  // declared is never editable.
  void SetColumnEditable(int column, int editable = 1);
  bool IsColumnEditable(int column) const;
  // How the user's click on a column's title orders the lines (0, the default: it does not).
  void SetColumnSortOrder(int column, int order);
  int GetColumnSortOrder(int column) const;

  // Sets the item of column on line (0-based); line -1 with mode QARDlgLines::kAdd appends a new
  // line; a line past the end is added. Items of a column that is not declared are ignored.
  void SetColumnItem(int column, const QARUnicodeString& text, int line = -1, int mode = QARDlgLines::kAdd);
  QARUnicodeString GetColumnItem(int column, int line) const;
  int GetLineCount() const { return lineCount_; }
  // Empties the lines and the selection.
  void ClearLine();
  // The object a cell stands for (held), which the user's list shows by its text: set on a line that
  // exists, null out of range or when none was given.
  void SetColumnObject(int column, int line, QARBaseUnknown* object);
  QARBaseUnknown* GetColumnObject(int column, int line) const;
  // Takes line (0-based) out, with its texts and objects; the lines after it move up and the
  // selection loses it. Nothing out of range.
  void RemoveLine(int line);

  // Selects the lines given (out-of-range ones are left out) in place of the selection.
  void SetSelect(const int* lines, int count, int notify = 1);
  int GetSelectCount() const { return static_cast<int>(selected_.size()); }
  // Copies up to size selected lines, in increasing order; answers how many.
  int GetSelect(int* lines, int size) const;
  // The user clicks a line on its first cell (it becomes the only one selected), or extends the
  // selection with it; either sends the select notification.
  bool SelectLine(int line);
  bool AddLineToSelection(int line);
  // The user clicks the cell of column on line: the line becomes the only one selected, as a click
  // on it does, and the column is the one clicked until the next click.
  bool SelectCell(int line, int column);
  // The column of the last click on a cell (0-based), -1 when the last click named none.
  int GetSelectedColumn() const { return selectedColumn_; }
  // The user double-clicks the list: on a line (selected first, as a click does) or on no line
  // (line -1, the selection kept), then the activate notification is sent.
  bool ActivateLine(int line);

 private:
  std::vector<QARUnicodeString> titles_;
  std::vector<int> columnWidths_;
  std::vector<bool> editableColumns_;
  std::vector<int> sortOrders_;
  std::vector<QARDlgLines> columns_;
  std::map<std::pair<int, int>, QARBaseUnknown_var> objects_;  // (column, line)
  int lineCount_ = 0;
  std::vector<int> selected_;  // increasing
  int selectedColumn_ = -1;
  int visibleLines_ = 0;
  int visibleColumns_ = 0;
  int textWidth_ = 0;
};
