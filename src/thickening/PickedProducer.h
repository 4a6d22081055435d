// What a pick on a face tells the commands that thicken, hollow or remove faces: the access to the
// picked cell and the feature that produced it, whose being a volume (FeatureIsVolume) decides the
// support they take in a volume context.
#pragma once

#include "framework/commands/FeatureGeometry.h"
#include "qar/brep.h"
#include "qar/features/spec.h"

class QARPathElement;

// The access to the model cell the path designates; null without a path or an access on it.
QARIBRepAccess_var PickedAccess(QARPathElement* path);
// The feature that produced the picked cell; null without an access.
QARISpecObject_var PickedProducer(QARPathElement* path);
