// The edge fillet's keeping of its ribbons (QARIPrtEdgeRibbon, qar/features/fillet.h).
#pragma once

#include "qar/features/spec.h"

// Makes the fillet's ribbons anew from its objects, its variation points and its radius kind.
void QARKeepFilletRibbons(QARSpecObject& fillet);
// point joined the fillet's variation points, or left them: only the variable ribbon along it is
// made anew.
void QARKeepRibbonOfAddedPoint(QARSpecObject& fillet, QARBaseUnknown* point);
void QARKeepRibbonOfWithdrawnPoint(QARSpecObject& fillet, QARBaseUnknown* point);
