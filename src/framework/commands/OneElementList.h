// A list of features holding the one element given, as the model's list setters and removers take
// an element picked or chosen alone.
#pragma once

#include "qar/features/spec.h"

inline QARListValQARISpecObject_var OneElementList(const QARISpecObject_var& element) {
  QARListValQARISpecObject_var list;
  list.Append(element);
  return list;
}
