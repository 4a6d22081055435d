// What the pattern panels read of a pattern's objects.
#include "pattern/panels/PatternItemState.h"

#include "qar/features/pattern.h"
#include "qar/features/shape.h"

PatternItemState PatternItemState::Of(const QARISpecObject_var& pattern) {
  PatternItemState state;
  const QARIPrtPattern_var patterned(pattern);
  if (!patterned) return state;
  state.isPattern = true;
  // The kind of what a pattern copies follows its context: the part and functional contexts
  // pattern solids (the current solid among them), the others geometry.
  state.context = patterned->GetContextCode();
  state.itemKind = state.context;
  state.listPattern = patterned->GetListFlag();
  state.item = patterned->GetItemToCopy();
  // A pattern without an item to copy copies the current solid.
  state.currentSolidRead = S_OK;
  state.currentSolid = !state.item;
  return state;
}

bool PatternItemState::ListsFeature(const QARISpecObject_var& item) {
  const QARIShapeFeatureProperties_var properties(item);
  return !properties || properties->IsAContextualFeature() == 0;
}
