// The edit extension's meta-class: on the fillet's late type and on its functional twin's.
#include "fillet/launchers/QARPrtFaceFilletEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtFaceFilletEdit, QARExtIEdit, TypeOfClass_DataExtension, "FaceFillet",
                        "FunctionalFaceFillet")
