// The user pattern's entries: its definition command, which the pattern edit commands and run
// commands make for a "UserPattern" (it has no dictionary entry of its own).
#include "pattern/edit/PatternCommandMakers.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"

QAR_PRT_PATTERN_DEFINITION("UserPattern", QARPrtModifyUserPatternCommand);
