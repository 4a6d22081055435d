// The circular pattern's entries: its definition command, which the pattern edit commands and run
// commands make for a "CircPattern" (it has no dictionary entry of its own).
#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "pattern/edit/PatternCommandMakers.h"

QAR_PRT_PATTERN_DEFINITION("CircPattern", QARPrtModifyCircularPatternCommand);
