// The trace of the pattern commands' module, "PRTPATTERNUI": the pattern definition and creation
// commands write one line naming the qualified method at the entry of their actions.
#pragma once

#include "qar/trace.h"

// The one trace of the process, made on the first call.
const QARTrace& GetPatternModuleTrace();
