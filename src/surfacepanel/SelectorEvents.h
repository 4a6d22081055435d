// What the surface features' widgets read of their selectors' events and give their lists.
#pragma once

#include "qar/features/spec.h"
#include "qar/sypevents.h"

// The click was on the selector's indicator, not on its editor.
bool IsSelectorIndicatorClick(const QARSYPEventArgs* args);
// The objects of list, in order, as a multi-selector's list takes them.
QARListValQARBaseUnknown_var AsSelectorObjects(const QARListValQARISpecObject_var& list);
