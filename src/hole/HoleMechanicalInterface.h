// The mechanical interface of a hole, as both hole panels host the host's frame for it: only a part
// hole has one, and the frame is told the kind of hole it describes.
#pragma once

#include "qar/features/hole.h"
#include "qar/strings.h"

// Whether hole has a mechanical interface: in the part context (context code 0), unless it is a
// sheet-metal 3D hole ("QARSm_Hole3D").
bool HasMechanicalInterface(QARINewHole* hole, int context);

// The kind the frame shows: the hole's type ("Hole", "Tapered", "Counterbored", "Countersunk",
// "Counterdrilled"), followed by "Thread" for a threaded hole; empty for a type it does not know.
QARUnicodeString MechanicalInterfaceKind(QARINewHole* hole);
