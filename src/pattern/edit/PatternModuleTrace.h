// The trace of the pattern commands' module, "PRTPATTERNUI": the pattern definition and creation
// commands write one line naming the qualified method at the entry of their actions.
#pragma once

#include <string>

#include "qar/trace.h"

// The one trace of the process, made on the first call.
const QARTrace& GetPatternModuleTrace();

// One line of a pattern command in the module's trace: the qualified method at the entry of an
// action, or what the action found.
void TracePatternLine(const std::string& line);
