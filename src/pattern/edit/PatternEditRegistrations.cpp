// The pattern family's edit, edit-component and run-command extensions in the host's class dictionary.
#include "framework/registration/QARPrtRegistrations.h"
#include "pattern/edit/QARPrtCircPatternEdit.h"
#include "pattern/edit/QARPrtCircularPatternRunCommand.h"
#include "pattern/edit/QARPrtPatternEditComp.h"
#include "pattern/edit/QARPrtRectPatternEdit.h"
#include "pattern/edit/QARPrtRectangularPatternRunCommand.h"
#include "pattern/edit/QARPrtUserPatternEdit.h"
#include "pattern/edit/QARPrtUserPatternRunCommand.h"

// Each edit extension's Activate makes its kind's edit command, which fetches the definition
// command by kind name.
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtCircPatternEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtRectPatternEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtUserPatternEdit);
// These three differ only in the kind name they pass to PatternRunCommand, which looks up the
// makers.
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtCircularPatternRunCommand);
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtRectangularPatternRunCommand);
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtUserPatternRunCommand);
// One class serves the three kinds, as its answer is the same for each.
QAR_PRT_BOA_EXTENSION(QARIEditComponent, QARPrtPatternEditComp);
