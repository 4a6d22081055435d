// The thickness adaptor's meta-class.
#include "thickness/QARPSDXMLStandardsThickImpl.h"

#include "framework/registration/QARPrtMetaClasses.h"

// The adaptor adds no conversions to its template base; this registers it for "Thickness".
QAR_PRT_IMPLEMENT_CLASS(QARPSDXMLStandardsThickImpl, QARIPSDXMLStandards, TypeOfClass_CacheExtension, "Thickness")
