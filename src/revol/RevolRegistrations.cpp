// Shaft and groove: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "revol/QAREPrtRevolPreviewVisu.h"
#include "revol/QARIPrtRevolAuto.h"
#include "revol/QARPrtCreatePrtGrooveCom.h"
#include "revol/QARPrtCreatePrtShaftCom.h"
#include "revol/QARPrtGrooveEdit.h"
#include "revol/QARPrtRevolAuto.h"
#include "revol/QARPrtRevolEditComp.h"
#include "revol/QARPrtRevolRunCmd.h"
#include "revol/QARPrtShaftEdit.h"

// Declares one interface identifier, makes the creation commands available by name and ties each
// extension class to the interface it answers for. Everything stands at file scope, so no function
// has to be called.
QAR_PRT_CLASS_IDENTIFIER(QARIPrtRevolAuto);

QAR_PRT_NAMED_CREATION(QARPrtCreateGrooveCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtGrooveCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtShaftCom);
QAR_PRT_NAMED_CREATION(QARPrtCreateShaftCom);

QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtRevolPreviewVisu);
// QARIEdit is tied twice because shafts and grooves have separate edit extensions;
// QARPrtRevolRunCmd below serves both types alone.
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtGrooveEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtShaftEdit);
QAR_PRT_BOA_EXTENSION(QARIPrtRevolAuto, QARPrtRevolAuto);
QAR_PRT_BOA_EXTENSION(QARIEditComponent, QARPrtRevolEditComp);
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtRevolRunCmd);
