/*
 * Builds the pattern commands' trace object on the first call and gives the same one afterwards.
 */
#include "pattern/base/PatternModuleTrace.h"

const QARTrace& GetPatternModuleTrace() {
  static const QARTrace trace("PRTPATTERNUI", "Part Pattern", 0, "STDERR", 1024);
  return trace;
}
