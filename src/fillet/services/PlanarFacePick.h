// Whether the face an agent picked is planar: only a planar face limits a fillet.
#pragma once

#include "qar/brep.h"

class QARDialogAgent;

// True when the agent's element is a face whose every face lies on a plane. faces receives the
// faces read, for the caller to let go of.
bool QARIsPlanarFacePick(QARDialogAgent* agent, QARListPtrQARFace& faces);
