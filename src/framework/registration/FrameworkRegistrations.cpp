// Command framework: the entries it makes in the host's class dictionary while the library loads.
#include "framework/agents/QARE3DGeoVisuPrtVisuWrapper.h"
#include "framework/agents/QARPrtCellBagRep.h"
#include "framework/agents/QARPrtObjectExtAgent.h"
#include "framework/dressup/QARIPrtFunctionalUIServices.h"
#include "framework/registration/QARPrtRegistrations.h"

// Preview wrappers.
QAR_PRT_TIE_EXTENSION(QARI3DGeoVisu, QARE3DGeoVisuPrtVisuWrapper);
QAR_PRT_TIE_EXTENSION(QARI3DGeoVisu, QARPrtCellBagRep);

// 3D object agents.
QAR_PRT_TIE_EXTENSION(QARI3DGeoVisu, QARPrtObjectExtAgent);

// Class identifiers.
QAR_PRT_CLASS_IDENTIFIER(QARIPrtFunctionalUIServices);
