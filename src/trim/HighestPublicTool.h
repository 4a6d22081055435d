// The highest public tool of an element: the outermost tool the user sees that holds it, which
// the trim commands compare to tell whether a trim and a body lie in the same structure.
#pragma once

#include "qar/features/spec.h"

// The outermost public tool above object, or object itself when it is a public tool that no
// other holds; null when no public tool holds it.
QARISpecObject_var HighestPublicTool(QARBaseUnknown* object);
