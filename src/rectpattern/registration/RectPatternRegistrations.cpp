// The rectangular pattern's entries: its definition command, which the pattern edit commands and
// run commands make for a "RectPattern" (it has no dictionary entry of its own).
#include "pattern/edit/PatternCommandMakers.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"

QAR_PRT_PATTERN_DEFINITION("RectPattern", QARPrtModifyRectangularPatternCommand);
