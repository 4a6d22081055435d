// QARIPrtRevolAuto's meta-class, made on its first request and entered under its identifier.
#include "revol/QARIPrtRevolAuto.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtRevolAuto, kVelmorUIFramework)
