// The local inverse of the shape-design modeler: a feature that turns over the orientation of one
// element (its "Element"), which a stacked command can create while a fillet command runs.
#pragma once

#include "qar/features/facades.h"

#define QARIZVNInverseLocal_MEMBERS(X) X(Spec, GetElement, SetElement, "Element")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNInverseLocal, QARIZVNInverseLocal_MEMBERS)
