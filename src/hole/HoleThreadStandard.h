// The thread standard a hole follows, as both hole panels set it: the standard's name and row kept
// on the hole and journalled, the thread taking the diameter of the row that fits it.
#pragma once

#include "qar/errors.h"
#include "qar/features/hole.h"

// The standard and the row the hole follows, by name (the no-standard name and an empty row give
// the standard up), with their journal lines.
void SetHoleThreadStandard(QARINewHole* hole, const QARUnicodeString& name, const QARUnicodeString& row);

// Makes hole follow the thread standard name from its first row as wide as the thread, whose
// diameter the thread then takes (journalled). The input error "PrtThreadInp24", naming the
// standard, when there is none of that name; the hole is then left as it was.
QARError* ApplyThreadStandard(QARINewHole* hole, const QARUnicodeString& name);
