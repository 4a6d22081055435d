// Mirrors: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "mirror/QARPrtCreateMirrorCom.h"
#include "mirror/QARPrtMirrorEdit.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"

QAR_PRT_NAMED_CREATION(QARPrtCreateMirrorCom);
QAR_PRT_NAMED_CREATION(QARPrtModifyNewMirrorCommand);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtMirrorEdit);
