// The pocket's edit extension's meta-class.
#include "prism/QARPrtPocketEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPocketEdit, QARExtIEdit, TypeOfClass_DataExtension, "Pocket")
