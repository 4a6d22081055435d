// The pattern module's trace.
#include "pattern/edit/PatternModuleTrace.h"

const QARTrace& GetPatternModuleTrace() {
  // A function-local static is constructed once, even when first calls come from several threads.
  static const QARTrace trace("PRTPATTERNUI", "Part PRTPATTERNUI", 0, "STDERR", 1024);
  return trace;
}

void TracePatternLine(const std::string& line) { GetPatternModuleTrace().TraPutLN(line.c_str()); }
