// The pad's edit extension's meta-class.
#include "prism/QARPrtPadEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPadEdit, QARExtIEdit, TypeOfClass_DataExtension, "Pad")
