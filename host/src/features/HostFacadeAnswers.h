// Whether asking a spec object for one of the host's facades would give that facade: for the host's
// facades that read or dispatch once through another object's facade, which the query would make
// for that one call.
#pragma once

#include "qar/features/spec.h"

// The object is the host's own spec object (not an extension of it, not a class derived from it),
// of a late type that is a kind of lateType (the late type the facade is registered for; null for
// the spec object's own interfaces, which every late type answers), and no interface was switched
// off on it.
bool QARHostFacadeAnswers(QARBaseUnknown* object, const char* lateType);
