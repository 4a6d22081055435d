// An unequal spacing list of a pattern direction, one spacing parameter an instance (1-based), as
// the circular and rectangular patterns keep it: the kind says how its list is read and written.
#pragma once

#include <functional>

#include "qar/knowledge.h"

struct UnequalSpacingList {
  int size = 0;
  std::function<double(int)> value;
  std::function<HRESULT(int, double)> setValue;
  std::function<QARIQvoParm_var(int)> parameter;
};

// The item's own entry (the first) stands back by the entries from the second up to the item's
// row, none at row 1, so that the item keeps its place. A replayed macro sets the spacings and the
// row one by one and corrects nothing: with journal, an entry the correction moved is journaled as
// it stands.
void CorrectFirstSpacingEntry(const UnequalSpacingList& list, int row, bool journal);
