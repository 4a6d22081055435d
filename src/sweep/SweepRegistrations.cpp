// Ribs and slots: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "sweep/QAREPrtSweepPreviewVisu.h"
#include "sweep/QARIPrtSweepAuto.h"
#include "sweep/QARPrtCreateRibCmd.h"
#include "sweep/QARPrtCreateSlotCmd.h"
#include "sweep/QARPrtRibCmd.h"
#include "sweep/QARPrtRibEdit.h"
#include "sweep/QARPrtSlotCmd.h"
#include "sweep/QARPrtSlotEdit.h"
#include "sweep/QARPrtSweepAuto.h"
#include "sweep/QARPrtSweepEditComp.h"

// The identifier belongs to the interface QARIPrtSweepAuto; the class QARPrtSweepAuto is tied to
// it further down.
QAR_PRT_CLASS_IDENTIFIER(QARIPrtSweepAuto);

// Commands are entered by class name alone, with no interface beside it.
QAR_PRT_NAMED_CREATION(QARPrtCreateRibCmd);
QAR_PRT_NAMED_CREATION(QARPrtCreateSlotCmd);
QAR_PRT_NAMED_CREATION(QARPrtRibCmd);
QAR_PRT_NAMED_CREATION(QARPrtSlotCmd);

// Each pair gives the interface first, then its class. QARIEdit comes twice because ribs and slots
// have separate edit classes.
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtSweepPreviewVisu);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtRibEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtSlotEdit);
QAR_PRT_BOA_EXTENSION(QARIPrtSweepAuto, QARPrtSweepAuto);
QAR_PRT_BOA_EXTENSION(QARIEditComponent, QARPrtSweepEditComp);
