// The depth handle of a hole or a thread: a translator drawn in 3D only (in the new manipulators'
// mode), with rulers that show absolute values and snap.
#pragma once

#include "qar/manipulators.h"

void SetUpDepthHandle(QARAuiTranslator& handle);
