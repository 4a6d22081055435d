// The classic shell and thickness panels' table of the faces that carry thicknesses of their own
// ("MultiThickList"): a number column, the faces' display names and one column per thickness, each
// column titled by the panel's text of "ColumnLst<column>". Line r-1 always shows the feature's
// r-th such face: the table is refilled from the feature, so a row is known by its face's place in
// the feature and never by the name it shows (two faces may show the same name).
#pragma once

#include <functional>
#include <vector>

#include "qar/dialog.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARDlgMultiList;
class QARZVNUIMultiList;

class OtherThicknessList {
 public:
  using TextOf = std::function<QARUnicodeString(const char* key, const char* otherwise)>;
  struct Column {
    const char* title;  // shown when the panel has no text for the column's key
    int width;
  };

  // style is the field's, listStyle its list's.
  OtherThicknessList(QARDlgFrame* parent, const TextOf& text, const std::vector<Column>& columns, int visibleLines,
                     QARDlgStyle style, QARDlgStyle listStyle = 0);

  QARZVNUIMultiList* Field() const { return field_; }
  QARDlgMultiList* List() const { return list_; }
  int Rows() const;

  // One line per face, numbered from 1, with its display name, in place of every line (and of the
  // selection); the thickness cells stay empty until rewritten.
  void Fill(const QARListValQARISpecObject_var& faces);
  // The thickness cells of row (from 1) show its parameters' values again.
  void RewriteThicknesses(int row, const std::vector<QARIQvoParm_var>& thicknesses);
  // The numbers of the lines again, the current row's followed by "*".
  void MarkCurrent(int current);

  // The selection, rows from 1, without telling the panel (it is the one choosing).
  void Select(const std::vector<int>& rows);
  void SelectOnly(int row) { Select(row >= 1 ? std::vector<int>{row} : std::vector<int>{}); }
  void ClearSelection() { Select({}); }
  std::vector<int> SelectedRows() const;

 private:
  QARZVNUIMultiList* field_;
  QARDlgMultiList* list_;
  int thicknessColumns_;
};
