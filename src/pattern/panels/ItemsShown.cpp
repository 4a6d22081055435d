/*
 * Builds a fresh list of a pattern's displayable items, skipping nulls and repeats; an object that
 * is not a pattern gives an empty list.
 */
#include "pattern/panels/ItemsShown.h"

#include "qar/features/pattern.h"
#include "qar/sketch.h"

std::vector<QARISpecObject_var> ItemsShown(const QARISpecObject_var& pattern) {
  std::vector<QARISpecObject_var> shown;
  const QARIPrtPattern_var patterned(pattern);
  if (!patterned) return shown;
  QARListValQARISpecObject_var items = patterned->GetItems();
  items.RemoveDuplicates();
  const bool sketchesShown = patterned->GetContextCode() == 1;
  // The source list counts from 1.
  for (int k = 1; k <= items.Size(); ++k)
    if (items[k] && (!QARISketch_var(items[k]) || sketchesShown)) shown.push_back(items[k]);
  return shown;
}
