// Position import: the entry this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "positionimport/QARPrtPositionImportCom.h"

QAR_PRT_NAMED_CREATION(QARPrtPositionImportCom);
