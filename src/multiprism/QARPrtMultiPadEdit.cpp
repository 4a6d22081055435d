// The multi-pad's edit extension's meta-class.
#include "multiprism/QARPrtMultiPadEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtMultiPadEdit, QARExtIEdit, TypeOfClass_DataExtension, "MultiPad")
