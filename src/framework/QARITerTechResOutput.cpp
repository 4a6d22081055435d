// QARITerTechResOutput's meta-class, made on its first request and entered under its identifier.
#include "framework/QARITerTechResOutput.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARITerTechResOutput, "QARTechResultInterfaces")
