// The edge fillet's computation of its blends from its setback value.
#pragma once

#include "qar/features/spec.h"

// Writes value into the fillet's setback parameter and makes the blends it now has (see
// QARIEdgeFillet::SetSetBackValue).
HRESULT QARComputeFilletBlends(QARSpecObject& fillet, double value);
