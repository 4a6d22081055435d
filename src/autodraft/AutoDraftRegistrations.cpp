// Automatic draft: the entries this area makes in the host's class dictionary while the library
// loads.
#include "autodraft/QARPrtAutoDraftAuto.h"
#include "autodraft/QARPrtAutoDraftCCPable.h"
#include "autodraft/QARPrtAutoDraftEdit.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_TIE_EXTENSION(QARIAutoDraftAuto, QARPrtAutoDraftAuto);
QAR_PRT_BOA_EXTENSION(QARICCPable, QARPrtAutoDraftCCPable);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtAutoDraftEdit);
QAR_PRT_NAMED_CREATION(QARPrtModifyAutoDraftCommand);
