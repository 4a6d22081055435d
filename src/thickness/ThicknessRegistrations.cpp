// Thicknesses: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "thickness/QARPSDXMLStandardsThickImpl.h"
#include "thickness/QARPrtModifyThickCom.h"
#include "thickness/QARPrtThickEdit.h"

QAR_PRT_BOA_EXTENSION(QARIPSDXMLStandards, QARPSDXMLStandardsThickImpl);
QAR_PRT_TIE_EXTENSION(QARIApplyQvoParmToMultiple, QARPrtModifyThickCom);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyThickCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtThickEdit);
