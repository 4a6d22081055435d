// The slot's edit extension's meta-class.
#include "sweep/QARPrtSlotEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSlotEdit, QARExtIEdit, TypeOfClass_DataExtension, "Slot")
