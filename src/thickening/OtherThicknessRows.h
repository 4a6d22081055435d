// The rows of a table of faces that carry thicknesses of their own, as the shell and thickness
// widgets lay it out (a generic table, or a multi-selector's own multi-table): one face cell per
// row in the face column, thickness cells beside it, and an empty last row waiting for the next
// face. Rows are numbered from 1, as the table numbers them.
#pragma once

#include <initializer_list>

#include "qar/features/spec.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"

class OtherThicknessRows {
 public:
  // table may be null: every operation then does nothing and finds nothing.
  OtherThicknessRows(QARKstVidGenericTable* table, const QARUnicodeString& flagLabel)
      : table_(table), flagLabel_(flagLabel) {}

  static constexpr const char* kFaceColumn = "Other_Face";

  // A column of thickness editors: its title and the name its cells are found by.
  struct ThicknessColumn {
    QARUnicodeString title;
    const char* name;
  };
  // The table's columns: the automatic index, the faces (titled as their flag) and one column per
  // thickness a face carries.
  void AddColumns(const QARUnicodeString& indexTitle, int indexWidth,
                  std::initializer_list<ThicknessColumn> thicknesses) const;

  int Rows() const { return table_ ? table_->GetNumberOfRows() : 0; }
  // A new face cell at the end of the face column, with no menu, no button and the flag
  // indicator; null without one.
  QARKstVidSelector* AddFaceCell() const;
  // The face cell of a new empty last row: no face, its indicator shown; null without one.
  QARKstVidSelector* AddEmptyFaceCell() const;
  // A new face cell that shows face, its indicator shown or not.
  void AddFaceCellOf(const QARISpecObject_var& face, bool indicator) const;
  // A filled row for each of the count faces a feature holds, the last one's indicator shown:
  // read(row, face, first, second) gives the face of a row with its two thicknesses, and
  // addCells(first, second, row) adds the cells of those thicknesses.
  template <class Read, class AddCells>
  void AddFilledRows(int count, const Read& read, const AddCells& addCells) const {
    for (int row = 1; row <= count; ++row) {
      QARISpecObject_var face;
      QARIQvoParm_var first;
      QARIQvoParm_var second;
      read(row, face, first, second);
      AddFaceCellOf(face, row == count);
      addCells(first.get(), second.get(), row);
    }
  }
  // A new thickness cell at the end of column: owner's editor of parameter, named by prefix and
  // row; null without one.
  QARVidCtl* AddThicknessCell(QARVidWidget* owner, const char* column, QARIQvoParm* parameter, const char* prefix,
                              int row) const;
  QARKstVidSelector* FaceCellAt(int row) const;
  QARVidCtl* CellAt(int row, const char* column) const;
  // The row whose face cell shows face (1 on), 0 when none does.
  int RowOfFace(const QARISpecObject_var& face) const;
  // The row of the table's current item, -1 without one.
  int CurrentRow() const;
  // The current item when it is a face cell, with its row.
  QARKstVidSelector* CurrentFaceCell(int& row) const;
  bool IsLastRowEmpty() const;
  bool IsLastEmptyRowCurrent() const { return IsLastRowEmpty() && CurrentRow() == Rows(); }
  // Only the face cell of row shows its indicator (none for row 0).
  void ShowOnlyIndicatorOf(int row) const;
  // Puts face in the face cell of row, its indicator shown or not.
  void ShowFace(int row, const QARISpecObject_var& face, bool indicator) const;
  // The filled row whose face cell is the current item, where the next face takes the place of
  // displaced, its face; 0 (displaced null) when the next face goes into the empty last row.
  int RowToReplace(QARISpecObject_var& displaced) const;
  // The value shown by the cell of column in the row the next face goes into: the current item's,
  // else the empty last row's; 0 without either.
  double ValueForNextFace(const char* column) const;

 private:
  QARKstVidGenericTable* table_;
  QARUnicodeString flagLabel_;
};
