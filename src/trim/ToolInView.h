// What a body or volume a trim is made with puts in view, brought into view or taken out of it.
// The host's feature-visibility service reads 0 as shown and 1 as hidden; the trim commands say
// which they mean, and this file alone knows the numbers.
#pragma once

#include "qar/features/spec.h"

// The element the tool gives (its result feature); the object itself when it is no mechanical
// tool or gives none.
QARISpecObject_var ElementToolGives(const QARISpecObject_var& tool);
// That element shown, or hidden.
void ShowWhatToolGives(const QARISpecObject_var& tool, bool shown);
