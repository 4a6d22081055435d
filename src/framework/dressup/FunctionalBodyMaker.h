// The maker of the dress-ups of the functional body the user works in.
#pragma once

#include "qar/features/functionalfillet.h"

// The functional services' maker for part, when the product context says the editor's active
// object is a functional body; null otherwise (also without either services or an editor).
QARIPrtFunctionalFilletMaker_var FunctionalBodyMaker(QARBaseUnknown* part);
