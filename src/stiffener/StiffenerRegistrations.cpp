// Stiffeners: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "stiffener/QARIPrtStiffenerAuto.h"
#include "stiffener/QARPrtStiffenerAuto.h"
#include "stiffener/QARPrtStiffenerCmd.h"
#include "stiffener/QARPrtStiffenerEditComp.h"
#include "stiffener/QARPrtStiffenerEditExt.h"

QAR_PRT_CLASS_IDENTIFIER(QARIPrtStiffenerAuto);
QAR_PRT_BOA_EXTENSION(QARIPrtStiffenerAuto, QARPrtStiffenerAuto);
QAR_PRT_NAMED_CREATION(QARPrtStiffenerCmd);
QAR_PRT_BOA_EXTENSION(QARIEditComponent, QARPrtStiffenerEditComp);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtStiffenerEditExt);
