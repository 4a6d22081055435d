// Where a picked face stands in a list of face features of a feature that thickens or hollows a
// solid: the shell, the thickness and the thick surface toggle a picked face in or out of their
// lists by it.
#pragma once

#include "qar/features/spec.h"

class QARCommand;
class QARPathElement;

// The rank (from 1) of the first face of faces that designates the restricted surface at the end
// of path in input; 0 when none does, when the path holds no restricted surface, or when the
// search raises an error.
int FindPickedFaceInList(QARCommand* command, QARPathElement* path, const QARListValQARISpecObject_var& faces,
                         const QARISpecObject_var& input);
