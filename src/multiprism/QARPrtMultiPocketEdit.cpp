// The multi-pocket's edit extension's meta-class.
#include "multiprism/QARPrtMultiPocketEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtMultiPocketEdit, QARExtIEdit, TypeOfClass_DataExtension, "MultiPocket")
