// The stiffener's edit extension's meta-class.
#include "stiffener/QARPrtStiffenerEditExt.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStiffenerEditExt, QARExtIEdit, TypeOfClass_DataExtension, "Stiffener")
