// Threads and taps: the entries this area makes in the host's class dictionary while the library
// loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "thread/QAREThreadTooltipItem.h"
#include "thread/QAREThreadTooltipItemProvider.h"
#include "thread/QARIPrtThreadAuto.h"
#include "thread/QARPrtCreateThreadCom.h"
#include "thread/QARPrtThreadAuto.h"
#include "thread/QARPrtThreadEdit.h"

QAR_PRT_NAMED_CREATION(QARPrtCreateThreadCom);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtThreadEdit);
QAR_PRT_BOA_EXTENSION(QARI3DMTooltipItem, QAREThreadTooltipItem);
QAR_PRT_BOA_EXTENSION(QARI3DMTooltipItemProvider, QAREThreadTooltipItemProvider);
QAR_PRT_BOA_EXTENSION(QARIPrtThreadAuto, QARPrtThreadAuto);
QAR_PRT_CLASS_IDENTIFIER(QARIPrtThreadAuto);
