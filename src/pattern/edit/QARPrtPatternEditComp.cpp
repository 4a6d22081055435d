// The patterns' edit-component extension.
#include "pattern/edit/QARPrtPatternEditComp.h"

#include "framework/registration/QARPrtMetaClasses.h"

// The three late types share this class, so a change to GetComponents affects every kind.
QAR_PRT_IMPLEMENT_CLASS(QARPrtPatternEditComp, QARIEditComponent, TypeOfClass_CacheExtension, "RectPattern",
                        "CircPattern", "UserPattern")
