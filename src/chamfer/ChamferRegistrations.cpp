// Chamfer: the entries this area makes in the host's class dictionary while the library loads.
#include "chamfer/QARPrtChamferEdit.h"
#include "chamfer/QARPrtCreateChamferCommand.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateChamferCommand, const char*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtChamferEdit);
