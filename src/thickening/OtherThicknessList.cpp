/*
 * Shows a feature's faces in a multi-list, translating between rows counted from 1 and list lines
 * counted from 0. Fill comes first, since it clears the lines and writes the new ones;
 * RewriteThicknesses, MarkCurrent and Select then work on those lines. After a new Fill the
 * thicknesses, the mark and the selection have to be set again.
 */
#include "thickening/OtherThicknessList.h"

#include <string>

#include "qar/dlgmultilist.h"
#include "qar/features/shape.h"
#include "qar/zvnselector.h"

namespace {

constexpr int kNumberSortOrder = 1;
constexpr int kFirstThicknessColumn = 2;

QARUnicodeString Number(int row) { return QARUnicodeString(std::to_string(row).c_str()); }

QARUnicodeString ShownValue(const QARIQvoParm_var& parameter) {
  return parameter ? parameter->Show() : QARUnicodeString();
}

}  // namespace

// list_ is read from field_, so field_ has to stay declared before it. The first two columns hold
// the number and the face name, so four columns leave thicknessColumns_ at 2.
OtherThicknessList::OtherThicknessList(QARDlgFrame* parent, const TextOf& text, const std::vector<Column>& columns,
                                       int visibleLines, QARDlgStyle style, QARDlgStyle listStyle)
    : field_(new QARZVNUIMultiList(parent, "MultiThickList", style, listStyle)),
      list_(field_->GetMultiList()),
      thicknessColumns_(static_cast<int>(columns.size()) - kFirstThicknessColumn) {
  std::vector<QARUnicodeString> titles;
  titles.reserve(columns.size());
  for (size_t column = 0; column < columns.size(); ++column)
    titles.push_back(text(("ColumnLst" + std::to_string(column)).c_str(), columns[column].title));
  list_->SetColumnTitles(static_cast<int>(titles.size()), titles.data());
  for (size_t column = 0; column < columns.size(); ++column)
    list_->SetColumnTextWidth(static_cast<int>(column), columns[column].width);
  list_->SetColumnSortOrder(0, kNumberSortOrder);
  list_->SetVisibleColumnCount(static_cast<int>(columns.size()));
  list_->SetVisibleLineCount(visibleLines);
}

int OtherThicknessList::Rows() const { return list_->GetLineCount(); }

void OtherThicknessList::Fill(const QARListValQARISpecObject_var& faces) {
  list_->ClearLine();
  for (int row = 1; row <= faces.Size(); ++row) {
    list_->SetColumnItem(0, Number(row), row - 1, 0);
    list_->SetColumnItem(1, QARGmoUtilitiesServices::GetSpecDisplayName(faces[row]), row - 1, 0);
  }
}

void OtherThicknessList::RewriteThicknesses(int row, const std::vector<QARIQvoParm_var>& thicknesses) {
  // Rows outside the filled lines are ignored. Cells are written up to the shorter of columns and
  // values, so a single value in a table of two thicknesses changes column 2 and leaves column 3
  // alone.
  if (row < 1 || row > Rows()) return;
  for (int column = 0; column < thicknessColumns_ && column < static_cast<int>(thicknesses.size()); ++column)
    list_->SetColumnItem(kFirstThicknessColumn + column, ShownValue(thicknesses[static_cast<size_t>(column)]), row - 1,
                         0);
}

void OtherThicknessList::MarkCurrent(int current) {
  // Every number is rewritten, which also removes the earlier mark: with three rows and current 2
  // they read 1, 2* and 3, and with current 0 none is marked.
  for (int row = 1; row <= Rows(); ++row) {
    QARUnicodeString number = Number(row);
    if (row == current) number = QARUnicodeString((std::to_string(row) + "*").c_str());
    list_->SetColumnItem(0, number, row - 1, 0);
  }
}

void OtherThicknessList::Select(const std::vector<int>& rows) {
  std::vector<int> lines(rows);
  for (int& line : lines) --line;
  list_->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
}

std::vector<int> OtherThicknessList::SelectedRows() const {
  std::vector<int> lines(static_cast<size_t>(list_->GetSelectCount()));
  lines.resize(static_cast<size_t>(list_->GetSelect(lines.data(), static_cast<int>(lines.size()))));
  for (int& line : lines) ++line;
  return lines;
}
