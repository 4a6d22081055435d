#include "pattern/base/UnequalSpacingList.h"

#include "qar/paramframe.h"

void CorrectFirstSpacingEntry(const UnequalSpacingList& list, int row, bool journal) {
  // A row typed far past the list adds nothing beyond its last entry: the sum stops there.
  double sum = 0.0;
  for (int k = 2; k <= row && k <= list.size; ++k) sum += list.value(k);
  const double first = row <= 1 ? 0.0 : -sum;
  const double was = list.size >= 1 ? list.value(1) : 0.0;
  if (FAILED(list.setValue(1, first)) || !journal || first == was) return;
  if (QARIQvoParm_var entry = list.parameter(1)) QARQvoParamFrame::SaveInMacro(entry.get());
}
