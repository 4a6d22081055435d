// The automation object by which a macro names a boolean operation: the interface of its own kind
// (add, remove, intersect or assemble) and the operation as that object; the calls that set the
// part's in-work object and current feature.
#pragma once

#include <functional>

#include "qar/features/spec.h"
#include "qar/journal.h"

struct BooleanAutomationObject {
  const char* interfaceName = nullptr;
  QARBaseUnknown_var object;
};

// The first kind the operation answers, tried as add, remove, intersect, then assemble; no
// object for a feature that answers none.
BooleanAutomationObject AutomationOfOperation(const QARISpecObject_var& operation);

// method on the operation's own automation object, with the arguments fill writes, when the
// journal records.
void JournalOnOperation(const QARISpecObject_var& operation, const char* method,
                        const std::function<void(QARICallTrac2*)>& fill);

// The call that sets property (put_InWorkObject, put_CurrentFeature) of the part's automation object
// to value, when the journal records; null otherwise. The caller inserts it or keeps it.
QARICallTrac2_var PartPropertyCall(OrvekPart* part, const char* property, QARBaseUnknown* value);
