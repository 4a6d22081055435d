// Trims and remove lumps: the entries this area makes in the host's class dictionary while the
// library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "trim/QARPrtCreateRemLumpCom.h"
#include "trim/QARPrtCreateTrimCom.h"
#include "trim/QARPrtTrimEdit.h"

QAR_PRT_NAMED_CREATION(QARPrtCreateTrimCom);
QAR_PRT_NAMED_CREATION(QARPrtCreateRemLumpCom);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtTrimEdit);
