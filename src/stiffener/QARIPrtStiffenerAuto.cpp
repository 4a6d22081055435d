// QARIPrtStiffenerAuto's meta-class, made on its first request and entered under its identifier.
#include "stiffener/QARIPrtStiffenerAuto.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtStiffenerAuto, kVelmorUIFramework)
