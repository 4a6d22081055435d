// The explode command in the host's class dictionary: making it explodes the selected pattern.
#include "framework/registration/QARPrtRegistrations.h"
#include "patternexplode/QARPrtExplodePatternCommand.h"

QAR_PRT_NAMED_CREATION(QARPrtExplodePatternCommand);
