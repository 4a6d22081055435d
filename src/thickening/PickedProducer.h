// What a pick on a face tells the commands that thicken, hollow or remove faces: the access to the
// picked cell, the feature that produced it and whether that feature is a volume, which decides
// the support they take in a volume context.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"

class QARPathElement;

// The access to the model cell the path designates; null without a path or an access on it.
QARIBRepAccess_var PickedAccess(QARPathElement* path);
// The feature that produced the picked cell; null without an access.
QARISpecObject_var PickedProducer(QARPathElement* path);
// Whether the feature is a volume (not a solid, not a surface).
bool IsVolumeFeature(QARBaseUnknown* feature);
