// The pattern commands' trace, "PRTPATTERNUI": one line per traced operation, usually its name.
#pragma once

#include "qar/trace.h"

const QARTrace& GetPatternModuleTrace();
