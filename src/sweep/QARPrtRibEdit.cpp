// The rib's edit extension's meta-class.
#include "sweep/QARPrtRibEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRibEdit, QARExtIEdit, TypeOfClass_DataExtension, "Rib")
