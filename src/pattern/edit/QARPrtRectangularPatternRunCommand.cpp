// The run-command extension of late type "RectPattern".
#include "pattern/edit/QARPrtRectangularPatternRunCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRectangularPatternRunCommand, QARIZVNRunCommand, TypeOfClass_CacheExtension,
                        "RectPattern")
