/*
 * Reads and edits the face table through its own cells; no copy of the faces or rows is kept, so
 * an answer reflects the table at that moment. Cells are found by row and column name and cast to
 * the expected widget, a wrong kind counting as none. For a newly picked face, RowToReplace tells
 * whether it displaces the current face or goes into the empty last row, and ValueForNextFace
 * reads a thickness from the current or the empty last row.
 */
#include "thickening/OtherThicknessRows.h"

#include <string>

#include "qar/kst.h"

namespace {

constexpr int kFaceWidth = 90;
constexpr int kThicknessWidth = 70;

}  // namespace

void OtherThicknessRows::AddColumns(const QARUnicodeString& indexTitle, int indexWidth,
                                    std::initializer_list<ThicknessColumn> thicknesses) const {
  if (!table_) return;
  table_->AddAutoIndexColumn(indexTitle, indexWidth);
  table_->AddColumnForSelector(flagLabel_, kFaceColumn, kFaceWidth);
  for (const ThicknessColumn& column : thicknesses)
    table_->AddColumnForParameter(column.title, column.name, kThicknessWidth);
}

QARKstVidSelector* OtherThicknessRows::AddFaceCell() const {
  // AddEmptyFaceCell and AddFaceCellOf both start from this cell, so a setting changed here
  // reaches empty and filled rows alike.
  auto* cell = table_ ? dynamic_cast<QARKstVidSelector*>(table_->AddSelectorInColumn(kFaceColumn)) : nullptr;
  if (!cell) return nullptr;
  cell->ResetContextualMenu();
  cell->SetButtonVisibility(0);
  cell->SetIndicatorStyle(QARKstFeatureIndicatorFlag);
  cell->SetFlagLabel(flagLabel_);
  return cell;
}

QARKstVidSelector* OtherThicknessRows::AddEmptyFaceCell() const {
  QARKstVidSelector* cell = AddFaceCell();
  if (cell) cell->SetIndicatorVisibility(1);
  return cell;
}

void OtherThicknessRows::AddFaceCellOf(const QARISpecObject_var& face, bool indicator) const {
  if (QARKstVidSelector* cell = AddFaceCell()) {
    cell->AddElement(face.get());
    cell->SetIndicatorVisibility(indicator ? 1 : 0);
  }
}

QARVidCtl* OtherThicknessRows::AddThicknessCell(QARVidWidget* owner, const char* column, QARIQvoParm* parameter,
                                                const char* prefix, int row) const {
  auto* cell = table_ ? dynamic_cast<QARVidCtl*>(table_->AddParameterInColumn(column)) : nullptr;
  // The editor's name joins prefix and row: prefix "Thick" and row 2 give "Thick2".
  InitializeVidFrameParameter(owner, parameter, cell, (prefix + std::to_string(row)).c_str(), QARQvo::QARQvoNoLabel);
  return cell;
}

QARKstVidSelector* OtherThicknessRows::FaceCellAt(int row) const {
  return table_ ? dynamic_cast<QARKstVidSelector*>(table_->GetItemAtRowWithProperty(row, kFaceColumn)) : nullptr;
}

QARVidCtl* OtherThicknessRows::CellAt(int row, const char* column) const {
  return table_ ? dynamic_cast<QARVidCtl*>(table_->GetItemAtRowWithProperty(row, column)) : nullptr;
}

int OtherThicknessRows::RowOfFace(const QARISpecObject_var& face) const {
  if (!table_ || !face) return 0;
  const QARListPtr<QARVidWidget> cells = table_->GetListOfItemForProperty(kFaceColumn);
  // Faces are compared by pointer and the first match wins, so a face shown in rows 2 and 4 gives
  // 2.
  for (int row = 1; row <= cells.Size(); ++row)
    if (auto* cell = dynamic_cast<QARKstVidSelector*>(cells[row]); cell && cell->GetFeatureInSelector() == face.get())
      return row;
  return 0;
}

// Any cell of the table can be the current item here, not just a face cell.
int OtherThicknessRows::CurrentRow() const {
  QARString property;
  int row = -1;
  QARVidWidget* current = table_ ? table_->GetCurrentItem() : nullptr;
  if (!current || !table_->GetPropertyAndRowOfItem(current, property, row)) return -1;
  return row;
}

QARKstVidSelector* OtherThicknessRows::CurrentFaceCell(int& row) const {
  auto* cell = table_ ? dynamic_cast<QARKstVidSelector*>(table_->GetCurrentItem()) : nullptr;
  // An item that is not a selector gives null and row -1, even where CurrentRow would find its
  // row.
  row = cell ? CurrentRow() : -1;
  return row >= 1 ? cell : nullptr;
}

bool OtherThicknessRows::IsLastRowEmpty() const {
  const QARKstVidSelector* cell = FaceCellAt(Rows());
  // A missing face cell counts as not empty, so a null table gives false.
  return cell && !cell->GetFeatureInSelector();
}

void OtherThicknessRows::ShowOnlyIndicatorOf(int row) const {
  if (!table_) return;
  const QARListPtr<QARVidWidget> cells = table_->GetListOfItemForProperty(kFaceColumn);
  for (int i = 1; i <= cells.Size(); ++i)
    if (auto* cell = dynamic_cast<QARKstVidSelector*>(cells[i])) cell->SetIndicatorVisibility(i == row ? 1 : 0);
}

void OtherThicknessRows::ShowFace(int row, const QARISpecObject_var& face, bool indicator) const {
  if (QARKstVidSelector* cell = FaceCellAt(row)) {
    cell->AddElement(face.get());
    cell->SetIndicatorVisibility(indicator ? 1 : 0);
  }
}

double OtherThicknessRows::ValueForNextFace(const char* column) const {
  int row = CurrentRow();
  // The current row wins over the empty last one: with row 2 current and row 4 empty, the value
  // comes from row 2. With no current row and a filled last row, the result is 0.
  if (row < 1 && IsLastRowEmpty()) row = Rows();
  return row >= 1 ? GetNumericalValueInVidFrameParameter(CellAt(row, column)) : 0;
}

int OtherThicknessRows::RowToReplace(QARISpecObject_var& displaced) const {
  int row = -1;
  const QARKstVidSelector* cell = CurrentFaceCell(row);
  // With three rows and the third empty, a current face cell in row 1 gives 1 and its face as
  // displaced, while one in row 3 gives 0, since there is no face to displace.
  if (!cell || (IsLastRowEmpty() && row == Rows())) {
    displaced = nullptr;
    return 0;
  }
  displaced = QARISpecObject_var(cell->GetFeatureInSelector());
  return row;
}
