// Thick surfaces: the entries this area makes in the host's class dictionary while the library
// loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "thicksurface/QARPSDXMLStandardsThickSurfaceImpl.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"
#include "thicksurface/QARPrtOffsetEdit.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyOffsetCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtOffsetEdit);
QAR_PRT_BOA_EXTENSION(QARIPSDXMLStandards, QARPSDXMLStandardsThickSurfaceImpl);
