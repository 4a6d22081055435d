// The thread's edit extension's meta-class.
#include "thread/QARPrtThreadEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadEdit, QARExtIEdit, TypeOfClass_DataExtension, "Thread")
