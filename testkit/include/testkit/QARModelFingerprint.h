// A model fingerprint: a text that pictures a part completely (its tree with each object's late
// type, update state and attributes, the values and settings of its parameters, the current
// feature and the in-work object), so that two states of a part compare with ==. A roll-back is
// exact when the fingerprints before and after are equal.
#pragma once

#include <string>

#include "qar/objectmodeler.h"

std::string QARModelFingerprint(QARBaseUnknown* part);
// The same without the graphic properties (what is shown, in which colour): what a replayed
// macro must rebuild.
std::string QARModelFingerprintWithoutDisplay(QARBaseUnknown* part);
