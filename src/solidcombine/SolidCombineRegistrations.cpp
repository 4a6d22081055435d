// Solid combines: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "solidcombine/QAREPrtSolidCombinePreviewVisu.h"
#include "solidcombine/QARPrtCreateSolidCombineCom.h"
#include "solidcombine/QARPrtSolidCombineAuto.h"
#include "solidcombine/QARPrtSolidCombineEdit.h"

QAR_PRT_BOA_EXTENSION(QARIPrtSolidCombineAuto, QARPrtSolidCombineAuto);
QAR_PRT_NAMED_CREATION(QARPrtCreateSolidCombineCom);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtSolidCombineEdit);
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtSolidCombinePreviewVisu);
