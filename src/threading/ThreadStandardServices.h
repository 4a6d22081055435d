// What works on any feature that follows a thread standard, holes and threads alike, through the
// feature's QARIPrtThreadStandard: whether a standard's design table can be used, the refresh of
// the feature from its standard, and the descriptions the standard offers.
#pragma once

#include "qar/features/spec.h"
#include "qar/strings.h"

// True unless the units of the table's standard differ from the model's; then the two unit texts
// (model's, standard's) are the parameters of the caller's message. True without the interface.
bool IsThreadStandardUsable(const QARISpecObject_var& feature, const QARISpecObject_var& table,
                            QARUnicodeString& modelUnit, QARUnicodeString& standardUnit);
// The feature's description shows the row of its standard again; nothing without a standard.
void RefreshThreadFromStandard(QARISpecObject_var& feature);
// The feature's description may name the descriptions of table only.
void FillThreadStandardValues(const QARISpecObject_var& feature, const QARISpecObject_var& table);
