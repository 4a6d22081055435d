// Boolean operations: the entries this area makes in the host's class dictionary while the
// library loads.
#include "boolean/QARBoolReplaceCom.h"
#include "boolean/QARPrtBoolCom.h"
#include "boolean/QARPrtBoolDeleteInContextCom.h"
#include "boolean/QARPrtBoolEdit.h"
#include "boolean/QARPrtBoolSwapOperandsCtxMenu.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtBoolCom, QARString*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARBoolReplaceCom, QARString*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtBoolDeleteInContextCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtBoolEdit);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtBoolSwapOperandsCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtBoolSwapOperandsCtxMenu);
