// UI factory and shape utilities: the entries they make in the host's class dictionary while the
// library loads. Each answers its interface for the late type "QARNull" and is made by name as a
// component.
#include "framework/registration/QARPrtRegistrations.h"
#include "uifactory/QAREPrtUIFactory.h"
#include "uifactory/QAREPrtUIShapeUtilities.h"

QAR_PRT_BOA_EXTENSION(QARIPrtUIFactory, QAREPrtUIFactory);
QAR_PRT_BOA_EXTENSION(QARIPrtUIShapeUtilities, QAREPrtUIShapeUtilities);

QAR_PRT_CREATION_BY_NAME(QAREPrtUIFactory);
QAR_PRT_CREATION_BY_NAME(QAREPrtUIShapeUtilities);
