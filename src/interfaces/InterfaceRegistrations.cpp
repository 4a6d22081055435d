// The interfaces the library declares for other libraries while the areas that implement them are
// not built: their class-identifier entries in the host's class dictionary. Each moves to its own
// area's registrations when that area lands.
#include "framework/registration/QARPrtRegistrations.h"
#include "interfaces/QARIAutoDraftAuto.h"
#include "interfaces/QARIAutoFilletAuto.h"
#include "interfaces/QARIPrtSolidCombineAuto.h"
#include "interfaces/QARITerBody.h"
#include "interfaces/QARITerTechResOutput.h"

QAR_PRT_CLASS_IDENTIFIER(QARIAutoDraftAuto);
QAR_PRT_CLASS_IDENTIFIER(QARIAutoFilletAuto);
QAR_PRT_CLASS_IDENTIFIER(QARIPrtSolidCombineAuto);

// The technological-result framework's interfaces, which its commands and the boolean commands ask
// objects for.
QAR_PRT_CLASS_IDENTIFIER(QARITerBody);
QAR_PRT_CLASS_IDENTIFIER(QARITerTechResOutput);
