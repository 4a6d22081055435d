// Automatic fillet: the entries this area makes in the host's class dictionary while the library
// loads.
#include "autofillet/QARPrtAutoFilletAuto.h"
#include "autofillet/QARPrtAutoFilletCCPable.h"
#include "autofillet/QARPrtAutoFilletEdit.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyAutoFilletCommand, const char*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtAutoFilletEdit);
QAR_PRT_BOA_EXTENSION(QARIAutoFilletAuto, QARPrtAutoFilletAuto);
QAR_PRT_BOA_EXTENSION(QARICCPable, QARPrtAutoFilletCCPable);
