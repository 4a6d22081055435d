// The remove-face features the part's factory makes: inserted like every factory feature, on the
// part's current feature, with their lists, support and context (null when the factory refuses).
#pragma once

#include "qar/features/spec.h"

QARISpecObject_var QARInsertRemoveFace(QARSpecObject& part, const QARListValQARISpecObject_var& facesToRemove,
                                       const QARListValQARISpecObject_var& facesToKeep,
                                       const QARISpecObject_var& support, int context);
