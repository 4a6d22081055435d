// The edge fillet's computation of its blends from its setback value.
#pragma once

#include "qar/features/spec.h"

// Writes value into the fillet's setback parameter and makes the blends it now has (see
// QARIEdgeFillet::SetSetBackValue).
HRESULT QARComputeFilletBlends(QARSpecObject& fillet, double value);

// A length parameter of that name and value whose range refuses a negative value (a setback, a
// radius at a point).
QARBaseUnknown_var QARNonNegativeLength(const char* name, double value);
