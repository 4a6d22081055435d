// The journal of a remove-face feature's limited faces, which its automation interface names in
// no entry: the rows as the command leaves them, written at its OK ("RemoveAllLimitedFaces", then
// "AddLimitedFace" with the face to limit, the limiting element and the orientation of each row),
// so that a replayed macro limits the same faces.
#pragma once

#include "qar/features/spec.h"

void JournalLimitedFaces(const QARISpecObject_var& feature);
