// Layouts of the widget toolkit: the constraints that place a widget in a grid (row, column,
// spans and four attachment flags) and the layout widgets that keep, per child, the constraints
// given to it. Nothing is measured: a layout records where its children go.
#pragma once

#include <utility>
#include <vector>

#include "qar/widgets.h"

// A place in a grid: four integers (row, column, row span, column span) and four flags, kept as
// given. A reference-counted value so that a style can read and write it as a property.
class QARVidLayGridConstraints : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARVidLayGridConstraints)
 public:
  QARVidLayGridConstraints() = default;
  QARVidLayGridConstraints(int row, int column, int rowSpan, int columnSpan, unsigned char flag1, unsigned char flag2,
                           unsigned char flag3, unsigned char flag4)
      : row_(row), column_(column), rowSpan_(rowSpan), columnSpan_(columnSpan), flags_{flag1, flag2, flag3, flag4} {}
  QARVidLayGridConstraints(const QARVidLayGridConstraints& other) = default;
  QARVidLayGridConstraints& operator=(const QARVidLayGridConstraints& other) = default;

  int GetRow() const { return row_; }
  int GetColumn() const { return column_; }
  int GetRowSpan() const { return rowSpan_; }
  int GetColumnSpan() const { return columnSpan_; }
  // Flag 1 to 4.
  unsigned char GetFlag(int which) const { return flags_[which - 1]; }

  friend bool operator==(const QARVidLayGridConstraints& a, const QARVidLayGridConstraints& b);
  friend bool operator!=(const QARVidLayGridConstraints& a, const QARVidLayGridConstraints& b) { return !(a == b); }

 private:
  int row_ = 0;
  int column_ = 0;
  int rowSpan_ = 1;
  int columnSpan_ = 1;
  unsigned char flags_[4] = {0, 0, 0, 0};
};

// A layout widget: keeps the constraints given to each of its children, a later call replacing
// the earlier one.
class QARVidLayCollection : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidLayCollection)
 public:
  QARVidLayCollection() = default;
  QARVidLayCollection(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}

  // A null child is ignored.
  void SetIndexedConstraints(QARVidWidget* child, const QARVidLayGridConstraints& constraints);
  // The constraints of child, null when it was given none.
  const QARVidLayGridConstraints* GetIndexedConstraints(const QARVidWidget* child) const;

 private:
  std::vector<std::pair<const QARVidWidget*, QARVidLayGridConstraints>> placed_;  // identity only
};

// A grid layout.
class QARVidLayGrid : public QARVidLayCollection {
  QAR_DECLARE_CLASS(QARVidLayGrid)
 public:
  QARVidLayGrid() = default;
  QARVidLayGrid(QARCommand* father, const QARString& name) : QARVidLayCollection(father, name) {}
};
