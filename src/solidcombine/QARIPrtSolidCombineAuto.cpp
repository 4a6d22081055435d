// QARIPrtSolidCombineAuto's meta-class, made on its first request and entered under its identifier.
#include "solidcombine/QARIPrtSolidCombineAuto.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtSolidCombineAuto, kVelmorUIFramework)
