// The shaft's edit extension's meta-class.
#include "revol/QARPrtShaftEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtShaftEdit, QARExtIEdit, TypeOfClass_DataExtension, "Shaft")
