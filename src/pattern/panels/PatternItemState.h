// PatternItemState: what the pattern panels of both generations read of a pattern to show its
// objects: whether it is a pattern, its item kind and context, whether it copies a list of items
// or the current solid, and the item it copies.
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

struct PatternItemState {
  // What pattern answers; a feature that is no pattern answers nothing (isPattern false, the
  // current-solid read failed).
  static PatternItemState Of(const QARISpecObject_var& pattern);

  // Whether an item of a pattern whose kind may be the current solid is listed for what its
  // shape-feature properties say: a feature that works on the shape before it (contextual) is
  // part of the current solid, any other is an object of its own. An item without those
  // properties is listed.
  static bool ListsFeature(const QARISpecObject_var& item);

  // The kinds of pattern whose object may be the current solid (the others pattern features).
  bool KindMayBeCurrentSolid() const { return itemKind == 0 || itemKind == 5; }
  // The pattern copies the current solid as a whole, read with success.
  bool OnCurrentSolid() const { return SUCCEEDED(currentSolidRead) && currentSolid; }

  bool isPattern = false;
  int itemKind = 0;
  int context = 0;
  bool listPattern = false;
  HRESULT currentSolidRead = E_FAIL;
  bool currentSolid = false;
  QARISpecObject_var item;
};
