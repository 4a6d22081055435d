// The run-command extension of late type "CircPattern".
#include "pattern/edit/QARPrtCircularPatternRunCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCircularPatternRunCommand, QARIZVNRunCommand, TypeOfClass_CacheExtension, "CircPattern")
