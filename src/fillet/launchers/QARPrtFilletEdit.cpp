// The edit extension's meta-class: on the fillet's late type and on its functional twin's.
#include "fillet/launchers/QARPrtFilletEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtFilletEdit, QARExtIEdit, TypeOfClass_DataExtension, "EdgeFillet", "FunctionalEdgeFillet")
