#include "circpattern/CircPatternTrace.h"

#include "pattern/edit/PatternModuleTrace.h"

void TraceCircPattern(const std::string& line) { GetPatternModuleTrace().TraPutLN(line.c_str()); }
