// The father of an element of the part's tree (the body or set that holds a feature): where the
// trim's commands find the body a trimmed or trimming feature stands in.
#pragma once

#include "qar/features/spec.h"

// Null for no element or an element without a father.
inline QARISpecObject_var TreeFatherOf(const QARISpecObject_var& element) {
  QARSpecObject* spec = element ? QARSpecObject::From(element.get()) : nullptr;
  return QARISpecObject_var(spec ? spec->GetFatherObject() : nullptr);
}
