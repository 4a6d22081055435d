// The generic table of the feature-panel library: columns of one kind each (auto index,
// selector, label, simple multi-selector, parameter frame, button) named by a property, and rows
// of cells that the panel adds column by column. Rows and columns are numbered from 1. The table
// keeps the current cell, the selected rows and what the user deleted, and dispatches its static
// events on the user's clicks.
#pragma once

#include <string>
#include <vector>

#include "qar/kst.h"
#include "qar/viewer2d.h"

class QARKstVidGenericTable : public QARVidCtl {
  QAR_DECLARE_CLASS(QARKstVidGenericTable)
 public:
  enum ColumnKind : int { AutoIndexColumn, SelectorColumn, LabelColumn, MSSimpleColumn, ParameterColumn, ButtonColumn };

  QARKstVidGenericTable();
  QARKstVidGenericTable(QARCommand* father, const QARString& name);
  ~QARKstVidGenericTable() override;

  // Moves the control under father in the command tree: its events then bubble up to father.
  void SetFatherWidget(QARVidWidget* father) {
    if (father) SetFather(father);
  }
  void SetWidgetListSize(const QARMathPoint2Df& size) { listSize_ = size; }
  const QARMathPoint2Df& GetWidgetListSize() const { return listSize_; }

  // Columns, in the order added. The auto-index column is named "Auto_Index"; the table gives it
  // a label cell (a QARKstVidLabel) in every row, which shows the row's number or the comment.
  void AddAutoIndexColumn();
  // The same with a title and a width of its own.
  void AddAutoIndexColumn(const QARUnicodeString& title, int width);
  void AddColumnForSelector(const QARUnicodeString& title, const QARString& property, int width);
  void AddColumnForLabel(const QARUnicodeString& title, const QARString& property, int width);
  void AddColumnForMSSimple(const QARUnicodeString& title, const QARString& property, int width);
  void AddColumnForParameter(const QARUnicodeString& title, const QARString& property, int width);
  void AddColumnForButton(const QARUnicodeString& title, const QARString& property, const QARUnicodeString& longHelp);
  // A button column of a width of its own (and no long help yet).
  void AddColumnForButton(const QARUnicodeString& title, const QARString& property, int width);
  int GetNumberOfColumns() const { return static_cast<int>(columns_.size()); }
  // The kind and property of a column (in the order added); an auto-index column and no property
  // for a column out of range.
  ColumnKind GetColumnKind(int column) const;
  QARString GetColumnProperty(int column) const;
  // Titles and tooltips: the tooltip of the column header of property; the long help of the
  // column added last (the panels give it right after adding the column, as a button column gets
  // it when added), or of the whole list while the table has no column.
  void InitializeMainListHeaderTollTip(const QARString& property, const QARUnicodeString& tooltip);
  void SetToolTipLongHelp(const QARUnicodeString& help);
  const QARUnicodeString& GetToolTipLongHelp() const { return longHelp_; }
  // Shows the titles given with the columns (until then the header is empty).
  void InitializeAllTitlesOfColumns() { titlesShown_ = true; }
  // The title shown for property (empty before InitializeAllTitlesOfColumns), and its tooltip.
  QARUnicodeString GetColumnTitle(const QARString& property) const;
  QARUnicodeString GetColumnToolTip(const QARString& property) const;
  QARUnicodeString GetColumnLongHelp(const QARString& property) const;
  // The width given with the column of property; 0 without such a column.
  int GetColumnWidth(const QARString& property) const;
  void SetAllowMultiSelection(int allow) { multiSelection_ = allow != 0; }
  int GetAllowMultiSelection() const { return multiSelection_ ? 1 : 0; }

  // Cells: each adds a cell of the column's kind in the next row of the column of property and
  // answers it; null when the table has no such column or it is of another kind. A simple
  // multi-selector cell does not put its objects in the highlighted set.
  QARVidWidget* AddSelectorInColumn(const QARString& property);
  // In a label column, a label cell. In a button column, the caption of the button of its last
  // row (a QARKstVidLabel in that button, going with it; the cell stays the button and a click on
  // it is the button's): null when the column has no button yet or its last one has its caption.
  QARVidWidget* AddLabelInColumn(const QARString& property);
  QARVidWidget* AddMSSimpleInColumn(const QARString& property);
  QARVidWidget* AddParameterInColumn(const QARString& property);
  QARVidWidget* AddButtonInColumn(const QARString& property);
  // The comment of the auto-index column ("*" in the panels): it stands in the auto-index cell of
  // the current cell's row. Add gives it and places it; Update moves it to the row of the current
  // cell as it is now (nowhere without one); Reset takes it away.
  void AddCommentInAutoIndexCell(const QARUnicodeString& comment);
  void UpdateCommentInAutoIndexCell();
  void ResetCommentInAutoIndexCell();
  // What the auto-index cell of row shows: the comment when it stands there, else the row's
  // number; empty for no such row.
  QARUnicodeString GetCommentInAutoIndexCell(int row) const;

