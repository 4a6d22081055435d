// Close surfaces: the entries this area makes in the host's class dictionary while the library
// loads.
#include "closesurface/QARPrtCloseEdit.h"
#include "closesurface/QARPrtModifyCloseCom.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyCloseCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtCloseEdit);
