// Replace face: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "replaceface/QARIPrtAlignAuto.h"
#include "replaceface/QARPrtAlignAuto.h"
#include "replaceface/QARPrtAlignEdit.h"
#include "replaceface/QARPrtModifyAlignCom.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyAlignCom, QARString*);
QAR_PRT_CLASS_IDENTIFIER(QARIPrtAlignAuto);
QAR_PRT_BOA_EXTENSION(QARIPrtAlignAuto, QARPrtAlignAuto);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtAlignEdit);
