// The application of a value to several points that the values command of a variable-radius
// fillet offers to others.
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_TIE_EXTENSION(QARIApplyQvoParmToMultiple, QARPrtModifyVarFilletEditValuesCom);
