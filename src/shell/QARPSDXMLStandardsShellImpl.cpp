// The shell adaptor's meta-class.
#include "shell/QARPSDXMLStandardsShellImpl.h"

#include "framework/registration/QARPrtMetaClasses.h"

// The adaptor's behaviour comes from its template base; only the meta-class is defined here.
QAR_PRT_IMPLEMENT_CLASS(QARPSDXMLStandardsShellImpl, QARIPSDXMLStandards, TypeOfClass_CacheExtension, "Shell")
