// The run-command extension of late type "UserPattern".
#include "pattern/edit/QARPrtUserPatternRunCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtUserPatternRunCommand, QARIZVNRunCommand, TypeOfClass_CacheExtension, "UserPattern")
