// The groove's edit extension's meta-class.
#include "revol/QARPrtGrooveEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtGrooveEdit, QARExtIEdit, TypeOfClass_DataExtension, "Groove")
