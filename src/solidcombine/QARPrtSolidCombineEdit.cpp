// The solid combine's edit extension's meta-class.
#include "solidcombine/QARPrtSolidCombineEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSolidCombineEdit, QARExtIEdit, TypeOfClass_DataExtension, "SolidCombine")
