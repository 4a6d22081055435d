// Shells: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "shell/QARPSDXMLStandardsShellImpl.h"
#include "shell/QARPrtModifyShellCom.h"
#include "shell/QARPrtShellEdit.h"

QAR_PRT_BOA_EXTENSION(QARIPSDXMLStandards, QARPSDXMLStandardsShellImpl);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyShellCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtShellEdit);
