// What reading a pattern's instances takes: its site opened for their states, the length
// tolerance at the pattern, and whether an instance stands away from the item.
#pragma once

#include "qar/features/pattern.h"
#include "qar/mathematics.h"

// The site opened for reading and writing its instance states; nothing without a site.
void OpenSiteStates(const QARIPrtSite_var& site);
// The length tolerance of context's part.
double LengthTolerance(QARBaseUnknown* context);
// Whether an instance's offset from the item goes beyond tolerance along one axis at least.
bool AwayFrom(const QARMathVector& offset, double tolerance);
