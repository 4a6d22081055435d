// The list the model's list setters and removers take for an element that may be missing: the
// element alone, or no element at all when it is null (a null entry would be passed on).
#pragma once

#include "framework/commands/OneElementList.h"

inline QARListValQARISpecObject_var ElementListIfAny(const QARISpecObject_var& element) {
  return element ? OneElementList(element) : QARListValQARISpecObject_var();
}