  // Look-up.
  int GetNumberOfRows() const;
  QARVidWidget* GetItemAtRowWithProperty(int row, const QARString& property) const;
  // The caption given to the button of row in the column of property; null without one.
  QARVidWidget* GetLabelOfButtonAtRow(int row, const QARString& property) const;
  QARVidWidget* GetCurrentItem() const { return current_; }
  void SetCurrentItem(QARVidWidget* item);
  // The property and row of a cell of the table; false for another object.
  bool GetPropertyAndRowOfItem(QARVidWidget* item, QARString& property, int& row) const;
  // The row and column of the current cell; false without one.
  bool GetRowAndColumnItem(int& row, int& column) const;
  QARListPtr<QARVidWidget> GetListOfItemForProperty(const QARString& property) const;
  // The selected rows, in increasing order.
  QARRawCollint GetSelected() const;
  void UnselectAll() { selected_.clear(); }
  void DeleteAllRows();
  // Removes the row at position, counted from 0 (row r is at position r - 1, as the panels hand
  // it); its objects become the deleted content. A position out of range removes nothing.
  void RemoveRow(int position);
  // The focus: the rows shown selected. Taking it off leaves the current cell as it is.
  void ResetFocus();
  void SetFocusOnRow(int row);
  void SetFocusOnMultipleRows(const QARRawCollint& rows);
  // The row removed last (0 when none was) and the objects its selector and multi-selector cells
  // held.
  int GetDeletedRow() const { return deletedRow_; }
  const QARListValQARBaseUnknown_var& GetListOfDeletedItemContent() const { return deletedContent_; }

  // Static events.
  static QARSYPEvent* QARKstVidGenericTableClickInselector();
  static QARSYPEvent* QARKstVidGenericTableClickInSpinner();
  static QARSYPEvent* QARKstVidGenericTableClickInVidLabel();
  static QARSYPEvent* QARKstVidGenericTableClickInButton();
  static QARSYPEvent* QARKstVidGenericTableClickMSSimple();
  static QARSYPEvent* QARKstVidGenericTableClickInEmptyArea();
  static QARSYPEvent* QARKstVidGenericTableUnselectCell();
  static QARSYPEvent* QARKstVidGenericTableMultiSelection();
  static QARSYPEvent* QARKstVidGenericTableRemoveRow();

  // The user's actions; a disabled table takes none (false). A click on a cell makes it the
  // current cell and its row the selection, then raises the event of the cell's kind (an
  // auto-index cell is a label) with the click text ("RightClick" for the context button); false
  // when there is no such cell.
  bool ClickCell(int row, const QARString& property, const QARUnicodeString& text = QARUnicodeString());
  bool ClickEmptyArea();
  // The user unselects the current cell.
  bool UnselectCell();
  // The user selects several rows (refused when multi-selection is not allowed).
  bool SelectRows(const QARRawCollint& rows);
  // The user deletes a row.
  bool RemoveRowByUser(int row);

 private:
  struct Column {
    ColumnKind kind;
    std::string property;
    QARUnicodeString title;
    QARUnicodeString tooltip;
    QARUnicodeString longHelp;
    int width;
    std::vector<QARVidWidget*> cells;     // one reference each; row r at position r - 1
    std::vector<QARVidWidget*> captions;  // a button column's, beside cells (null: none); one reference each
  };
  // Releases the cell of column at position (from 0), with its caption.
  static void ReleaseCell(Column& column, size_t position);
  void AddColumn(ColumnKind kind, const QARUnicodeString& title, const QARString& property, int width);
  Column* FindColumn(const QARString& property);
  const Column* FindColumn(const QARString& property) const;
  QARVidWidget* AddCell(const QARString& property, ColumnKind kind);
  bool FindCell(const QARVidWidget* item, const Column*& column, int& row) const;
  // Gives the auto-index column a cell in each row, and each cell the text it shows.
  void RefreshAutoIndexColumn();
  // Gives the auto-index column a cell in each new row with its text; the others keep theirs, so
  // that filling a table row by row costs each row once.
  void GrowAutoIndexColumn();
  bool Raise(QARSYPEvent* event, const QARUnicodeString& text);
  static QARSYPEvent* EventOfKind(ColumnKind kind);

  QARMathPoint2Df listSize_;
  std::vector<Column> columns_;
  QARUnicodeString comment_;
  bool hasComment_ = false;
  int commentRow_ = 0;  // 0: the comment stands in no row
  QARUnicodeString longHelp_;
  bool titlesShown_ = false;
  bool multiSelection_ = false;
  QARVidWidget* current_ = nullptr;  // a cell of the table, or null
  std::vector<int> selected_;        // rows
  int deletedRow_ = 0;
  QARListValQARBaseUnknown_var deletedContent_;
};
