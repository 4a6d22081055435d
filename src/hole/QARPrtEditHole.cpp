// The hole's edit extension's meta-class.
#include "hole/QARPrtEditHole.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditHole, QARExtIEdit, TypeOfClass_DataExtension, "Hole", "FunctionalHole")
