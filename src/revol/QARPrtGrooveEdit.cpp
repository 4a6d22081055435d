// The groove's edit extension's meta-class.
#include "revol/QARPrtGrooveEdit.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtGrooveEdit, QARExtIEdit, TypeOfClass_DataExtension, "Groove")
